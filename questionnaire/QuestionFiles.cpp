#include "questionnaire/Question.h"

#include <utility>

#include <QFileInfo>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

#include "questionnaire/AnswerFileIO.h"
#include "questionnaire/FileChooser.h"
#include "questionnaire/Recovery.h"

// The questionnaire's answer-file commands, and the keeping of answers no file holds yet.
namespace qeva {

// Answers that were never saved are not thrown away without a word: the user may save them
// first, discard them, or go back.
bool Question::mayDiscardAnswers() {
    if (m_record.Answers == m_keptAnswers)
        return true;
    QMessageBox box(QMessageBox::Question, tr("QEVA"),
                    tr("Some answers have not been saved. Save them before they are lost?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("msgUnsavedAnswers"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return saveChosenFile();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool Question::saveChosenFile() {
    // The file the sheet came from or went to last, never one that an Open is about to read.
    const QString path =
        m_getFile->choose(tr("Choose a save file"), QFileDialog::AcceptSave, m_sheetFile);
    if (path.isEmpty() || !saveAnswerFile(m_record, path, this))
        return false;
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
    if (!path.isEmpty())
        openChosenFile(path);
    DrawQuestion();
}

void Question::openOnShow(const QString& path) {
    m_startFile = path;
}

void Question::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Queued, so that a refusal, or the offer of answers a crashed program left, comes up over
    // the window rather than before it. Main asks for one or the other, never both.
    if (!m_startFile.isEmpty())
        QTimer::singleShot(0, this, &Question::openStartFile);
    if (std::exchange(m_offerLeft, false))
        QTimer::singleShot(0, this, &Question::offerLeftAnswers);
}

void Question::openStartFile() {
    const QString path = std::exchange(m_startFile, QString());
    if (path.isEmpty())
        return;
    m_record.InputReady = FlagFalse;
    openChosenFile(path);
    DrawQuestion();
}

void Question::openChosenFile(const QString& path) {
    // Asked only once the file has passed, so a refused file costs no question; what is
    // loaded is read after the question, which may have saved over this very file.
    if (openAnswerFile(m_record, path, this, [this] { return mayDiscardAnswers(); })) {
        m_keptAnswers = m_record.Answers;
        m_sheetFile = QFileInfo(path).absoluteFilePath(); // a start file may be relative
    }
}

void Question::keepForRecovery(const QString& folder, bool offerLeft) {
    delete m_recovery;
    m_recovery = new Recovery(folder, this);
    m_offerLeft = offerLeft;
    noteForRecovery(m_record.Answers != m_keptAnswers);
}

void Question::noteForRecovery(bool leftToLose) {
    if (m_recovery)
        m_recovery->keep({m_record.CurrentQuestion, m_record.Answers}, leftToLose);
}

void Question::offerLeftAnswers() {
    m_record.InputReady = FlagFalse;
    AnswerSheet left;
    // Restored answers stay unsaved: they differ from the kept ones, so Exit asks.
    if (m_recovery && m_recovery->offerLeftAnswers(left, this)) {
        m_record.CurrentQuestion = left.current;
        m_record.Answers = left.answers;
    }
    DrawQuestion();
}

} // namespace qeva
