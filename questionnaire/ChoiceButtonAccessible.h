#pragma once

#include <QAccessibleWidget>

namespace qeva {

class ChoiceButton;

// Qt would announce a radio button that is not auto-exclusive as a check box; to a screen
// reader the two choices are the radio buttons they look like, each described by the question
// whose answer it is (never labelled by it: Orca 48 keeps a label by the address an object had
// in its memory, and reads it with a later object there). Pressing one records it, as a mouse
// release would, where a release could reach it.
class ChoiceButtonAccessible : public QAccessibleWidget {
public:
    explicit ChoiceButtonAccessible(ChoiceButton* button);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    ChoiceButton* choice() const;
};

} // namespace qeva
