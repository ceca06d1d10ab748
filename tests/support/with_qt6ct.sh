#!/bin/sh
# with_qt6ct.sh FONT COMMAND [ARG...]
# Runs a test under qt6ct's platform theme, the usual way to theme Qt programs outside KDE, set
# to FONT (as qt6ct writes one: "DejaVu Sans,10,-1,5,50,0,0,0,0,0"), in the test's own
# configuration folder. The theme also names an icon theme, which the test finds in force
# (QEVA_QT6CT_ICONS) when qt6ct was loaded.
set -eu
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
QEVA_QT6CT_ICONS=qeva-test-icons
printf '[Appearance]\nicon_theme=%s\n\n[Fonts]\ngeneral="%s"\nfixed="%s"\n' \
    "$QEVA_QT6CT_ICONS" "$1" "$1" >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
shift
export QT_QPA_PLATFORMTHEME=qt6ct QEVA_QT6CT_ICONS
exec "$@"
