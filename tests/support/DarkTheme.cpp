/*
 * Swaps the application palette for a dark one and restores the saved one on destruction.
 */
#include "tests/support/DarkTheme.h"

#include <QApplication>

namespace qeva::test {

DarkTheme::DarkTheme() : m_saved(QApplication::palette()) {
    QApplication::setPalette(palette());
}

DarkTheme::~DarkTheme() {
    QApplication::setPalette(m_saved);
}

QPalette DarkTheme::palette() {
    QPalette dark(QColor(53, 53, 53), QColor(30, 30, 30));
    // Without a colour group, setColor covers all groups, so disabled text is equally light.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    return dark;
}

} // namespace qeva::test
