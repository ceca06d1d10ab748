#pragma once

#include <QSize>

#include <functional>

class QPainter;
class QPrinter;
class QRect;
class QString;
class QWidget;

namespace qeva::printing {

// Draws the result into the given rectangle of the painter's device.
using Drawing = std::function<void(QPainter&, const QRect&)>;

enum class Outcome { Printed, Cancelled, Failed };

// Printing lives in a module of its own, opened on the first Print: Qt Print Support is large,
// and loading it at start would cost every start for a command few people use.
struct Module {
    // Prints one page on a printer already set up; false when it cannot be started.
    bool (*printOn)(QPrinter& printer, QSize size, const Drawing& draw, int resolution);
    // Asks for the printer (or file) over `parent`, then prints. On failure `target` holds the
    // file that was printed to, if any.
    Outcome (*printWithDialog)(QWidget* parent, QSize size, const Drawing& draw, int resolution,
                               QString& target);
};

} // namespace qeva::printing

// The module's one entry point, looked up by name.
extern "C" const qeva::printing::Module* qevaPrintModule();
