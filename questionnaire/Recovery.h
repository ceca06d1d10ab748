#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "core/AnswerFile.h"

class QLockFile;
class QWidget;

namespace qeva {

class RecoveryWriter;

// Keeps unsaved answers in a file of their own, so that a crash, a kill or a power cut does
// not lose them, and finds the files that ended programs left behind.
//
// Every running program holds one numbered slot of the folder, recovery-N.qev, by the lock
// file recovery-N.lock; a .qev whose lock no running program holds is left over. The files
// are ordinary answer files, written whole and renamed into place, on a thread of their own
// so that answering never waits for the disk.
class Recovery : public QObject {
    Q_OBJECT
public:
    // Takes a slot in `folder`, making the folder if need be. A folder that cannot be written
    // leaves the object idle: one line on stderr says so, and nothing else changes.
    explicit Recovery(const QString& folder, QObject* parent = nullptr);
    // Writes what is still pending and gives the slot back.
    ~Recovery() override;

    // The per-user folder where the recovery files live.
    static QString standardFolder();

    bool active() const { return m_ownLock != nullptr; }
    // This program's own recovery file.
    QString filePath() const;

    // Keeps `sheet` when `unsaved`, otherwise removes the file: nothing is left to lose.
    // Returns at once; the disk is written a moment later.
    void keep(const AnswerSheet& sheet, bool unsaved);
    // Waits until the file is as the last keep() asked.
    void flush();

    // Asks whether the answers an ended program left should come back, if there are any.
    // Restore puts them into `sheet` and returns true; Discard removes them for good. A file
    // that is no valid answer file, or holds no answer, goes without a question.
    bool offerLeftAnswers(AnswerSheet& sheet, QWidget* parent);

private:
    struct Left;
    std::optional<Left> takeLeftFile();

    QString m_folder;
    int m_slot = 0;
    std::unique_ptr<QLockFile> m_ownLock;
    std::unique_ptr<RecoveryWriter> m_writer;
    std::string m_lastKept; // empty: the file is removed
};

// How many of a sheet's items have an answer.
int answeredCount(const AnswerSheet& sheet);

} // namespace qeva
