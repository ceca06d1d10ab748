#include "tests/support/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace qeva::test {

struct ModalWatcher::Entry {
    Act act;
    Filter takes;
    QList<ModalWindow> came;
    bool once = false;
    bool ended = false; // its watcher is gone: what was handed to it is no longer acted on
    bool fresh = true;  // made since the last look: the window on top now is new to it
    QDeadlineTimer deadline = QDeadlineTimer::Forever;
};

namespace {

using Entry = ModalWatcher::Entry;

ModalWindow describe(QWidget* w) {
    ModalWindow m{w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                  w->windowTitle(), QString(), w->parentWidget()};
    if (auto* box = qobject_cast<QMessageBox*>(w))
        m.text = box->text();
    else if (auto* input = qobject_cast<QInputDialog*>(w))
        m.text = input->labelText();
    return m;
}

// Looks at the modal window on top every few milliseconds and hands each one that is new
// there to a watcher. A window shown again is new even when nothing came up in between (a
// file dialog kept by its window and opened twice in a row), so the shows are noted too.
class Dispatcher : public QObject {
public:
    static Dispatcher& instance() {
        static QPointer<Dispatcher> one;
        if (!one)
            one = new Dispatcher(qApp);
        return *one;
    }

    void add(const std::shared_ptr<Entry>& entry) {
        m_entries.append(entry);
        if (!m_timer.isActive())
            m_timer.start(5);
    }
    void remove(const std::shared_ptr<Entry>& entry) {
        m_entries.removeAll(entry);
        if (m_entries.isEmpty())
            m_timer.stop();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            m_shown.append(static_cast<QWidget*>(watched));
        return false;
    }

private:
    explicit Dispatcher(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    }

    void look() {
        for (const auto& entry : QList(m_entries)) {
            if (entry->deadline.hasExpired()) {
                qWarning("whenModal: no modal window appeared in time");
                remove(entry);
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        const bool shownAgain = modal && m_shown.contains(modal);
        m_shown.clear();
        if (!modal || !modal->isVisible()) {
            m_top = nullptr;
            return;
        }
        const bool newOnTop = modal != m_top || shownAgain;
        m_top = modal;
        std::shared_ptr<Entry> taker;
        for (auto it = m_entries.crbegin(); it != m_entries.crend() && !taker; ++it) {
            if ((newOnTop || (*it)->fresh) && (!(*it)->takes || (*it)->takes(modal)))
                taker = *it;
        }
        for (const auto& entry : std::as_const(m_entries))
            entry->fresh = false;
        if (!taker)
            return;
        taker->came.append(describe(modal));
        if (taker->once)
            remove(taker);
        // Out of this timer's slot: acting may open a window and wait in it, and the timer must
        // go on looking meanwhile.
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, this, [taker, target] {
            if (!taker->ended && target && target->isVisible())
                taker->act(target);
        });
    }

    QList<std::shared_ptr<Entry>> m_entries;
    QList<QPointer<QWidget>> m_shown;
    QPointer<QWidget> m_top;
    QTimer m_timer;
};

} // namespace

ModalWatcher::ModalWatcher(Act act, Filter takes) : m_entry(std::make_shared<Entry>()) {
    m_entry->act = std::move(act);
    m_entry->takes = std::move(takes);
    Dispatcher::instance().add(m_entry);
}

ModalWatcher::~ModalWatcher() {
    m_entry->ended = true;
    Dispatcher::instance().remove(m_entry);
}

const QList<ModalWindow>& ModalWatcher::came() const {
    return m_entry->came;
}

QStringList ModalWatcher::names() const {
    QStringList names;
    for (const ModalWindow& m : m_entry->came)
        names << m.name;
    return names;
}

QStringList ModalWatcher::texts() const {
    QStringList texts;
    for (const ModalWindow& m : m_entry->came)
        texts << m.text;
    return texts;
}

void whenModal(ModalWatcher::Act act, QWidget* except, int timeoutMs) {
    auto entry = std::make_shared<Entry>();
    entry->act = std::move(act);
    const bool skipGiven = except != nullptr;
    entry->takes = [skipGiven, skip = QPointer<QWidget>(except)](const QWidget* w) {
        return !skipGiven || w != skip.data();
    };
    entry->once = true;
    entry->deadline = QDeadlineTimer(timeoutMs);
    Dispatcher::instance().add(entry);
}

void closeModal() {
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

bool isMessageBox(const QWidget* window) {
    return qobject_cast<const QMessageBox*>(window) != nullptr;
}

bool isFileDialog(const QWidget* window) {
    return qobject_cast<const QFileDialog*>(window) != nullptr;
}

void discardOrOk(QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (!box) {
        window->close();
        return;
    }
    if (QAbstractButton* discard = box->button(QMessageBox::Discard))
        discard->click();
    else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->close();
}

void chooseFile(QWidget* fileDialog, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(fileDialog);
    if (!dialog) {
        fileDialog->close();
        return;
    }
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    const QFileInfo chosen(path);
    dialog->setDirectory(chosen.absolutePath());
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
        name->setText(chosen.fileName());
    // The dialog's own accept checks the name; queued, so that a question it asks (before it
    // replaces a file) comes to the watchers like any other window.
    QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
}

} // namespace qeva::test
