#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace qeva::test {

// A modal window as it came up.
struct ModalWindow {
    QString name;      // its object name
    QString className; // e.g. "QMessageBox", "qeva::About"
    QString title;
    QString text; // a message box's text, an input box's prompt; empty for other windows
    QWidget* parent = nullptr;
};

// The one way the tests answer modal windows. While it lives, each modal window that comes up
// (is shown, or is back on top when the one above it closes) is noted and handed to `act`, in
// the order they come. `act` runs from the event loop of the window it is given, so it may
// open a window of its own and wait in it. `takes` chooses the windows meant for this watcher;
// a window is handed to the newest watcher that takes it, and one that no watcher takes is left
// alone. Arm it before the call that opens the window and blocks in exec(); a watcher made while
// a modal window is up is handed that window first.
class ModalWatcher {
public:
    using Act = std::function<void(QWidget*)>;
    using Filter = std::function<bool(const QWidget*)>;

    explicit ModalWatcher(Act act, Filter takes = {});
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    const QList<ModalWindow>& came() const;
    QStringList names() const;
    QStringList texts() const;

    struct Entry;

private:
    std::shared_ptr<Entry> m_entry;
};

// Hands the next modal window that comes up, other than `except`, to `act`; a watcher that
// ends after one window, or with a warning after `timeoutMs` when none came.
void whenModal(ModalWatcher::Act act, QWidget* except = nullptr, int timeoutMs = 5000);

// Closes whatever modal window is open now, as a last resort in a failing test.
void closeModal();

// Filters for a watcher.
bool isMessageBox(const QWidget* window);
bool isFileDialog(const QWidget* window);

// Answers a message box as a person who lets unsaved answers go: Discard where it is offered,
// else OK; any other window is closed.
void discardOrOk(QWidget* window);

// Chooses `path` in a file dialog by typing its name, as a person would (selectFile() leaves
// the name box alone while it has the focus), or cancels the dialog when `path` is empty.
void chooseFile(QWidget* fileDialog, const QString& path);

} // namespace qeva::test
