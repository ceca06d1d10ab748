# SPDX-License-Identifier: GPL-3.0-or-later
# qeva as a desktop program: the binary and its manual page, its desktop entry, its icon in
# the hicolor theme, the answer-file type with its icon, its AppStream metainfo and the
# copyright and changelog, each in its standard place; `cpack` packs the same as a .deb.
include(GNUInstallDirs)

set(QEVA_APP_ID org.example.qeva)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS qeva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/${QEVA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${QEVA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The answer files' media type, for shared-mime-info, and the icon a file manager shows them by.
install(FILES ${packaging}/${QEVA_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${packaging}/application-x-qeva-answers.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# The manual pages and the changelog go compressed, as Debian keeps them: at the strongest
# level and without a time stamp, so that every build packs the same bytes.
set(docs ${CMAKE_CURRENT_BINARY_DIR}/packaging)
foreach(text "qeva.1;qeva.1.gz" "qeva.de.1;de/qeva.1.gz" "qeva.es.1;es/qeva.1.gz"
             "changelog;changelog.gz")
    list(GET text 0 source)
    list(GET text 1 packed)
    get_filename_component(folder ${docs}/${packed} DIRECTORY)
    add_custom_command(OUTPUT ${docs}/${packed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${packaging}/${source} ${docs}/${packed}
        DEPENDS ${packaging}/${source}
        COMMENT "Compressing ${source}" VERBATIM)
    list(APPEND packed_docs ${docs}/${packed})
endforeach()
add_custom_target(qeva_packed_docs ALL DEPENDS ${packed_docs})
# Made with the program (a few gzip runs), so that `cmake --install` works after a build of the
# program alone, as `./dev run` makes it.
add_dependencies(qeva qeva_packed_docs)
install(FILES ${docs}/qeva.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The translated pages, where man finds them for a German or Spanish locale.
foreach(language de es)
    install(FILES ${docs}/${language}/qeva.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
endforeach()
install(FILES ${packaging}/copyright ${docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/qeva)

# The icon theme takes PNGs: the one the windows use, made from the Windows icon.
set(icon32 ${QEVA_ICON_PNG})
install(FILES ${icon32} DESTINATION ${icons}/32x32/apps RENAME ${QEVA_APP_ID}.png)
# The larger renditions that the artwork provides.
foreach(rendition "64x64;assets/hidpi/icon@2x.png" "256x256;assets/desktop/qeva.png")
    list(GET rendition 0 size)
    list(GET rendition 1 file)
    install(FILES ${PROJECT_SOURCE_DIR}/${file} DESTINATION ${icons}/${size}/apps
            RENAME ${QEVA_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qeva)
set(CPACK_PACKAGE_VENDOR Orvo)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Tobias Wrenfield <qeva@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://qeva.example.org)
# In Debian's style: a synopsis without an article, then lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personality type questionnaire of 70 two-choice questions")
set(CPACK_PACKAGE_DESCRIPTION [[
QEVA asks 70 short questions, each with two possible completions. You may
move freely between them, jump to any question, and save the answers so far
to an answer file to open it again later.

Once every question is answered, it shows how strongly the answers lean on four
two-ended scales as bars on either side of a centre line, and a four-letter
type code, with an X wherever a scale came out exactly balanced.

From the command line it also scores a set of answer files at once, without
opening a window, as plain lines or as JSON. It is meant for personal
entertainment.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from dpkg-shlibdeps; the faces that the windows' texts were fitted to
# are no library, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Without qt6-wayland Qt runs under XWayland; without qt6-translations-l10n the file dialogs
# and standard buttons stay English in a translated program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
