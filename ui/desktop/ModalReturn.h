#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class QWidget;
class QWindow;

namespace qeva {

// On Wayland no window of the program may be lost behind a modal one. A compositor minimises
// a window at a click on the minimise button of its title bar (its own, or the one Qt draws),
// and then gives the keyboard to the window beneath, which the modal window blocks: nothing
// there answers, and not every desktop has a way back to the minimised one. So the modal
// window is shown anew, on top and with the keyboard, whenever a window it blocks gets the
// keyboard or it is minimised itself; and a window of fixed size that is maximised is shown
// anew at its own size, since a compositor that grants the request would stretch it or end
// the program for a surface smaller than it asked for. A window alone on the screen is left
// minimised, as the person asked, where the desktop shows a way back to it, and shown anew
// where it shows none: the program would seem to have ended while it goes on running. A
// compositor that minimises a modal window together with the windows it blocks, leaving nothing
// of the program on the screen, has them all shown anew. Seen on weston 10 and 14, mutter 48 and
// KWin 6 with Qt 6.4 and 6.8; not found reported; goes when Qt asks for a modal dialog by
// xdg-dialog-v1 and the compositors keep it above its parent, with the keyboard
// (docs/workarounds.md).
class ModalReturn : public QObject {
    Q_OBJECT
public:
    // On Qt's Wayland platform, watches every window of the application from now on; once
    // is enough. Elsewhere the window manager keeps a modal window above its owner.
    static void install();
    // The same on any platform, for the tests; gives the one watcher.
    static ModalReturn* installAnywhere();

    // Whether a compositor that advertises these globals leaves a minimised window with no way
    // back to the screen.
    static bool minimisedIsLost(const QStringList& globals);
    // Whether every minimised window is to be shown anew, not only a modal one over another;
    // unless told, the compositor is asked at the first minimised window alone.
    void setMinimisedLost(bool lost) { m_minimisedLost = lost; }

    // Unmaps the window and maps it again in its normal state. A dialog that runs its own
    // event loop goes on running: only the native window is made again.
    static void showAnew(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ModalReturn(QObject* parent);
    void bringBackModal(QWindow* focused);
    void followState(QWindow* handle, Qt::WindowState state);
    void hiddenByCompositor(QWindow* handle);
    void showAnewLater(QWidget* window);
    bool minimisedLost();

    // A window shown anew until it has the keyboard again: the compositor moves the keyboard
    // to the window beneath while it is unmapped, which is no reason to show it once more.
    QPointer<QWidget> m_returning;
    // The modal window that has had the keyboard since it was shown.
    QPointer<QWidget> m_focusedModal;
    // Read from the compositor only when first needed: nothing at start waits for it.
    std::optional<bool> m_minimisedLost;
    bool m_askCompositor = false;
};

} // namespace qeva
