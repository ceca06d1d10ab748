#pragma once

#include <QObject>

class QWidget;

namespace qeva {

// On Wayland, where Qt draws the title bar, a window that gains or loses the keyboard has its
// whole picture handed to the compositor anew, the frame included. Qt 6.8 redraws the title bar
// into the picture the compositor already holds and reports that change in a commit of its own,
// without the picture; weston 14 takes a change reported without a picture as none, and the
// next picture Qt sends reports only what its widgets repainted. So when weston has shown the
// window between the two, the old title bar stays on the screen: the window with the keyboard
// looks inactive, the one beneath active, until something else covers them. Seen on weston 14
// with Qt 6.8; weston 10 shows such a change; goes when Qt sends the redrawn title bar with its
// picture (docs/workarounds.md).
class TitleBarRefresh : public QObject {
    Q_OBJECT
public:
    // On Qt's Wayland platform, watches every window of the application from now on; once is
    // enough. Elsewhere the window manager draws the title bar.
    static void install();
    // Hands the window's whole picture, its frame included, to the window system anew.
    static void refresh(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TitleBarRefresh(QObject* parent) : QObject(parent) {}
};

} // namespace qeva
