#pragma once

#include <QString>

namespace qeva {

// A caption as it is spoken: without the "&" that marks its access key ("&&" is one "&").
QString withoutAccessKeys(const QString& caption);

} // namespace qeva
