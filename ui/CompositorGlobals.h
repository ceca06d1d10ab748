#pragma once

#include <QStringList>

namespace qeva {

// The names of the interfaces that the Wayland compositor advertises to its clients, read on
// a connection of the program's own (Qt 6.4 offers no public way to its own connection); empty
// where no compositor answers.
QStringList compositorGlobals();

} // namespace qeva
