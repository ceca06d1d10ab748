#include "questionnaire/Question.h"

#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

#include "questionnaire/AnswerFileIO.h"
#include "questionnaire/LeftAnswersOffer.h"
#include "questionnaire/Recovery.h"
#include "ui/files/FileChooser.h"
#include "ui/kit/ClosingWindow.h"
#include "ui/kit/QuestionKeys.h"
#include "ui/kit/Warning.h"
#include "ui/language/ByteNames.h"

// The questionnaire's answer-file commands, and the keeping of answers no file holds yet.
namespace qeva {

// Answers that were never saved are not thrown away without a word: the user may save them
// first, discard them, or go back.
bool Question::mayDiscardAnswers() {
    if (m_record.Answers == m_keptAnswers)
        return true;
    auto box = openWindow<QMessageBox>(
        QMessageBox::Question, tr("QEVA"),
        tr("Some answers have not been saved. Save them before they are lost?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box->setObjectName(QStringLiteral("msgUnsavedAnswers"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    giveAccessKeys(*box, {box->button(QMessageBox::Discard)});
    switch (box->exec()) {
    case QMessageBox::Save:
        return saveChosenFile();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool Question::saveChosenFile() {
    // The file the sheet came from or went to last, never one that an Open is about to read;
    // saving onto it again asks nothing, replacing any other file asks first.
    const QString path = m_getFile->choose(tr("Choose a save file"), QFileDialog::AcceptSave,
                                           m_sheetFile, m_sheetFile);
    if (path.isEmpty())
        return false;
    if (m_recovery && m_recovery->ownsPath(path)) {
        showWarning(this, "msgSaveRefused", tr("QEVA: Save"),
                    tr("\"%1\" lies in the folder where QEVA keeps unsaved answers for itself, "
                       "under a name QEVA would take for its own and remove.\n\nChoose another "
                       "name or folder. No file was changed.")
                        .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (!saveAnswerFile(m_record, path, this))
        return false;
    m_getFile->used(path);
    m_keptAnswers = m_record.Answers;
    m_sheetFile = path;
    return true;
}

void Question::saveSheet() {
    m_record.InputReady = FlagFalse;
    saveChosenFile();
    DrawQuestion();
}

void Question::openSheet() {
    m_record.InputReady = FlagFalse;
    const QString path = m_getFile->choose(tr("Choose an file to open"), QFileDialog::AcceptOpen);
    if (!path.isEmpty() && openChosenFile(path))
        m_getFile->used(path);
    DrawQuestion();
}

void Question::openOnShow(const QString& path) {
    m_startFile = path;
}

void Question::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Queued, so that the offer of answers a crashed program left, or a refusal of the start
    // file, comes up over the window rather than before it.
    if (!m_startFile.isEmpty() || m_offerLeft)
        QTimer::singleShot(0, this, &Question::takeUpStart);
}

void Question::takeUpStart() {
    const QString path = std::exchange(m_startFile, QString());
    const bool offer = std::exchange(m_offerLeft, false);
    if (path.isEmpty() && !offer)
        return;
    m_record.InputReady = FlagFalse;
    // Left answers first: a file opened over them would hide them until the next start.
    const bool restored = offer && offerLeftAnswers(path);
    if (!restored && !path.isEmpty())
        openChosenFile(path);
    DrawQuestion();
}

bool Question::openChosenFile(const QString& path) {
    // Asked only once the file has passed, so a refused file costs no question; what is
    // loaded is read after the question, which may have saved over this very file.
    if (!openAnswerFile(m_record, path, this, [this] { return mayDiscardAnswers(); }))
        return false;
    m_keptAnswers = m_record.Answers;
    m_sheetFile = QFileInfo(path).absoluteFilePath(); // a start file may be relative
    // A start file's name that is not UTF-8 cannot be written by that name: Save asks for one.
    if (!isPlainText(path))
        m_sheetFile.clear();
    if (m_recovery && m_recovery->ownsPath(path)) {
        // A recovery file is removed as soon as nothing is left to lose, so it keeps
        // nothing safe: what it held is unsaved, as restored answers are.
        m_keptAnswers = {};
        m_sheetFile.clear();
    }
    return true;
}

void Question::keepForRecovery(const QString& folder, bool offerLeft) {
    delete m_recovery;
    m_recovery = new Recovery(folder, this);
    // Queued: the warning comes once the command that kept the answers is done.
    connect(m_recovery, &Recovery::keepingFailed, this, &Question::tellAnswersNotKept,
            Qt::QueuedConnection);
    m_offerLeft = offerLeft;
    noteForRecovery(m_record.Answers != m_keptAnswers);
}

void Question::noteForRecovery(bool leftToLose) {
    if (m_recovery)
        m_recovery->keep({m_record.CurrentQuestion, m_record.Answers}, leftToLose);
}

bool Question::offerLeftAnswers(const QString& startFile) {
    const std::optional<AnswerSheet> left =
        m_recovery ? m_recovery->takeLeftAnswers() : std::nullopt;
    if (!left)
        return false;
    auto offer = openWindow<LeftAnswersOffer>(*left, startFile, this);
    // Restored while the offer is still up: as it goes, the window gets the keyboard back
    // showing the restored item, and a screen reader hears that one, not the item before.
    connect(offer.get(), &LeftAnswersOffer::restoreChosen, this, [this] {
        // Restored answers stay unsaved: they differ from the kept ones, so Exit asks.
        const AnswerSheet sheet = m_recovery->restoreLeft();
        m_record.CurrentQuestion = sheet.current;
        m_record.Answers = sheet.answers;
        DrawQuestion();
    });
    switch (offer->ask()) {
    case LeftAnswersOffer::Choice::Restore:
        return true;
    case LeftAnswersOffer::Choice::Discard:
        m_recovery->discardLeft();
        return false;
    case LeftAnswersOffer::Choice::Later:
        break;
    }
    m_recovery->leaveLeftForLater();
    return false;
}

void Question::tellAnswersNotKept(const QString& reason) {
    // Once: a person who has been told goes on answering, and saves.
    if (std::exchange(m_toldNotKept, true))
        return;
    showWarning(this, "msgAnswersNotKept", tr("QEVA"),
                tr("QEVA cannot keep a copy of your unsaved answers in case it ends "
                   "unexpectedly: %1.\n\nAnswering goes on as before; save your answers to "
                   "keep them.")
                    .arg(reason));
}

} // namespace qeva
