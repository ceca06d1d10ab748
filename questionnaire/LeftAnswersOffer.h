#pragma once

#include <QMessageBox>
#include <QString>

#include "core/AnswerFile.h"

namespace qeva {

// The question whether the answers an ended program left should come back: Restore (the
// default, Alt+R), Later (also Escape and the close button: they stay for the next start) or
// Discard (Alt+D only: a stray key never throws them away).
class LeftAnswersOffer : public QMessageBox {
    Q_OBJECT
public:
    enum class Choice { Restore, Later, Discard };

    // `startFile`, when not empty, is the file the program was asked to open, which opens
    // unless the answers are restored.
    LeftAnswersOffer(const AnswerSheet& left, const QString& startFile, QWidget* parent);

    Choice ask();

signals:
    // Restore was chosen; the offer is still up, and leaves the keyboard to its window next.
    void restoreChosen();

private:
    QPushButton* m_restore = nullptr;
    QPushButton* m_discard = nullptr;
};

} // namespace qeva
