#pragma once

#include <functional>

#include "core/SharedRecord.h"

class QString;
class QWidget;

namespace qeva {


// Stores CurrentQuestion and the 70 answers at `path`, replacing any file there. The old file
// is replaced only once the new one is complete; on any failure a warning over `parent` names
// the file and the reason, and false is returned.
bool saveAnswerFile(const SharedRecord& record, const QString& path, QWidget* parent);

// Loads CurrentQuestion and the 70 answers from `path`. The whole file is checked first: a
// file that cannot be read or is not a valid answer file is refused with a warning over
// `parent` naming the file and the first line at fault, and the record stays as it was.
// `mayReplace`, if given, is asked once the file has passed; when it says no, the record stays
// as it was too. When it says yes the file is read and checked again, so the record takes what
// the file holds after the question (which may have saved the old answers to it).
bool openAnswerFile(SharedRecord& record, const QString& path, QWidget* parent,
                    const std::function<bool()>& mayReplace = {});

} // namespace qeva
