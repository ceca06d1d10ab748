#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QKeySequence>
#include <QPointer>

class QAction;
class QWidget;

namespace qeva {

// An entry of a menu bar or a menu as Qt presents one, but whose press or opening through the
// accessibility bus acts only where the mouse could: not in a window that a modal window
// blocks. The request is answered at once, and the command runs from the event loop, so one
// that opens a modal window (a question, a file dialog, the jump box) does not keep the
// answer back until it closes.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QWidget* owner, QAction* action);
    Q_DISABLE_COPY_MOVE(MenuItemAccessible)

    // The menu bar or menu that shows `action`; none when it is shown in neither.
    static QWidget* ownerOf(QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QKeySequence accessKey() const;
    static bool mayAct(const QWidget* owner, const QAction* action);

    QPointer<QWidget> m_owner;
    QPointer<QAction> m_action;
};

} // namespace qeva
