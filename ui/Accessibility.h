#pragma once

namespace qeva {

// Puts the program's own accessible interfaces in front of Qt's for dialog windows, push and
// picture buttons and menu entries. Installed once, at start-up.
void installAccessibleInterfaces();

} // namespace qeva
