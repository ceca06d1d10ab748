#include "results/ResultExport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageWriter>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "results/EndScreen.h"
#include "ui/FileChooser.h"
#include "ui/SafeWrite.h"
#include "ui/Warning.h"

namespace qeva {

namespace {

constexpr double TwipsPerPoint = 20;
constexpr double PrintMarginMm = 15;

QString filterOf(ResultExport::Format format) {
    return format == ResultExport::Format::Pdf ? "PDF document (*.pdf)" : "PNG picture (*.png)";
}

} // namespace

ResultExport::ResultExport(EndScreen* window) : QObject(window), m_window(window) {
    struct Item {
        QAction** action;
        const char* name;
        const char* text;
        QKeySequence shortcut;
        void (ResultExport::*command)();
    };
    const Item items[] = {
        {&m_copy, "mniResultsCopy", "&Copy", QKeySequence::Copy, &ResultExport::copyToClipboard},
        // Ctrl+S as everywhere in the program, rather than the desktop's Save As keys.
        {&m_saveAs, "mniResultsSaveAs", "Save &As\u2026", QKeySequence(Qt::CTRL | Qt::Key_S),
         &ResultExport::saveAs},
        {&m_print, "mniResultsPrint", "&Print\u2026", QKeySequence::Print, &ResultExport::print},
    };
    for (const Item& i : items) {
        auto* action = new QAction(i.text, window);
        action->setObjectName(i.name);
        action->setShortcut(i.shortcut);
        // The window's own keys: shortcuts of a window behind it must not answer.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, i.command);
        window->addAction(action);
        *i.action = action;
    }
    // The same Qt dialog as the answer files', with a folder of its own kept between runs.
    m_chooser = new FileChooser(window, QStringLiteral("GetResultFile"), QStringLiteral("results"));
    m_chooser->setTypes({{filterOf(Format::Png), QStringLiteral("png")},
                         {filterOf(Format::Pdf), QStringLiteral("pdf")}});
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this, &ResultExport::showMenu);
}

void ResultExport::showMenu(const QPoint& position) {
    QMenu menu(m_window);
    menu.setObjectName(QStringLiteral("mnuResults"));
    menu.setAccessibleName(QStringLiteral("Results"));
    menu.addActions({m_copy, m_saveAs, m_print});
    menu.exec(m_window->mapToGlobal(position));
}

QRegion ResultExport::keptRegion() const {
    // The result without the OK button: on paper or in a picture it only shows which control
    // had the keyboard.
    QRegion region(m_window->rect());
    if (const auto* ok = m_window->findChild<QWidget*>(QStringLiteral("cmdEXIT")))
        region -= ok->geometry();
    return region;
}

QImage ResultExport::picture() const {
    const qreal ratio = m_window->devicePixelRatioF();
    QImage image(m_window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(m_window->palette().color(QPalette::Window));
    m_window->render(&image, QPoint(), keptRegion(),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

int ResultExport::drawingResolution() {
    return QPicture().logicalDpiY();
}

void ResultExport::draw(QPainter& painter, const QRect& target) const {
    // Widgets paint a printer only through a picture of pixels; recorded first, the drawing
    // reaches every device as lines, fills and text. Its text keeps its size in points, so
    // the device must count in the drawing's resolution for text and lines to agree.
    QPicture drawing;
    {
        QPainter recorder(&drawing);
        m_window->render(&recorder, QPoint(), keptRegion(),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const QSize size = m_window->size();
    const double scale =
        std::min(double(target.width()) / size.width(), double(target.height()) / size.height());
    painter.save();
    painter.translate(target.x() + (target.width() - size.width() * scale) / 2,
                      target.y() + (target.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, drawing);
    painter.restore();
}

void ResultExport::copyToClipboard() {
    auto* data = new QMimeData;
    data->setImageData(picture());
    data->setText(m_window->summary());
    QApplication::clipboard()->setMimeData(data);
}

void ResultExport::saveAs() {
    const QString path =
        m_chooser->choose(QStringLiteral("Save the results"), QFileDialog::AcceptSave,
                          "QEVA results " + m_window->typeCode() + ".png");
    if (path.isEmpty())
        return;
    // The name's own ending counts first; the chosen type decides for any other name.
    Format format = m_chooser->chosenType() == 1 ? Format::Pdf : Format::Png;
    if (path.endsWith(".pdf", Qt::CaseInsensitive))
        format = Format::Pdf;
    else if (path.endsWith(".png", Qt::CaseInsensitive))
        format = Format::Png;
    saveTo(path, format);
}

bool ResultExport::saveTo(const QString& path, Format format) {
    QString reason;
    bool ok = false;
    if (format == Format::Png) {
        // Encoded in memory first: the file then sees one plain write, whose failure it can
        // name, and the encoder never meets a disk error halfway.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QImageWriter writer(&buffer, "png");
        ok = buffer.open(QIODevice::WriteOnly) && writer.write(picture());
        if (!ok)
            reason = writer.errorString();
        else
            ok = writeFileSafely(path, bytes.constData(), bytes.size(), reason);
    } else {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            QPdfWriter pdf(&file);
            pdf.setCreator(QStringLiteral("QEVA"));
            pdf.setTitle(QStringLiteral("QEVA Results"));
            ok = drawPages(pdf) && file.error() == QFileDevice::NoError;
        }
        // The data must be out before commit() renames the file into place.
        ok = ok && file.flush() && file.commit();
        if (!ok) {
            reason = file.errorString().isEmpty() ? QString("Unknown error.") : file.errorString();
            file.cancelWriting();
        }
    }
    if (ok)
        return true;
    showWarning(m_window, "msgSaveFailed", QStringLiteral("QEVA: Save"),
                QString("The results could not be saved to \"%1\":\n%2\n\nNo file was changed.")
                    .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

// One page the size of the window as designed: its twips are exactly twentieths of a point.
bool ResultExport::drawPages(QPagedPaintDevice& device) const {
    const QSizeF points(m_window->width() * 15 / TwipsPerPoint,
                        m_window->height() * 15 / TwipsPerPoint);
    device.setPageSize(QPageSize(points, QPageSize::Point, {}, QPageSize::ExactMatch));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (auto* pdf = dynamic_cast<QPdfWriter*>(&device))
        pdf->setResolution(drawingResolution());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    draw(painter, QRect(QPoint(0, 0), QSize(device.width(), device.height())));
    return painter.end();
}

void ResultExport::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("QEVA Results");
    printer.setCreator("QEVA");
    // Within the page's margins, which the dialog lets the person change; a PDF printer has
    // none of its own.
    printer.setPageMargins(QMarginsF(PrintMarginMm, PrintMarginMm, PrintMarginMm, PrintMarginMm),
                           QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, m_window);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setWindowTitle(QStringLiteral("Print the results"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printOn(printer))
        showWarning(
            m_window, "msgPrintFailed", QStringLiteral("QEVA: Print"),
            QString("The results could not be printed%1.")
                .arg(printer.outputFileName().isEmpty()
                         ? QString()
                         : " to \"" + QDir::toNativeSeparators(printer.outputFileName()) + "\""));
}

bool ResultExport::printOn(QPrinter& printer) const {
    printer.setResolution(drawingResolution());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Within the margins, across their width and from the top, as a page is read.
    const QRect page = painter.viewport();
    const double scale = double(page.width()) / m_window->width();
    const int height = std::min(page.height(), int(m_window->height() * scale));
    draw(painter, QRect(0, 0, page.width(), height));
    return painter.end();
}

} // namespace qeva
