#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace qeva {

// The kit's own accessible interfaces, in front of Qt's, for dialog windows, message boxes' words,
// push and picture buttons and menu entries; installed at start-up with the windows' own
// (app/Startup.cpp).
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

// From now on a reader is told that the program's windows have changed whenever one of them is
// destroyed: Qt tells it of a closed dialog, if at all, as a child of the window beneath, and a
// reader that lists the program's windows (Orca 48 does at every key) would go on asking after
// the dead one. Once is enough.
void tellOfDestroyedWindows();

} // namespace qeva
