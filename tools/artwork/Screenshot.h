#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

// The annotated screenshot of the instructions window: the questionnaire window at its last
// item, everything answered, inside a drawn window frame and title bar.
namespace artwork {

inline constexpr QSize ScreenshotSize{452, 155};
// Where the window's client area (below the menu bar) lies in the screenshot, so that the
// instructions window's callout lines reach the parts they name.
inline constexpr QPoint ScreenshotClientOrigin{3, 40};

// At the application's device pixel ratio: twice the size on a screen of double density.
QImage questionnaireScreenshot();

} // namespace artwork
