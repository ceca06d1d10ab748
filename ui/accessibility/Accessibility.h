#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace qeva {

// The kit's own accessible interfaces, in front of Qt's, for dialog windows, message boxes' words,
// push and picture buttons, menu entries and spoken notices; installed at start-up with the
// windows' own (app/Startup.cpp).
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

} // namespace qeva
