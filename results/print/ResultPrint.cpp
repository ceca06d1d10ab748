#include "results/print/ResultPrint.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/kit/ClosingWindow.h"

namespace qeva::printing {

namespace {

constexpr double MarginMm = 15;

bool printOn(QPrinter& printer, QSize size, const Drawing& draw, int resolution) {
    // Set before begin(), because the viewport read below is measured in these dots.
    printer.setResolution(resolution);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Within the margins, across their width and from the top, as a page is read.
    const QRect page = painter.viewport();
    // On a page 4000 dots wide, a 500 by 300 result scales by 8 to a height of 2400. For a taller
    // result the rectangle stops at the page height, so the callback has to fit itself into it.
    // The width must not be zero.
    const double scale = double(page.width()) / size.width();
    const int height = std::min(page.height(), int(size.height() * scale));
    draw(painter, QRect(0, 0, page.width(), height));
    return painter.end();
}

// The printer of one dialog. The dialog holds it until its own end, after the call, so it
// is the dialog's child, and its last one: the last to go.
class DialogPrinter : public QObject {
public:
    QPrinter printer{QPrinter::HighResolution};
};

Outcome printWithDialog(QWidget* parent, QSize size, const Drawing& draw, int resolution,
                        QString& target) {
    auto* own = new DialogPrinter;
    QPrinter& printer = own->printer;
    printer.setDocName(QCoreApplication::translate("qeva::ResultExport", "QEVA Results"));
    printer.setCreator(QStringLiteral("QEVA"));
    // Margins that the dialog lets the person change; a PDF printer has none of its own.
    printer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                           QPageLayout::Millimeter);
    auto dialog = openWindow<QPrintDialog>(&printer, parent);
    own->setParent(dialog.get());
    dialog->setObjectName(QStringLiteral("dlgPrint"));
    dialog->setWindowTitle(QCoreApplication::translate("qeva::ResultExport", "Print the results"));
    dialog->setOption(QAbstractPrintDialog::PrintToFile);
    if (dialog->exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    if (printOn(printer, size, draw, resolution))
        return Outcome::Printed;
    target = printer.outputFileName();
    return Outcome::Failed;
}

constexpr Module module{&printOn, &printWithDialog};

} // namespace

} // namespace qeva::printing

// C linkage keeps the name unmangled for the lookup.
extern "C" Q_DECL_EXPORT const qeva::printing::Module* qevaPrintModule() {
    return &qeva::printing::module;
}
