#pragma once

namespace qeva {

// Newer Qt (6.5 on) switches the character type to UTF-8 when the locale's is another, and
// says so on stderr. Where the person's locale asks for UTF-8 but is not installed, or names
// no locale at all (unset, C, POSIX), that switch is just what was asked for and the notice is
// noise in their terminal: from now on it is left out. A locale installed with another
// character set keeps the notice, as does a switch that failed.
void leaveOutNeedlessLocaleNotice();

} // namespace qeva
