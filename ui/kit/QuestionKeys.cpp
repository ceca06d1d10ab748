/*
 * Puts translated texts with access keys on a message box's standard buttons, and can keep chosen
 * buttons from being pressed by their bare letter. giveAccessKeys() sets the texts first, from
 * which the buttons take their shortcuts; an AltOnly filter on the box then compares key presses
 * with those shortcuts before the box handles them.
 */
#include "ui/kit/QuestionKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QList>
#include <QMessageBox>
#include <QPointer>

namespace qeva {

// Gives tr() its translation context without being a QObject.
class StandardButtons {
    Q_DECLARE_TR_FUNCTIONS(qeva::StandardButtons)
public:
    static QString text(QMessageBox::StandardButton button) {
        switch (button) {
        case QMessageBox::Save:
            return tr("&Save");
        case QMessageBox::Discard:
            return tr("&Discard");
        case QMessageBox::Cancel:
            return tr("&Cancel");
        case QMessageBox::Yes:
            return tr("&Yes");
        case QMessageBox::No:
            return tr("&No");
        case QMessageBox::Ok:
            return tr("&OK");
        default:
            return {};
        }
    }
};

namespace {

// Takes the bare letter of the buttons that need Alt before the box presses them.
class AltOnly : public QObject {
public:
    // The box owns the filter, so nobody has to delete it.
    AltOnly(QMessageBox* box, std::initializer_list<QAbstractButton*> buttons) : QObject(box) {
        for (QAbstractButton* button : buttons)
            m_buttons.append(button);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // With Alt held the key goes on to the box, so the access key still works.
        if (key->modifiers() & Qt::AltModifier)
            return false;
        for (const QPointer<QAbstractButton>& button : std::as_const(m_buttons)) {
            const QKeySequence access = button ? button->shortcut() : QKeySequence();
            // "&Discard" gives the shortcut Alt+D, whose key() is D without the modifier, so a
            // bare D or Shift+D matches and stops here.
            if (!access.isEmpty() && key->key() == access[0].key()) {
                event->accept();
                return true;
            }
        }
        return false;
    }

private:
    // A button deleted before the box reads as null here and is passed over.
    QList<QPointer<QAbstractButton>> m_buttons;
};

} // namespace

QString standardButtonText(QMessageBox::StandardButton button) {
    return StandardButtons::text(button);
}

void giveAccessKeys(QMessageBox& box, std::initializer_list<QAbstractButton*> altOnly) {
    for (QAbstractButton* button : box.buttons()) {
        // A button that is not a standard one yields an empty text and keeps its own caption.
        const QString text = standardButtonText(box.standardButton(button));
        if (!text.isEmpty())
            button->setText(text);
    }
    if (altOnly.size() > 0)
        new AltOnly(&box, altOnly);
}

} // namespace qeva
