#pragma once

#include <QStringList>

namespace qeva {

// The names of the interfaces that the Wayland compositor advertises to its clients, read on
// a connection of the program's own (Qt 6.4 offers no public way to its own connection; Qt 6.5
// does, by QNativeInterface::QWaylandApplication, and this goes once 6.5 is the oldest Qt
// supported: docs/workarounds.md); empty where no compositor answers.
QStringList compositorGlobals();

} // namespace qeva
