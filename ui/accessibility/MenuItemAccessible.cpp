/*
 * Presents one menu entry to assistive technology. An entry is an action and not a widget, so its
 * place, visibility and parent are taken from its owner, the menu bar or menu that shows it. Both
 * are held by guarded pointers, and the methods give empty answers once what they need is gone.
 * Requests to press or open pass through pressLater, with mayAct asked at once and again from the
 * event loop; the key bindings are gathered by walking up from the entry through the menus that
 * lead to it.
 */
#include "ui/accessibility/MenuItemAccessible.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

#include "ui/accessibility/AssistivePress.h"
#include "ui/kit/AccessKeys.h"

namespace qeva {

MenuItemAccessible::MenuItemAccessible(QWidget* owner, QAction* action)
    : m_owner(owner), m_action(action) {}

QWidget* MenuItemAccessible::ownerOf(QAction* action) {
    // An action shown in several places gets the first menu or menu bar in this list as its owner;
    // tool bars and other widgets are passed over.
    for (QObject* o : action->associatedObjects())
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
            return static_cast<QWidget*>(o);
    return nullptr;
}

bool MenuItemAccessible::isValid() const {
    return m_owner && m_action;
}

QObject* MenuItemAccessible::object() const {
    return m_action;
}

QWindow* MenuItemAccessible::window() const {
    if (!m_owner)
        return nullptr;
    // A menu bar inside a window usually has no native window of its own, so the nearest native
    // parent's is used.
    if (QWindow* w = m_owner->windowHandle())
        return w;
    const QWidget* native = m_owner->nativeParentWidget();
    return native ? native->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return m_owner ? QAccessible::queryAccessibleInterface(m_owner) : nullptr;
}

int MenuItemAccessible::childCount() const {
    // A submenu is the one child an entry can have, so the valid index is 0 at most.
    return m_action && m_action->menu() ? 1 : 0;
}

QAccessibleInterface* MenuItemAccessible::child(int index) const {
    if (index != 0 || !m_action || !m_action->menu())
        return nullptr;
    return QAccessible::queryAccessibleInterface(m_action->menu());
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child && m_action && m_action->menu() && child->object() == m_action->menu())
        return 0;
    return -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int, int) const {
    return nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
    if (!m_action)
        return {};
    switch (t) {
    case QAccessible::Name:
        return withoutAccessKeys(m_action->text());
    case QAccessible::Accelerator:
        // A shortcut goes before the access key: "&Open" with Ctrl+O is told as Ctrl+O, and
        // without a shortcut as Alt+O on a menu bar or O in a menu.
        if (!m_action->shortcut().isEmpty())
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return accessKey().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

QRect MenuItemAccessible::rect() const {
    // actionGeometry counts from the owner's corner, while a reader needs screen coordinates: an
    // entry at (40, 0) in a bar whose corner is at (100, 200) on the screen is told at (140, 200).
    // Without an owner the rectangle stays empty.
    QRect r;
    if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
        r = bar->actionGeometry(m_action).translated(bar->mapToGlobal(QPoint(0, 0)));
    else if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
        r = menu->actionGeometry(m_action).translated(menu->mapToGlobal(QPoint(0, 0)));
    return r;
}

QAccessible::Role MenuItemAccessible::role() const {
    return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State s;
    if (!isValid())
        return s;
    // An entry of a closed menu counts as invisible, even though mayAct may still let it run.
    s.invisible = !m_owner->isVisible() || !m_action->isVisible();
    if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
        s.focused = menu->activeAction() == m_action;
    else if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
        s.focused = bar->activeAction() == m_action;
    s.hotTracked = m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking);
    // Separators are told as disabled, in step with actionNames, which offers no action for them.
    s.disabled = m_action->isSeparator() || !m_action->isEnabled();
    s.checkable = m_action->isCheckable();
    s.checked = m_action->isChecked();
    s.hasPopup = m_action->menu() != nullptr;
    return s;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
    if (!m_action || m_action->isSeparator() || !m_action->isEnabled())
        return {};
    // The one name offered depends on whether there is a submenu, and doAction accepts a name only
    // under that same condition.
    return {m_action->menu() ? showMenuAction() : pressAction()};
}

// The menu command may run where its window could take a click or a key: the window it hangs
// off is shown, and no modal window blocks it.
bool MenuItemAccessible::mayAct(const QWidget* owner, const QAction* action) {
    if (!owner || !action || !action->isEnabled() || !action->isVisible())
        return false;
    // The menu itself may be closed when the request comes, so visibility is asked of what it
    // hangs off: from a submenu up through its parent menu to the menu bar, for instance. A menu
    // without a parent widget is its own host and must be open.
    const QWidget* host = owner;
    while (qobject_cast<const QMenu*>(host) && host->parentWidget())
        host = host->parentWidget();
    return host->isVisible() && !isBlockedByModal(owner);
}

void MenuItemAccessible::doAction(const QString& name) {
    // The queued calls hold these guarded copies and not `this`, since the interface may be
    // deleted before the event loop gets to them.
    const QPointer<QAction> action = m_action;
    const QPointer<QWidget> owner = m_owner;
    const auto allowed = [action, owner] { return mayAct(owner, action); };
    if (name == pressAction() && m_action && !m_action->menu()) {
        // Closing one pop-up makes the one beneath it active, so the loop works down the open
        // menus. It stops at a pop-up that refuses to close, which would otherwise be returned
        // again without end.
        pressLater(m_action, allowed, [action] {
            // Chosen with the mouse, an entry closes its open menus before its command runs.
            while (QWidget* popup = QApplication::activePopupWidget())
                if (!popup->close())
                    break;
            action->activate(QAction::Trigger);
        });
    } else if (name == showMenuAction() && m_action && m_action->menu()) {
        // The submenu is read again when the call runs, as it may have changed since the request.
        // One that is already open is hidden, so the same action opens and closes it; otherwise
        // the entry is made the active one of its bar or menu.
        pressLater(m_action, allowed, [action, owner] {
            QMenu* menu = action->menu();
            if (menu && menu->isVisible())
                menu->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner.data()))
                bar->setActiveAction(action);
            else if (auto* parentMenu = qobject_cast<QMenu*>(owner.data()))
                parentMenu->setActiveAction(action);
        });
    }
}

// The key that chooses the entry where it is shown: Alt with the letter on the menu bar, the
// letter alone in an open menu.
QKeySequence MenuItemAccessible::accessKey() const {
    const QKeySequence withAlt = QKeySequence::mnemonic(m_action ? m_action->text() : QString());
    // The empty case must leave here, because the line below reads the first key. In a menu, Alt+O
    // becomes plain O.
    if (withAlt.isEmpty() || qobject_cast<QMenuBar*>(m_owner.data()))
        return withAlt;
    return QKeySequence(withAlt[0].key());
}

namespace {
// A key as the accessibility bus writes key bindings ("<Control>o").
QString busKey(const QKeySequence& key) {
    if (key.isEmpty())
        return {};
    // Only the first key press of a sequence is written: Ctrl+K, Ctrl+C gives "<Control>k".
    const QKeyCombination k = key[0];
    QString text;
    if (k.keyboardModifiers() & Qt::ControlModifier)
        text += QLatin1String("<Control>");
    if (k.keyboardModifiers() & Qt::AltModifier)
        text += QLatin1String("<Alt>");
    if (k.keyboardModifiers() & Qt::ShiftModifier)
        text += QLatin1String("<Shift>");
    // The key is written without its modifiers, which are already in the text, and in lower case:
    // Ctrl+Shift+S gives "<Control><Shift>s".
    return text + QKeySequence(k.key()).toString(QKeySequence::PortableText).toLower();
}
} // namespace

// The binding as the accessibility bus has it, "access key;keys from the window;shortcut":
// a screen reader speaks the shortcut of an entry from its third part.
QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const {
    if (!m_action)
        return {};
    // Built from the entry outwards, hence the prepending. For "&Open" with Ctrl+O in the "&File"
    // menu of a menu bar, the loop puts "<Alt>f" in the path and stops at the bar; the entry adds
    // "o", and the answer is "o;<Alt>f:o;<Control>o".
    QStringList path;
    for (auto* menu = qobject_cast<QMenu*>(m_owner.data()); menu;) {
        QAction* opener = menu->menuAction();
        path.prepend(busKey(QKeySequence::mnemonic(opener->text())));
        QWidget* above = ownerOf(opener);
        // A menu bar ends the walk, and so does a menu whose own action is shown nowhere, for
        // which ownerOf gives nullptr.
        if (!qobject_cast<QMenu*>(above))
            break;
        menu = static_cast<QMenu*>(above);
    }
    const QString key = busKey(accessKey());
    path.append(key);
    // Steps without an access key would leave stray colons in the path. The two semicolons are
    // written even when a part is empty, so that the shortcut stays third.
    path.removeAll(QString());
    return {key + QLatin1Char(';') + path.join(QLatin1Char(':')) + QLatin1Char(';') +
            busKey(m_action->shortcut())};
}

} // namespace qeva
