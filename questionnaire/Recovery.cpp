#include "questionnaire/Recovery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "assets/Pictures.h"
#include "core/BoundedRead.h"
#include "ui/SafeWrite.h"

namespace qeva {

namespace {

constexpr int MaxSlots = 64; // far more programs than anyone runs at once
// Between two writes of the recovery file: well below the time a person takes for one answer.
constexpr std::chrono::milliseconds MinimumGap{50};

QString slotName(int slot, const char* suffix) {
    return QStringLiteral("recovery-%1.%2").arg(slot).arg(QLatin1String(suffix));
}

// One line, whatever the reason, so that a disk that stays full does not flood the terminal.
void report(const QString& what, const QString& reason) {
    const QString said = reason.isEmpty() ? what : Recovery::tr("%1: %2").arg(what, reason);
    const QByteArray line = (QStringLiteral("qeva: ") + said).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

// `reason`, when given, receives the system's word on a lock that could not be made at all.
std::unique_ptr<QLockFile> tryLock(const QString& path, QLockFile::LockError* error = nullptr,
                                   QString* reason = nullptr) {
    auto lock = std::make_unique<QLockFile>(path);
    // Only an ended program's lock is stale, however long a live one has held its own.
    lock->setStaleLockTime(0);
    errno = 0;
    const bool locked = lock->tryLock(0);
    const int cause = errno;
    if (error)
        *error = lock->error();
    if (reason && !locked && cause != 0)
        *reason = QString::fromLocal8Bit(std::strerror(cause));
    return locked ? std::move(lock) : nullptr;
}

} // namespace

int answeredCount(const AnswerSheet& sheet) {
    int count = 0;
    for (int i = 1; i <= QuestionCount; ++i)
        count += sheet.answers[i] != Unanswered;
    return count;
}

// Applies the last state asked for on a thread of its own: a newer request replaces an older
// one that has not been written yet, and an empty one removes the file.
class RecoveryWriter {
public:
    explicit RecoveryWriter(QString path) : m_path(std::move(path)), m_thread([this] { run(); }) {}

    ~RecoveryWriter() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void request(std::string bytes) {
        {
            std::lock_guard lock(m_mutex);
            m_wanted = std::move(bytes);
            ++m_asked;
            // Between two writes the thread waits for its time, not for this.
            if (!m_idle)
                return;
        }
        m_wake.notify_all();
    }

    // Waits for the last request; true when the disk holds what it asked for.
    bool flush() {
        std::unique_lock lock(m_mutex);
        m_urgent = true;
        m_wake.notify_all();
        m_done.wait(lock, [this] { return m_applied == m_asked; });
        return !m_failing;
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_idle = true;
            m_wake.wait(lock, [this] { return m_stop || m_applied != m_asked; });
            m_idle = false;
            if (m_applied == m_asked)
                return; // asked to stop, and everything asked for is on disk
            const std::string bytes = m_wanted;
            const unsigned long ticket = m_asked;
            lock.unlock();
            QString reason;
            const bool ok = bytes.empty() ? remove(reason) : write(bytes, reason);
            if (!ok && !m_failing)
                report(
                    bytes.empty()
                        ? Recovery::tr("the old recovery file %1 could not be removed").arg(m_path)
                        : Recovery::tr("unsaved answers cannot be kept in %1").arg(m_path),
                    reason);
            lock.lock();
            m_failing = !ok;
            m_applied = ticket;
            m_done.notify_all();
            // Each write syncs the disk, which slows the whole machine a little; answers that
            // come faster than any person gives them are therefore written together.
            m_wake.wait_for(lock, MinimumGap, [this] { return m_stop || m_urgent; });
            m_urgent = false;
        }
    }

    bool write(const std::string& bytes, QString& reason) {
        return writeFileSafely(m_path, bytes.data(), static_cast<qint64>(bytes.size()), reason);
    }

    bool remove(QString& reason) {
        QFile file(m_path);
        if (!file.exists() || file.remove())
            return true;
        reason = file.errorString();
        return false;
    }

    const QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::string m_wanted;
    unsigned long m_asked = 0;
    unsigned long m_applied = 0;
    bool m_stop = false;
    bool m_urgent = false;  // someone waits in flush()
    bool m_idle = false;    // waiting for a request, not for the gap to pass
    bool m_failing = false; // guarded by m_mutex, like the counters
    std::thread m_thread;   // last: it starts once everything above is set up
};

struct Recovery::Left {
    QString path;
    std::unique_ptr<QLockFile> lock; // keeps another program from offering it at the same time
    AnswerSheet sheet;
    QDateTime written;
};

Recovery::Recovery(const QString& folder, QObject* parent) : QObject(parent), m_folder(folder) {
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
        report(tr("unsaved answers cannot be kept: the folder %1 cannot be made").arg(m_folder),
               {});
        return;
    }
    const QDir dir(m_folder);
    for (int slot = 1; slot <= MaxSlots; ++slot) {
        // A slot whose file is left over waits for the offer; this program takes a clean one.
        if (dir.exists(slotName(slot, "qev")))
            continue;
        QLockFile::LockError error = QLockFile::NoError;
        QString reason;
        m_ownLock = tryLock(dir.filePath(slotName(slot, "lock")), &error, &reason);
        if (m_ownLock) {
            m_slot = slot;
            break;
        }
        if (error != QLockFile::LockFailedError) {
            report(
                tr("unsaved answers cannot be kept: the folder %1 cannot be written").arg(m_folder),
                reason);
            return;
        }
    }
    if (!m_ownLock) {
        report(
            tr("unsaved answers cannot be kept: every recovery slot in %1 is taken").arg(m_folder),
            {});
        return;
    }
    m_writer = std::make_unique<RecoveryWriter>(filePath());
}

Recovery::~Recovery() {
    // The writer finishes what is pending before the lock goes, so no other program can take
    // the slot while its file is still being written.
    m_writer.reset();
}

QString Recovery::standardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString Recovery::filePath() const {
    return m_slot ? QDir(m_folder).filePath(slotName(m_slot, "qev")) : QString();
}

void Recovery::keep(const AnswerSheet& sheet, bool unsaved) {
    if (!m_writer)
        return;
    std::string bytes = unsaved ? WriteAnswerFile(sheet) : std::string();
    if (bytes == m_lastKept)
        return;
    m_lastKept = bytes;
    m_writer->request(std::move(bytes));
}

void Recovery::flush() {
    if (m_writer)
        m_writer->flush();
}

std::optional<Recovery::Left> Recovery::takeLeftFile() {
    const QDir dir(m_folder);
    std::optional<Left> newest;
    const QStringList names =
        dir.entryList({QStringLiteral("recovery-*.qev")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        bool numbered = false;
        const int slot = QStringView(name).sliced(9, name.size() - 13).toInt(&numbered);
        if (!numbered || slot == m_slot)
            continue;
        auto lock = tryLock(dir.filePath(slotName(slot, "lock")));
        if (!lock)
            continue; // its program is still running
        const QString path = dir.filePath(name);
        const BoundedRead read =
            ReadRegularFile(QFile::encodeName(path).toStdString(), AnswerFileReadLimit + 1);
        std::optional<AnswerSheet> sheet;
        if (read.ok)
            sheet = ReadAnswerFile(read.bytes).sheet;
        if (!sheet || answeredCount(*sheet) == 0) {
            // Nothing in it could be given back.
            if (!QFile::remove(path))
                report(tr("the damaged recovery file %1 could not be removed").arg(path), {});
            continue;
        }
        const QDateTime written = QFileInfo(path).lastModified();
        if (!newest || written > newest->written)
            newest = Left{path, std::move(lock), *sheet, written};
        // Any other left file waits, unlocked again, for a later start.
    }
    return newest;
}

bool Recovery::offerLeftAnswers(AnswerSheet& sheet, QWidget* parent) {
    // Without a slot of its own the program could neither keep restored answers nor remove
    // what it was told to discard, so it would offer the same file at every start.
    if (!m_writer)
        return false;
    std::optional<Left> left = takeLeftFile();
    if (!left)
        return false;

    const int answered = answeredCount(left->sheet);
    QMessageBox box(QMessageBox::Question, tr("QEVA"),
                    tr("QEVA ended last time before some answers were saved: %1 of 70 "
                       "questions answered, at question %2.\n\nRestore these answers?")
                        .arg(answered)
                        .arg(left->sheet.current),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("msgRecoverAnswers"));
    box.setWindowIcon(appIcon());
    QPushButton* restore = box.addButton(tr("&Restore"), QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("cmdRestore"));
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    discard->setObjectName(QStringLiteral("cmdDiscard"));
    box.setDefaultButton(restore);
    box.setEscapeButton(discard);
    box.exec();
    const bool restored = box.clickedButton() == restore;

    if (restored) {
        sheet = left->sheet;
        keep(sheet, true);
        // This program's own copy comes first: only once it is on disk may the left one go.
        // Otherwise it stays for a later start.
        if (!m_writer->flush())
            return true;
    }
    if (!QFile::remove(left->path))
        report(tr("the recovery file %1 could not be removed").arg(left->path), {});
    return restored;
}

} // namespace qeva
