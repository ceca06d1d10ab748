#pragma once

#include <QPalette>

namespace qeva::test {

// A dark desktop theme for as long as it lives: the application palette that such a theme
// hands every window, light text on dark ground. The palette before it comes back at the end,
// also when a check fails half-way.
class DarkTheme {
public:
    DarkTheme();
    ~DarkTheme();
    DarkTheme(const DarkTheme&) = delete;
    DarkTheme& operator=(const DarkTheme&) = delete;

    static QPalette palette();

private:
    QPalette m_saved;
};

} // namespace qeva::test
