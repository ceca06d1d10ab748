#pragma once

namespace qeva {

// Puts the program's own accessible interfaces in front of Qt's for dialog windows, push
// buttons and menu entries. Safe to call any number of times.
void installAccessibleInterfaces();

} // namespace qeva
