#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

#include "core/AnswerFile.h"

namespace qeva {

// Keeps unsaved answers in a file of their own, so that a crash, a kill or a power cut does
// not lose them, and finds the files that ended programs left behind. It asks nobody
// anything: the questionnaire window does the asking.
//
// Every running program holds one numbered slot of the folder, recovery-N.qev, by an flock()
// on the lock file recovery-N.lock; a .qev whose lock nobody holds is left over. The system
// lets go of such a lock with the process, however it ends; the lock file stays empty, as
// nothing is ever written to it. The files are ordinary answer files. Each new state is written and
// renamed into place at once, on a thread of its own, so that a kill a moment after an answer
// loses nothing; the sync to the disk, for a power cut, follows on another thread and never
// holds up the next state.
class Recovery : public QObject {
    Q_OBJECT
public:
    // Makes a file's data durable: fsync(), unless a test slows it down or makes it fail.
    using Sync = std::function<int(int fd)>;

    // Takes a slot in `folder`, making the folder if need be. When no slot can be had, the
    // object keeps nothing; trouble() says why, and so does a line on stderr.
    explicit Recovery(const QString& folder, QObject* parent = nullptr, Sync sync = {});
    // Waits for the writes and syncs still running and gives the slot back.
    ~Recovery() override;

    // The per-user folder where the recovery files live: $XDG_DATA_HOME/qeva, or
    // ~/.local/share/qeva where that is unset or, against the rules, not an absolute path.
    static QString standardFolder();

    bool active() const { return m_slot != 0; }
    // This program's own recovery file.
    QString filePath() const;
    // Why unsaved answers are not kept just now, as a phrase; empty while they are.
    QString trouble() const { return m_trouble; }

    // Keeps `sheet` when `unsaved`, otherwise removes the file: nothing is left to lose.
    // Returns at once; the file is as asked a moment later, without waiting for any sync, and
    // keepingFailed() reports a failure.
    void keep(const AnswerSheet& sheet, bool unsaved);
    // Waits until the last state asked for is written and every state written is synced.
    void flush();

    // Whether a file saved at `path` would land in the folder under a name of the folder's
    // own, where it would be taken for a recovery file and removed.
    bool ownsPath(const QString& path) const;

    // The answers an ended program left, from the newest such file, if there is one. A file
    // that is no valid answer file or holds no answer, and anything but a plain file in a
    // recovery file's place, are removed without a word. Until one of the three calls below,
    // no other program offers the same file.
    std::optional<AnswerSheet> takeLeftAnswers();
    // The left answers become this program's unsaved ones; the left file goes once they are
    // on disk in this program's own file, or once nothing is left to lose.
    AnswerSheet restoreLeft();
    // The left file stays for the next start.
    void leaveLeftForLater();
    // The left file is removed for good.
    void discardLeft();

signals:
    // Unsaved answers could not be kept, for `reason` (a phrase): once each time keeping goes
    // from working to failing, and with no slot at all, at the first unsaved answers.
    void keepingFailed(const QString& reason);

private:
    enum class Outcome { Taken, Busy, Failed };
    struct LeftFile {
        int slot = 0;
        int lockFd = -1;       // -1: its lock file could not be made, nobody held it
        bool restored = false; // and then it goes once state `keptAt` of ours is synced
        unsigned long keptAt = 0;
        AnswerSheet sheet;
    };

    QString takeSlot();
    Outcome takeLock(int slot, int& fd, int& error) const;
    bool lockedByNobody(int slot) const;
    void releaseLock(int slot, int& fd) const;
    bool writeState(const std::string& bytes, int& error) const;
    void startWrite();
    void written(const std::string& bytes, unsigned long state, int error);
    void startSync(unsigned long state);
    void synced(unsigned long state, int error);
    void endGap();
    void note(bool& failing, const QString& reason);
    void tell(const QString& reason);
    void forgetLeft(bool remove);

    QString m_folder;
    int m_dirFd = -1;
    int m_slot = 0;
    int m_lockFd = -1;
    Sync m_sync;
    QString m_trouble;
    bool m_told = false; // keepingFailed() has said so since keeping last worked
    bool m_writeFailing = false;
    bool m_syncFailing = false;
    // States are numbered as they are asked for; an empty one is a removal.
    std::string m_asked;
    unsigned long m_askedState = 0;
    std::string m_onDisk; // the last state written
    bool m_writing = false;
    bool m_syncing = false;
    // The newest state written while a sync ran; only it still needs the disk.
    bool m_waiting = false;
    unsigned long m_waitingState = 0;
    QThreadPool m_writer;
    QThreadPool m_syncer;
    QTimer m_gap; // runs after each sync; the next one waits for it
    std::optional<LeftFile> m_left;
};

// How many of a sheet's items have an answer.
int answeredCount(const AnswerSheet& sheet);

} // namespace qeva
