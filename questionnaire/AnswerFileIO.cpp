#include "AnswerFileIO.h"

namespace qeva {

bool saveAnswerFile(const SharedRecord&, const QString&, QWidget*) {
    return false;
}
bool openAnswerFile(SharedRecord&, const QString&, QWidget*) {
    return false;
}

} // namespace qeva
