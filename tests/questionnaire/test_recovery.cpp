// The keeping of unsaved answers on its own, without a window: what the folder holds after
// each call, with leftovers of killed programs planted in it, a disk whose syncs wait for the
// test, and file systems that are full or read-only.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWaitCondition>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <unistd.h>

#include "core/AnswerFile.h"
#include "questionnaire/Recovery.h"
#include "tests/support/Files.h"
#include "tests/support/Languages.h"
#include "tests/support/TmpfsMount.h"

using namespace qeva;
using qeva::test::bytesOf;
using qeva::test::readAll;
using qeva::test::TmpfsMount;
using qeva::test::writeFile;

namespace {

AnswerSheet someSheet(int answered, int current) {
    AnswerSheet sheet;
    sheet.current = Int16(current);
    for (int i = 1; i <= answered; ++i)
        sheet.answers[i] = Int16(i % 3 ? AnswerA : AnswerB);
    return sheet;
}

QByteArray fileOf(const AnswerSheet& sheet) {
    return bytesOf(WriteAnswerFile(sheet));
}

// Every entry of the folder, of any kind, by name.
QStringList entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

using FileId = QPair<quint64, quint64>;

FileId idOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

bool isLink(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

int recoveryCount(const QString& folder) {
    return int(QDir(folder).entryList({"recovery-*.qev"}, QDir::AllEntries | QDir::System).size());
}

// Dates a planted file back, as files left by an earlier run are.
bool age(const QString& path, int seconds) {
    const timeval then[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    return ::lutimes(QFile::encodeName(path).constData(), then) == 0;
}

// What one sync made lasting: a file with what it held then, or a folder.
struct Synced {
    FileId id;
    bool folder = false;
    QByteArray content;
};

// A disk whose syncs wait at a gate until the test opens it, or fail, and which remembers
// which files and folders they synced, and what each file held.
class SlowDisk {
public:
    Recovery::Sync sync() {
        return [this](int fd) {
            struct stat info {};
            ::fstat(fd, &info);
            Synced synced{{quint64(info.st_dev), quint64(info.st_ino)}, S_ISDIR(info.st_mode), {}};
            if (S_ISREG(info.st_mode)) {
                synced.content.resize(qsizetype(info.st_size));
                const ssize_t n = ::pread(fd, synced.content.data(), std::size_t(info.st_size), 0);
                synced.content.resize(n < 0 ? 0 : qsizetype(n));
            }
            QMutexLocker lock(&m_mutex);
            m_synced.append(synced);
            ++m_waiting;
            while (!m_open)
                m_gate.wait(&m_mutex);
            --m_waiting;
            if (m_error) {
                errno = m_error;
                return -1;
            }
            return 0;
        };
    }
    void open(int error = 0) {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_error = error;
        m_gate.wakeAll();
    }
    int waiting() {
        QMutexLocker lock(&m_mutex);
        return m_waiting;
    }
    QList<Synced> synced() {
        QMutexLocker lock(&m_mutex);
        return m_synced;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_gate;
    bool m_open = false;
    int m_error = 0;
    int m_waiting = 0;
    QList<Synced> m_synced;
};

// Holds the lock of a slot as a running program does.
class RunningProgram {
public:
    explicit RunningProgram(const QString& lockPath)
        : m_fd(::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT, 0644)) {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RunningProgram() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    bool holds() const { return m_fd >= 0; }

private:
    int m_fd;
};

} // namespace

class RecoveryKeeping : public QObject {
    Q_OBJECT
private slots:
    void eachStateIsOnDiskAtOnce();
    void runningProgramsKeepTheirOwn();
    void leftoversOfAKill_data();
    void leftoversOfAKill();
    void strayThingsInAFilesPlace_data();
    void strayThingsInAFilesPlace();
    void aFileThatStaysSaysWhy_data();
    void aFileThatStaysSaysWhy();
    void neverWritesThroughALink_data();
    void neverWritesThroughALink();
    void lockWritesNothing_data();
    void lockWritesNothing();
    void leftFilesNeverUseUpTheSlots();
    void restoredFileGoesOnceKeptSafe_data();
    void restoredFileGoesOnceKeptSafe();
    void laterKeepsAndDiscardRemoves();
    void noSlotSaysWhyOnce_data();
    void noSlotSaysWhyOnce();
    void fullDiskSaysSoOnceEachTime();
    void folderFollowsTheXdgRules_data();
    void folderFollowsTheXdgRules();
    void ownsItsFolderNames_data();
    void ownsItsFolderNames();
};

void RecoveryKeeping::eachStateIsOnDiskAtOnce() {
    QTemporaryDir dir;
    SlowDisk disk;
    Recovery recovery(dir.path(), nullptr, disk.sync());
    QVERIFY(recovery.active());
    QVERIFY(recovery.trouble().isEmpty());
    QVERIFY(!QFile::exists(recovery.filePath())); // a fresh sheet has nothing to lose

    for (int answered = 1; answered <= 5; ++answered) {
        const AnswerSheet sheet = someSheet(answered, answered + 1);
        recovery.keep(sheet, true);
        // Whole and in place at once, though the first sync still waits for the disk: a kill
        // now loses nothing.
        QTRY_COMPARE(readAll(recovery.filePath()), fileOf(sheet));
        QCOMPARE(entries(dir.path()), QStringList({"recovery-1.lock", "recovery-1.qev"}));
    }
    QCOMPARE(disk.waiting(), 1);
    disk.open();
    recovery.flush();
    // What a power cut can leave: only states given, each later than the one before, ending
    // with the newest, and the folder synced after the newest (its name is in the folder).
    const QList<Synced> synced = disk.synced();
    int lastState = 0;
    qsizetype lastFile = -1;
    for (qsizetype i = 0; i < synced.size(); ++i) {
        if (synced[i].folder) {
            QCOMPARE(synced[i].id, idOf(dir.path()));
            continue;
        }
        int state = 1;
        while (state <= 5 && synced[i].content != fileOf(someSheet(state, state + 1)))
            ++state;
        QVERIFY2(state > lastState, qPrintable(QString("sync %1 holds no later state").arg(i)));
        lastState = state;
        lastFile = i;
    }
    QCOMPARE(lastState, 5);
    QCOMPARE(synced[lastFile].id, idOf(recovery.filePath()));
    QVERIFY(synced.size() > lastFile + 1 && synced.last().folder);

    // Nothing left to lose: gone, and the folder synced after that.
    recovery.keep(someSheet(5, 6), false);
    recovery.flush();
    QCOMPARE(entries(dir.path()), QStringList{"recovery-1.lock"});
    QVERIFY(disk.synced().size() > synced.size());
    QVERIFY(disk.synced().last().folder);
}

void RecoveryKeeping::runningProgramsKeepTheirOwn() {
    QTemporaryDir dir;
    auto first = std::make_unique<Recovery>(dir.path());
    Recovery second(dir.path());
    QVERIFY(first->active() && second.active());
    QVERIFY(first->filePath() != second.filePath());
    first->keep(someSheet(4, 5), true);
    second.keep(someSheet(7, 8), true);
    first->flush();
    second.flush();

    Recovery third(dir.path());
    QCOMPARE(third.takeLeftAnswers(), std::nullopt); // both are running
    QCOMPARE(readAll(first->filePath()), fileOf(someSheet(4, 5)));

    // The first one ends with answers unsaved: they are left, the second's are not.
    first.reset();
    QCOMPARE(third.takeLeftAnswers(), std::optional(someSheet(4, 5)));
    QCOMPARE(readAll(second.filePath()), fileOf(someSheet(7, 8)));
}

void RecoveryKeeping::leftoversOfAKill_data() {
    QTest::addColumn<QString>("lock"); // what stands at recovery-3.lock
    QTest::addColumn<bool>("offered");
    QTest::newRow("no lock file") << "none" << true;
    QTest::newRow("empty lock, killed while making it") << "empty" << true;
    QTest::newRow("garbage in the lock") << "garbage" << true;
    QTest::newRow("an ended program's lock") << "ended" << true;
    QTest::newRow("a running pid in a lock nobody holds") << "pid" << true;
    QTest::newRow("a dangling link") << "link" << true;
    QTest::newRow("a pipe") << "pipe" << true;
    QTest::newRow("held by a running program") << "held" << false;
}

void RecoveryKeeping::leftoversOfAKill() {
    QFETCH(QString, lock);
    QFETCH(bool, offered);
    QTemporaryDir dir;
    const QString lockPath = dir.filePath("recovery-3.lock");
    const QByteArray lockFile = QFile::encodeName(lockPath);
    QVERIFY(writeFile(dir.filePath("recovery-3.qev"), fileOf(someSheet(12, 13))));
    std::unique_ptr<RunningProgram> running;
    if (lock == "empty")
        QVERIFY(writeFile(lockPath, {}));
    else if (lock == "garbage")
        QVERIFY(writeFile(lockPath, QByteArray("\x7f\x01\xff nonsense", 12)));
    else if (lock == "ended")
        QVERIFY(writeFile(lockPath, "2147480000\nqeva\nsomewhere\n"));
    else if (lock == "pid")
        QVERIFY(writeFile(lockPath, QByteArray::number(qint64(::getpid())) + "\nqeva\n"));
    else if (lock == "link")
        QVERIFY(QFile::link(dir.filePath("nowhere"), lockPath));
    else if (lock == "pipe")
        QVERIFY(::mkfifo(lockFile.constData(), 0644) == 0);
    else if (lock == "held")
        running = std::make_unique<RunningProgram>(lockPath);
    if (running)
        QVERIFY(running->holds());
    if (QFileInfo::exists(lockPath) || isLink(lockPath))
        QVERIFY(age(lockPath, 3600));

    for (int start = 0; start < 2; ++start) {
        // The own slot is a clean one, whatever the left lock holds; and the left answers are
        // offered again at the next start when they are left for later.
        Recovery recovery(dir.path());
        QVERIFY(recovery.active());
        QCOMPARE(recovery.filePath(), dir.filePath("recovery-1.qev"));
        const std::optional<AnswerSheet> left = recovery.takeLeftAnswers();
        QCOMPARE(left.has_value(), offered);
        if (left) {
            QCOMPARE(*left, someSheet(12, 13));
            // While it is offered, no other program offers it.
            Recovery other(dir.path());
            QCOMPARE(other.takeLeftAnswers(), std::nullopt);
        }
        recovery.leaveLeftForLater();
    }
    QCOMPARE(readAll(dir.filePath("recovery-3.qev")), fileOf(someSheet(12, 13)));
}

void RecoveryKeeping::strayThingsInAFilesPlace_data() {
    QTest::addColumn<QString>("thing"); // what stands at recovery-2.qev
    QTest::newRow("not text") << "png";
    QTest::newRow("cut short") << "short";
    QTest::newRow("item out of range") << "range";
    QTest::newRow("no answer in it") << "unanswered";
    QTest::newRow("empty") << "empty";
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a dangling link") << "dangling";
    QTest::newRow("a link to an answer file elsewhere") << "link";
    QTest::newRow("an empty folder") << "folder";
}

void RecoveryKeeping::strayThingsInAFilesPlace() {
    QFETCH(QString, thing);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("mine.qev");
    QVERIFY(writeFile(outside, fileOf(someSheet(20, 21))));
    const QString path = dir.filePath("recovery-2.qev");
    const QByteArray whole = fileOf(someSheet(9, 10));
    if (thing == "png")
        QVERIFY(writeFile(path, QByteArray("\x89PNG\r\n\x1a\n", 8)));
    else if (thing == "short")
        QVERIFY(writeFile(path, whole.left(100)));
    else if (thing == "range")
        QVERIFY(writeFile(path, "99\r\n" + whole.mid(4)));
    else if (thing == "unanswered")
        QVERIFY(writeFile(path, fileOf(someSheet(0, 12))));
    else if (thing == "empty")
        QVERIFY(writeFile(path, {}));
    else if (thing == "pipe")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    else if (thing == "dangling")
        QVERIFY(QFile::link(elsewhere.filePath("none.qev"), path));
    else if (thing == "link")
        QVERIFY(QFile::link(outside, path));
    else if (thing == "folder")
        QVERIFY(QDir().mkdir(path));

    Recovery recovery(dir.path());
    QCOMPARE(recovery.filePath(), dir.filePath("recovery-1.qev"));
    QCOMPARE(recovery.takeLeftAnswers(), std::nullopt);
    // Gone, and its slot free again; a link goes, never what it points to.
    QCOMPARE(entries(dir.path()), QStringList{"recovery-1.lock"});
    QCOMPARE(readAll(outside), fileOf(someSheet(20, 21)));
    QCOMPARE(entries(elsewhere.path()), QStringList{"mine.qev"});
}

void RecoveryKeeping::aFileThatStaysSaysWhy_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("damaged"); // else answers that were offered and discarded
    QTest::addColumn<QString>("why");  // in the program's names, not the C library's
    const QString whyIn[] = {QString::fromLocal8Bit(std::strerror(ENOTEMPTY)),
                             QStringLiteral("Der Ordner ist nicht leer"),
                             QStringLiteral("La carpeta no está vacía")};
    const QStringList languages{QString(), QStringLiteral("de"), QStringLiteral("es")};
    for (int i = 0; i < languages.size(); ++i) {
        const QString name = test::rowName(languages[i]);
        QTest::newRow(qPrintable(name + " damaged")) << languages[i] << true << whyIn[i];
        QTest::newRow(qPrintable(name + " discarded")) << languages[i] << false << whyIn[i];
    }
}

// A left file that cannot be removed is named with the reason its removal failed, not that of
// whatever ran after it: a folder with something in it stands where the file was.
void RecoveryKeeping::aFileThatStaysSaysWhy() {
    QFETCH(QString, language);
    QFETCH(bool, damaged);
    QFETCH(QString, why);
    const test::InLanguage inLanguage(language);
    QTemporaryDir dir;
    const QString path = dir.filePath("recovery-2.qev");
    const auto plantFolder = [&] {
        return QDir().mkdir(path) && writeFile(path + "/kept", "something of a person's");
    };
    if (damaged)
        QVERIFY(plantFolder());
    else
        QVERIFY(writeFile(path, fileOf(someSheet(9, 10))) && age(path, 60));
    if (language.isEmpty()) {
        const QString text = damaged ? "the damaged recovery file %1 could not be removed (%2)"
                                     : "the recovery file %1 could not be removed (%2)";
        QTest::ignoreMessage(QtWarningMsg, qPrintable(text.arg(path, why)));
    } else {
        // The file and the reason, wherever the language puts them in its sentence.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(path) + ".* \\(" +
                                                QRegularExpression::escape(why) + "\\)$"));
    }
    Recovery recovery(dir.path());
    const std::optional<AnswerSheet> left = recovery.takeLeftAnswers();
    QCOMPARE(left.has_value(), !damaged);
    if (!damaged) {
        QVERIFY(QFile::remove(path) && plantFolder());
        recovery.discardLeft();
    }
    QCOMPARE(readAll(path + "/kept"), QByteArray("something of a person's"));
}

void RecoveryKeeping::neverWritesThroughALink_data() {
    QTest::addColumn<QString>("name"); // where the link is planted once the slot is taken
    QTest::newRow("the file") << "recovery-1.qev";
    QTest::newRow("the file being written") << "recovery-1.new";
}

void RecoveryKeeping::neverWritesThroughALink() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("mine.qev");
    const QString dangling = elsewhere.filePath("none.qev");
    QVERIFY(writeFile(outside, "precious"));

    Recovery recovery(dir.path());
    const QString planted = dir.filePath(name);
    for (int answered = 3; answered <= 5; ++answered) {
        recovery.keep(someSheet(answered, answered + 1), true);
        recovery.flush();
        QFile::remove(planted);
        QVERIFY(QFile::link(answered == 4 ? dangling : outside, planted));
    }
    recovery.keep(someSheet(6, 7), true);
    recovery.flush();

    QCOMPARE(readAll(outside), QByteArray("precious"));
    QVERIFY(!QFile::exists(dangling));
    QVERIFY(!isLink(recovery.filePath()));
    QCOMPARE(readAll(recovery.filePath()), fileOf(someSheet(6, 7)));
    QCOMPARE(entries(dir.path()), QStringList({"recovery-1.lock", "recovery-1.qev"}));

    // A dangling link that stands at a clean slot's file before start: the slot is passed
    // over, and nothing is made where the link points.
    QTemporaryDir fresh;
    QVERIFY(QFile::link(dangling, fresh.filePath("recovery-1.qev")));
    Recovery later(fresh.path());
    later.keep(someSheet(2, 3), true);
    later.flush();
    QCOMPARE(later.filePath(), fresh.filePath("recovery-2.qev"));
    QVERIFY(!QFile::exists(dangling));
}

void RecoveryKeeping::lockWritesNothing_data() {
    QTest::addColumn<QString>("planted"); // what stands at recovery-1.lock before the start
    QTest::newRow("a hard link to a file elsewhere") << "hard link";
    QTest::newRow("a symbolic link to a file elsewhere") << "link";
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a device") << "device";
    QTest::newRow("a plain file") << "file";
}

// The lock is the flock alone: whatever stands at its name, nothing is written there, and
// the lock file is a plain file of one name.
void RecoveryKeeping::lockWritesNothing() {
    QFETCH(QString, planted);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("notes.txt");
    const QByteArray text = "A person's own notes, which no program but an editor changes.\n";
    QVERIFY(writeFile(outside, text));
    QVERIFY(age(outside, 3600));
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(outside).constData(), &before), 0);
    const QString lockPath = dir.filePath("recovery-1.lock");
    const QByteArray lockFile = QFile::encodeName(lockPath);
    if (planted == "hard link")
        QCOMPARE(::link(QFile::encodeName(outside).constData(), lockFile.constData()), 0);
    else if (planted == "link")
        QVERIFY(QFile::link(outside, lockPath));
    else if (planted == "pipe")
        QCOMPARE(::mkfifo(lockFile.constData(), 0644), 0);
    else if (planted == "device" && ::mknod(lockFile.constData(), S_IFCHR | 0666, makedev(1, 3)))
        QSKIP("device nodes cannot be made here (not root)");
    else if (planted == "file")
        QVERIFY(writeFile(lockPath, "1234\n"));

    {
        Recovery recovery(dir.path());
        QVERIFY(recovery.active());
        QCOMPARE(recovery.filePath(), dir.filePath("recovery-1.qev"));
        recovery.keep(someSheet(2, 3), true);
        recovery.flush();
        struct stat lock {};
        QCOMPARE(::lstat(lockFile.constData(), &lock), 0);
        QVERIFY(S_ISREG(lock.st_mode));
        QCOMPARE(quint64(lock.st_nlink), quint64(1));
        // An earlier lock file of one name is taken as it is.
        QCOMPARE(readAll(lockPath), planted == "file" ? QByteArray("1234\n") : QByteArray());
        recovery.keep(someSheet(2, 3), false);
        recovery.flush();
    }
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(outside).constData(), &after), 0);
    QCOMPARE(readAll(outside), text);
    QCOMPARE(quint64(after.st_nlink), quint64(1));
    QCOMPARE(qint64(after.st_mtime), qint64(before.st_mtime));
    QCOMPARE(entries(dir.path()), QStringList());
}

void RecoveryKeeping::leftFilesNeverUseUpTheSlots() {
    QTemporaryDir dir;
    // Seventy programs killed with answers unsaved, one after another.
    for (int slot = 1; slot <= 70; ++slot) {
        const QString path = dir.filePath(QString("recovery-%1.qev").arg(slot));
        QVERIFY(writeFile(path, fileOf(someSheet(slot, slot == 70 ? 70 : slot + 1))));
        QVERIFY(writeFile(dir.filePath(QString("recovery-%1.lock").arg(slot)), "1\n"));
        QVERIFY(age(path, slot == 17 ? 10 : 1000 + slot));
    }
    for (int start = 0; start < 2; ++start) {
        Recovery recovery(dir.path());
        QVERIFY(recovery.active());
        // The first clean slot: past all seventy, then the one the first start cleared.
        QCOMPARE(recovery.filePath(), dir.filePath(start ? "recovery-17.qev" : "recovery-71.qev"));
        // The newest first, then the next newest.
        QCOMPARE(recovery.takeLeftAnswers(),
                 std::optional(start ? someSheet(1, 2) : someSheet(17, 18)));
        recovery.discardLeft();
    }
    QCOMPARE(recoveryCount(dir.path()), 68);
}

void RecoveryKeeping::restoredFileGoesOnceKeptSafe_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("synced") << "synced";
    QTest::newRow("sync fails") << "fails";
    QTest::newRow("saved before the sync") << "saved";
}

void RecoveryKeeping::restoredFileGoesOnceKeptSafe() {
    QFETCH(QString, then);
    QTemporaryDir dir;
    const QString leftPath = dir.filePath("recovery-4.qev");
    QVERIFY(writeFile(leftPath, fileOf(someSheet(30, 31))));
    {
        SlowDisk disk;
        Recovery recovery(dir.path(), nullptr, disk.sync());
        QSignalSpy failed(&recovery, &Recovery::keepingFailed);
        QVERIFY(recovery.takeLeftAnswers());
        QCOMPARE(recovery.restoreLeft(), someSheet(30, 31));
        // This program's own copy is there at once; the left one waits for its sync.
        QTRY_COMPARE(readAll(recovery.filePath()), fileOf(someSheet(30, 31)));
        QVERIFY(QFile::exists(leftPath));
        {
            Recovery other(dir.path());
            QCOMPARE(other.takeLeftAnswers(), std::nullopt);
        }
        if (then == "saved")
            recovery.keep(someSheet(30, 31), false);
        disk.open(then == "fails" ? EIO : 0);
        recovery.flush();
        QCOMPARE(QFile::exists(leftPath), then == "fails");
        QCOMPARE(failed.size(), then == "fails" ? 1 : 0);
        if (then == "fails") {
            QVERIFY2(recovery.trouble().contains(QString::fromLocal8Bit(std::strerror(EIO))),
                     qPrintable(recovery.trouble()));
            recovery.keep(someSheet(31, 32), true);
            recovery.flush();
            QCOMPARE(failed.size(), 1); // said once, not at every answer
        }
    }
    // After a failed sync both files are left: the next start finds answers either way.
    QCOMPARE(entries(dir.path()), then == "fails"
                                      ? QStringList({"recovery-1.qev", "recovery-4.qev"})
                                  : then == "saved" ? QStringList{}
                                                    : QStringList{"recovery-1.qev"});
}

void RecoveryKeeping::laterKeepsAndDiscardRemoves() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("recovery-2.qev"), fileOf(someSheet(6, 7))));
    {
        Recovery recovery(dir.path());
        QCOMPARE(recovery.takeLeftAnswers(), std::optional(someSheet(6, 7)));
        recovery.leaveLeftForLater();
        // Taken once per start.
        QCOMPARE(recovery.takeLeftAnswers(), std::optional(someSheet(6, 7)));
        recovery.discardLeft();
        QCOMPARE(recovery.takeLeftAnswers(), std::nullopt);
    }
    QCOMPARE(entries(dir.path()), QStringList{});
}

void RecoveryKeeping::noSlotSaysWhyOnce_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file in the folder's place") << "file"
                                                  << "cannot be made";
    QTest::newRow("read-only") << "read-only"
                               << "Read-only file system";
    QTest::newRow("no room for a lock file") << "no inodes"
                                             << "No space left on device";
}

void RecoveryKeeping::noSlotSaysWhyOnce() {
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    TmpfsMount mount(QStringLiteral("size=64k,nr_inodes=64"));
    if (!mount.mounted())
        QSKIP("needs root and a tmpfs mount");
    const QString path = mount.path("qeva");
    const QString leftPath = path + "/recovery-1.qev";
    if (folder == "file") {
        QVERIFY(writeFile(path, "in the way"));
    } else {
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeFile(leftPath, fileOf(someSheet(8, 9))));
    }
    if (folder == "read-only")
        QVERIFY(mount.remountReadOnly());
    if (folder == "no inodes") {
        for (int i = 0; writeFile(mount.path(QString("inode-%1").arg(i)), {}); ++i) {
        }
    }

    Recovery recovery(path);
    QVERIFY(!recovery.active());
    QVERIFY2(recovery.trouble().contains(reason), qPrintable(recovery.trouble()));
    QVERIFY(recovery.trouble().contains(path));
    QSignalSpy failed(&recovery, &Recovery::keepingFailed);
    recovery.keep(someSheet(1, 2), false);
    QCOMPARE(failed.size(), 0); // nothing to lose, nothing to say
    recovery.keep(someSheet(1, 2), true);
    recovery.keep(someSheet(2, 3), true);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(), recovery.trouble());

    // Left answers are not hidden by it: the lock file nobody could make holds nothing.
    if (folder != "file") {
        QCOMPARE(recovery.takeLeftAnswers(), std::optional(someSheet(8, 9)));
        recovery.restoreLeft();
        // Still the only copy of those answers but the window's, until they are saved.
        QVERIFY(QFile::exists(leftPath));
        recovery.keep(someSheet(8, 9), false);
        QCOMPARE(QFile::exists(leftPath), folder == "read-only");
    }
}

void RecoveryKeeping::fullDiskSaysSoOnceEachTime() {
    TmpfsMount mount;
    if (!mount.mounted())
        QSKIP("needs root and a tmpfs mount");
    const QString path = mount.path("qeva");
    QVERIFY(QDir().mkpath(path));
    QVERIFY(mount.fill());

    Recovery recovery(path);
    QVERIFY(recovery.active()); // a lock file takes no room
    QSignalSpy failed(&recovery, &Recovery::keepingFailed);
    for (int answered = 1; answered <= 3; ++answered)
        recovery.keep(someSheet(answered, answered + 1), true);
    recovery.flush();
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed[0][0].toString().contains("No space left on device"),
             qPrintable(failed[0][0].toString()));
    QVERIFY(!QFile::exists(recovery.filePath()));
    QCOMPARE(entries(path), QStringList{"recovery-1.lock"}); // no part of a file is left

    // Room again: kept, and the trouble over; full once more: said once more.
    QVERIFY(QFile::remove(mount.path("filler")));
    recovery.keep(someSheet(4, 5), true);
    recovery.flush();
    QCOMPARE(readAll(recovery.filePath()), fileOf(someSheet(4, 5)));
    QVERIFY(recovery.trouble().isEmpty());
    QVERIFY(mount.fill());
    recovery.keep(someSheet(5, 6), true);
    recovery.keep(someSheet(6, 7), true);
    recovery.flush();
    QCOMPARE(failed.size(), 2);
    QCOMPARE(readAll(recovery.filePath()), fileOf(someSheet(4, 5))); // the last whole state
}

void RecoveryKeeping::folderFollowsTheXdgRules_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected"); // "~" for the home folder
    QTest::newRow("unset") << QByteArray() << "~/.local/share/qeva";
    QTest::newRow("absolute") << QByteArray("/srv/data") << "/srv/data/qeva";
    QTest::newRow("relative") << QByteArray("data") << "~/.local/share/qeva";
    QTest::newRow("relative with a dot") << QByteArray("./share") << "~/.local/share/qeva";
}

void RecoveryKeeping::folderFollowsTheXdgRules() {
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    const QByteArray home = qgetenv("HOME");
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("HOME", "/home/someone");
    if (value.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", value);
    const QString folder = Recovery::standardFolder();
    qputenv("HOME", home);
    if (wasSet)
        qputenv("XDG_DATA_HOME", before);
    else
        qunsetenv("XDG_DATA_HOME");
    QCOMPARE(folder, QString(expected).replace("~", "/home/someone"));
}

void RecoveryKeeping::ownsItsFolderNames_data() {
    QTest::addColumn<QString>("path"); // in the folder "data", beside it, or through links
    QTest::addColumn<bool>("owned");
    QTest::newRow("its own file") << "data/recovery-1.qev" << true;
    QTest::newRow("another program's") << "data/recovery-9.qev" << true;
    QTest::newRow("a lock") << "data/recovery-1.lock" << true;
    QTest::newRow("another name in the folder") << "data/notes.qev" << false;
    QTest::newRow("the same name elsewhere") << "other/recovery-1.qev" << false;
    QTest::newRow("through a link to the folder") << "linked/recovery-2.qev" << true;
    QTest::newRow("a link elsewhere to such a file") << "other/pointer.qev" << true;
    QTest::newRow("by a path that wanders") << "other/../data/recovery-3.qev" << true;
}

void RecoveryKeeping::ownsItsFolderNames() {
    QFETCH(QString, path);
    QFETCH(bool, owned);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("data")) && QDir().mkpath(dir.filePath("other")));
    QVERIFY(QFile::link(dir.filePath("data"), dir.filePath("linked")));
    QVERIFY(QFile::link(dir.filePath("data/recovery-5.qev"), dir.filePath("other/pointer.qev")));
    Recovery recovery(dir.filePath("data"));
    QCOMPARE(recovery.ownsPath(dir.filePath(path)), owned);
}

QTEST_GUILESS_MAIN(RecoveryKeeping)
#include "test_recovery.moc"
