#include "questionnaire/Recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <chrono>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/BoundedRead.h"
#include "ui/language/SystemError.h"

namespace qeva {

namespace {

// Between the end of one sync and the start of the next. A sync makes the disk write, which
// slows the whole machine a little; a person's answers come far slower than this, so each one
// is synced at once, while answers given faster than anyone does share one sync.
constexpr std::chrono::milliseconds SyncGap{50};

// Nobody runs this many programs at once, and a folder of left files never gets near it: it
// only keeps a damaged folder from being searched for ever.
constexpr int LastSlot = 100000;

QByteArray slotName(int slot, const char* suffix) {
    return "recovery-" + QByteArray::number(slot) + '.' + suffix;
}

// The slot of a name slotName() makes with `suffix`, or 0.
int slotOf(const char* name, const char* suffix) {
    const QByteArray entry(name);
    const QByteArray tail = QByteArray(".") + suffix;
    if (!entry.startsWith("recovery-") || !entry.endsWith(tail))
        return 0;
    const QByteArray digits = entry.mid(9, entry.size() - 9 - tail.size());
    bool ok = false;
    const int slot = digits.toInt(&ok);
    // Only the one spelling slotName() gives: "recovery-01.qev" is nobody's.
    return ok && slot > 0 && slot <= LastSlot && QByteArray::number(slot) == digits ? slot : 0;
}

// On by default; QT_LOGGING_RULES="qeva.recovery.warning=false" silences it.
Q_LOGGING_CATEGORY(recoveryLog, "qeva.recovery", QtWarningMsg)

// One line for each trouble, not for each answer, so that a disk that stays full does not
// flood the terminal.
void report(const QString& what) {
    qCWarning(recoveryLog).noquote() << what;
}

bool entryExists(int dirFd, const char* name) {
    struct stat info {};
    // The name itself, never what a link points to; a name that cannot be looked at counts.
    return ::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// Removes whatever bears `name`: a link itself and not what it points to, a folder only when
// it is empty. 0, or why not: taken at once, as the texts that name the reason are made by
// calls that may change errno.
int removeEntry(int dirFd, const char* name) {
    if (::unlinkat(dirFd, name, 0) == 0 || errno == ENOENT)
        return 0;
    if (errno == EISDIR && ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0)
        return 0;
    return errno;
}

// 0, or why not all of it could be written.
int writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        data += n;
        size -= std::size_t(n);
    }
    return 0;
}

} // namespace

int answeredCount(const AnswerSheet& sheet) {
    return AnsweredCount(sheet.answers);
}

Recovery::Recovery(const QString& folder, QObject* parent, Sync sync)
    : QObject(parent), m_folder(folder),
      m_sync(sync ? std::move(sync) : Sync([](int fd) { return ::fsync(fd); })) {
    m_writer.setMaxThreadCount(1);
    m_syncer.setMaxThreadCount(1);
    m_gap.setSingleShot(true);
    m_gap.setInterval(SyncGap);
    connect(&m_gap, &QTimer::timeout, this, &Recovery::endGap);
    m_trouble = takeSlot();
    if (!m_trouble.isEmpty())
        report(tr("unsaved answers cannot be kept: %1").arg(m_trouble));
}

Recovery::~Recovery() {
    flush();
    // Restored answers that never reached this program's own file: the left one stays.
    forgetLeft(false);
    // A file still here holds unsaved answers; without its lock it is left for a later start.
    releaseLock(m_slot, m_lockFd);
    if (m_dirFd >= 0)
        ::close(m_dirFd);
}

QString Recovery::standardFolder() {
    // The XDG rules: a relative path in the variable is invalid and is ignored.
    QString base = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/qeva");
}

QString Recovery::filePath() const {
    return m_slot ? QDir(m_folder).filePath(QString::fromLatin1(slotName(m_slot, "qev")))
                  : QString();
}

QString Recovery::takeSlot() {
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return tr("the folder %1 cannot be made").arg(m_folder);
    m_dirFd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dirFd < 0) {
        const int error = errno;
        return tr("the folder %1 cannot be opened (%2)").arg(m_folder, systemErrorText(error));
    }
    // No fixed number of slots: however many files ended programs left, there is always one
    // more. Each slot passed over has a file of its own, so the search ends.
    for (int slot = 1; slot <= LastSlot; ++slot) {
        // A slot whose file is left over waits for the offer; this program takes a clean one.
        if (entryExists(m_dirFd, slotName(slot, "qev").constData()))
            continue;
        int fd = -1;
        int error = 0;
        switch (takeLock(slot, fd, error)) {
        case Outcome::Taken:
            m_slot = slot;
            m_lockFd = fd;
            // What a write cut short left behind; the slot is this program's now.
            removeEntry(m_dirFd, slotName(slot, "new").constData());
            return {};
        case Outcome::Busy:
            continue;
        case Outcome::Failed:
            return tr("the folder %1 cannot be written (%2)").arg(m_folder, systemErrorText(error));
        }
    }
    return tr("every recovery slot in %1 is taken").arg(m_folder);
}

Recovery::Outcome Recovery::takeLock(int slot, int& fd, int& error) const {
    const QByteArray name = slotName(slot, "lock");
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Anything but a plain file of one name is removed unopened: opening a device may
        // already do something.
        struct stat found {};
        if (::fstatat(m_dirFd, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
            (!S_ISREG(found.st_mode) || found.st_nlink > 1)) {
            if (removeEntry(m_dirFd, name.constData()) != 0)
                return Outcome::Busy;
            continue;
        }
        // Read-only: the lock is the flock alone, and nothing is ever written to its file.
        fd = ::openat(m_dirFd, name.constData(),
                      O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        struct stat opened {};
        if (fd < 0) {
            error = errno;
            // A link, a folder or a socket in the lock's place is nothing a program locks.
            if (error != ELOOP && error != EISDIR && error != ENXIO)
                return Outcome::Failed;
        } else if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink > 1) {
            // A file with another name elsewhere (a hard link) is someone else's, too.
            ::close(fd);
            fd = -1;
        } else {
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                error = errno;
                ::close(fd);
                fd = -1;
                return error == EWOULDBLOCK ? Outcome::Busy : Outcome::Failed;
            }
            // The last holder may have removed the file between the open and the lock, and
            // another program made a new one: only the file that bears the name counts.
            struct stat named {};
            if (::fstatat(m_dirFd, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
                return Outcome::Taken;
            ::close(fd);
            fd = -1;
            continue;
        }
        if (removeEntry(m_dirFd, name.constData()) != 0)
            return Outcome::Busy;
    }
    return Outcome::Busy;
}

// For a folder where no lock file can be made (a full or read-only disk): whether the lock
// file that is there, if any, is held by nobody.
bool Recovery::lockedByNobody(int slot) const {
    const int fd = ::openat(m_dirFd, slotName(slot, "lock").constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ELOOP;
    const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd); // and with it the shared lock just taken
    return free;
}

void Recovery::releaseLock(int slot, int& fd) const {
    if (fd < 0)
        return;
    // Removed while still locked: a program that opened it meanwhile finds, once it has the
    // lock, that the name is no longer its file, and makes a new one.
    ::unlinkat(m_dirFd, slotName(slot, "lock").constData(), 0);
    ::close(fd);
    fd = -1;
}

bool Recovery::writeState(const std::string& bytes, int& error) const {
    const QByteArray part = slotName(m_slot, "new");
    // A fresh plain file of the folder's own (O_EXCL opens no link and no older file), and
    // the rename replaces whatever bears the name, a link included, without writing through
    // it.
    removeEntry(m_dirFd, part.constData());
    const int fd = ::openat(m_dirFd, part.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno;
        return false;
    }
    error = writeAll(fd, bytes.data(), bytes.size());
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 &&
        ::renameat(m_dirFd, part.constData(), m_dirFd, slotName(m_slot, "qev").constData()) == 0)
        return true;
    if (error == 0)
        error = errno;
    ::unlinkat(m_dirFd, part.constData(), 0);
    return false;
}

void Recovery::keep(const AnswerSheet& sheet, bool unsaved) {
    // Saved or discarded: restored answers need their left file no longer.
    if (!unsaved && m_left && m_left->restored)
        forgetLeft(true);
    if (!active()) {
        if (unsaved)
            tell(m_trouble);
        return;
    }
    std::string bytes = unsaved ? WriteAnswerFile(sheet) : std::string();
    if (bytes == m_asked)
        return;
    m_asked = std::move(bytes);
    ++m_askedState;
    if (!m_writing)
        startWrite();
}

// The write goes to the writer's thread at once: a rename that replaces a file makes some file
// systems start writing it out, which is no wait for a person's click. A newer state asked for
// meanwhile replaces one that has not been started yet.
void Recovery::startWrite() {
    m_writing = true;
    m_writer.start([this, bytes = m_asked, state = m_askedState] {
        int error = 0;
        if (bytes.empty())
            error = removeEntry(m_dirFd, slotName(m_slot, "qev").constData());
        else
            writeState(bytes, error);
        QMetaObject::invokeMethod(
            this, [this, bytes, state, error] { written(bytes, state, error); },
            Qt::QueuedConnection);
    });
}

void Recovery::written(const std::string& bytes, unsigned long state, int error) {
    m_writing = false;
    if (error == 0) {
        m_onDisk = bytes;
        m_writeFailing = false;
        if (!bytes.empty() && !m_syncFailing) {
            m_trouble.clear(); // keeping works again
            m_told = false;
        }
        startSync(state);
    } else if (bytes.empty()) {
        // Nothing is lost by it: the next start offers answers that are saved already.
        note(m_writeFailing, tr("the old recovery file %1 could not be removed (%2)")
                                 .arg(filePath(), systemErrorText(error)));
    } else {
        const QString reason =
            tr("the file %1 cannot be written (%2)").arg(filePath(), systemErrorText(error));
        note(m_writeFailing, reason);
        tell(reason);
    }
    if (m_asked != m_onDisk && (state != m_askedState || error == 0))
        startWrite();
}

void Recovery::note(bool& failing, const QString& reason) {
    if (!failing)
        report(reason);
    failing = true;
}

void Recovery::tell(const QString& reason) {
    m_trouble = reason;
    if (!std::exchange(m_told, true))
        emit keepingFailed(reason);
}

// Only the newest state needs the disk: the sync opens whatever bears the name when it runs,
// which is that state or a newer one, and a state replaced before its turn is never synced.
void Recovery::startSync(unsigned long state) {
    if (m_syncing || m_gap.isActive()) {
        m_waiting = true;
        m_waitingState = state;
        return;
    }
    m_syncing = true;
    m_syncer.start([this, state, sync = m_sync, dirFd = m_dirFd, name = slotName(m_slot, "qev")] {
        int error = 0;
        // Gone when the state was a removal; the folder holds that, as it holds the rename.
        const int fd = ::openat(dirFd, name.constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            if (sync(fd) != 0)
                error = errno ? errno : EIO;
            ::close(fd);
        }
        if (error == 0 && sync(dirFd) != 0)
            error = errno ? errno : EIO;
        QMetaObject::invokeMethod(
            this, [this, state, error] { synced(state, error); }, Qt::QueuedConnection);
    });
}

void Recovery::synced(unsigned long state, int error) {
    m_syncing = false;
    if (error != 0) {
        const QString reason =
            tr("the disk did not take the file %1 (%2)").arg(filePath(), systemErrorText(error));
        note(m_syncFailing, reason);
        tell(reason);
    } else {
        m_syncFailing = false;
        if (!m_writeFailing)
            m_trouble.clear();
        if (m_left && m_left->restored && state >= m_left->keptAt)
            forgetLeft(true);
    }
    m_gap.start();
}

void Recovery::endGap() {
    m_gap.stop();
    if (m_waiting) {
        m_waiting = false;
        startSync(m_waitingState);
    }
}

void Recovery::flush() {
    // A write's or a sync's end arrives as a queued call; it may start the next one, and a
    // sync waiting for the gap to pass goes at once.
    while (m_writing || m_syncing || m_waiting) {
        m_writer.waitForDone();
        m_syncer.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (!m_syncing && !m_writing)
            endGap();
    }
}

bool Recovery::ownsPath(const QString& path) const {
    if (m_folder.isEmpty() || path.isEmpty())
        return false;
    // A save replaces what a link points to, so the links are followed as the save will.
    QFileInfo target(QFileInfo(path).absoluteFilePath());
    for (int hops = 0; hops < 40 && target.isSymLink(); ++hops)
        target.setFile(target.symLinkTarget());
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return !folder.isEmpty() && folder == QFileInfo(m_folder).canonicalFilePath() &&
           target.fileName().startsWith(QLatin1String("recovery-"));
}

std::optional<AnswerSheet> Recovery::takeLeftAnswers() {
    if (m_dirFd < 0 || m_left)
        return std::nullopt;
    // By the folder's own listing, so that a pipe, a dangling link or a folder that bears a
    // recovery file's name is met too.
    std::vector<QByteArray> names;
    const int listFd = ::dup(m_dirFd);
    if (DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr) {
        ::rewinddir(dir);
        while (const dirent* entry = ::readdir(dir))
            if (slotOf(entry->d_name, "qev"))
                names.emplace_back(entry->d_name);
        ::closedir(dir);
    } else if (listFd >= 0) {
        ::close(listFd);
    }

    std::optional<LeftFile> newest;
    timespec newestTime{};
    for (const QByteArray& name : names) {
        const int slot = slotOf(name.constData(), "qev");
        if (slot == m_slot)
            continue;
        int lockFd = -1;
        int error = 0;
        const Outcome lock = takeLock(slot, lockFd, error);
        if (lock == Outcome::Busy || (lock == Outcome::Failed && !lockedByNobody(slot)))
            continue; // its program is still running
        struct stat info {};
        std::optional<AnswerSheet> sheet;
        if (::fstatat(m_dirFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode)) {
            const QString path = m_folder + QLatin1Char('/') + QString::fromLatin1(name);
            sheet = ReadAnswerFileAt(QFile::encodeName(path).toStdString()).sheet();
        }
        if (!sheet || answeredCount(*sheet) == 0) {
            // Nothing in it could be given back.
            if (const int error = removeEntry(m_dirFd, name.constData()))
                report(tr("the damaged recovery file %1 could not be removed (%2)")
                           .arg(QDir(m_folder).filePath(QString::fromLatin1(name)),
                                systemErrorText(error)));
            removeEntry(m_dirFd, slotName(slot, "new").constData());
            releaseLock(slot, lockFd);
            continue;
        }
        const timespec written = info.st_mtim;
        if (newest &&
            (written.tv_sec < newestTime.tv_sec ||
             (written.tv_sec == newestTime.tv_sec && written.tv_nsec <= newestTime.tv_nsec))) {
            releaseLock(slot, lockFd); // it waits, unlocked again, for a later start
            continue;
        }
        if (newest)
            releaseLock(newest->slot, newest->lockFd);
        newest = LeftFile{slot, lockFd, false, 0, *sheet};
        newestTime = written;
    }
    m_left = std::move(newest);
    return m_left ? std::optional<AnswerSheet>(m_left->sheet) : std::nullopt;
}

AnswerSheet Recovery::restoreLeft() {
    if (!m_left)
        return {};
    const AnswerSheet sheet = m_left->sheet;
    m_left->restored = true;
    // Every state asked for from now on holds these answers, or what became of them.
    m_left->keptAt = m_askedState + 1;
    keep(sheet, true);
    return sheet;
}

void Recovery::leaveLeftForLater() {
    forgetLeft(false);
}

void Recovery::discardLeft() {
    forgetLeft(true);
}

void Recovery::forgetLeft(bool remove) {
    if (!m_left)
        return;
    if (remove) {
        const QByteArray name = slotName(m_left->slot, "qev");
        if (const int error = removeEntry(m_dirFd, name.constData()))
            report(tr("the recovery file %1 could not be removed (%2)")
                       .arg(QDir(m_folder).filePath(QString::fromLatin1(name)),
                            systemErrorText(error)));
        removeEntry(m_dirFd, slotName(m_left->slot, "new").constData());
    }
    releaseLock(m_left->slot, m_left->lockFd);
    m_left.reset();
}

} // namespace qeva
