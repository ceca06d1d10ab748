/*
 * Builds the message box about left answers and turns the button pressed into a Choice. The
 * constructor words the question from the sheet and the start file; ask() then runs the box and
 * reads the result. A restore is reported twice: first by restoreChosen, on which the
 * questionnaire window loads the answers, then by ask()'s return value, after the box has closed.
 */
#include "questionnaire/LeftAnswersOffer.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "assets/Pictures.h"
#include "questionnaire/Recovery.h"
#include "ui/kit/QuestionKeys.h"

namespace qeva {

LeftAnswersOffer::LeftAnswersOffer(const AnswerSheet& left, const QString& startFile,
                                   QWidget* parent)
    : QMessageBox(QMessageBox::Question, tr("QEVA"), QString(), QMessageBox::NoButton, parent) {
    setObjectName(QStringLiteral("msgRecoverAnswers"));
    setWindowIcon(appIcon());
    // With 12 answers and current 13 this reads "12 of 70 questions answered, at question 13".
    QString text = tr("QEVA ended last time before some answers were saved: %1 of 70 questions "
                      "answered, at question %2.")
                       .arg(answeredCount(left))
                       .arg(left.current);
    text += QStringLiteral("\n\n");
    if (startFile.isEmpty())
        text += tr("Restore these answers? Later keeps them for the next start; Discard removes "
                   "them for good.");
    else
        text += tr("Restore these answers instead of opening \"%1\"? Later keeps them for the "
                   "next start and Discard removes them for good; either way that file then "
                   "opens.")
                    .arg(QDir::toNativeSeparators(QFileInfo(startFile).absoluteFilePath()));
    setText(text);

    // Restore and Discard are kept as members because ask() compares them with the clicked button.
    m_restore = addButton(tr("&Restore"), QMessageBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("cmdRestore"));
    QPushButton* later = addButton(tr("&Later"), QMessageBox::RejectRole);
    later->setObjectName(QStringLiteral("cmdLater"));
    m_discard = addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    m_discard->setObjectName(QStringLiteral("cmdDiscard"));
    setDefaultButton(m_restore);
    // Escape and the window's close button: nothing is decided, nothing is lost.
    setEscapeButton(later);
    giveAccessKeys(*this, {m_discard});
    // Qt tells of the click before it hides the box.
    connect(this, &QMessageBox::buttonClicked, this, [this](QAbstractButton* button) {
        if (button == m_restore)
            emit restoreChosen();
    });
}

LeftAnswersOffer::Choice LeftAnswersOffer::ask() {
    // For buttons added by addButton, exec() returns an opaque value, so clickedButton() decides.
    exec();
    if (clickedButton() == m_restore)
        return Choice::Restore;
    // Whatever is not plainly Restore or Discard counts as Later, the choice that removes nothing.
    return clickedButton() == m_discard ? Choice::Discard : Choice::Later;
}

} // namespace qeva
