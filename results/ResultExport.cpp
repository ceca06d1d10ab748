#include "results/ResultExport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageWriter>
#include <QLibrary>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPixmap>
#include <QTimer>

#include <functional>
#include <utility>

#include "results/EndScreen.h"
#include "results/print/ResultPrint.h"
#include "ui/accessibility/SpokenNotice.h"
#include "ui/files/FileChooser.h"
#include "ui/files/SafeWrite.h"
#include "ui/kit/Warning.h"
#include "ui/kit/WindowStyle.h"

namespace qeva {

namespace {

constexpr double TwipsPerPoint = 20;

// The printing module, opened on first use; null when it cannot be.
const printing::Module* printModule(QString* error = nullptr) {
    static QString failure;
    static const printing::Module* const module = [] {
        using Entry = const printing::Module* (*)();
        // Beside the program as installed (and as built), or else wherever the loader finds
        // it, which includes a copy already loaded.
        const QStringList places{QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/" QEVA_PRINT_MODULE),
                                 QStringLiteral("qeva_print")};
        for (const QString& place : places) {
            QLibrary library(place);
            if (auto entry = reinterpret_cast<Entry>(library.resolve("qevaPrintModule")))
                return entry();
            failure = library.errorString();
        }
        return static_cast<const printing::Module*>(nullptr);
    }();
    if (error)
        *error = failure;
    return module;
}

QString filterOf(ResultExport::Format format) {
    return format == ResultExport::Format::Pdf ? ResultExport::tr("PDF document (*.pdf)")
                                               : ResultExport::tr("PNG picture (*.png)");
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
        {&m_copy, "mniResultsCopy", QT_TR_NOOP("&Copy"), QKeySequence::Copy,
         &ResultExport::copyToClipboard},
        // Ctrl+S as everywhere in the program, rather than the desktop's Save As keys.
        {&m_saveAs, "mniResultsSaveAs", QT_TR_NOOP("Save &As\u2026"),
         QKeySequence(Qt::CTRL | Qt::Key_S), &ResultExport::saveAs},
        {&m_print, "mniResultsPrint", QT_TR_NOOP("&Print\u2026"), QKeySequence::Print,
         &ResultExport::print},
    };
    for (const Item& i : items) {
        auto* action = new QAction(tr(i.text), window);
        action->setObjectName(QString::fromLatin1(i.name));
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
    m_notice = new SpokenNotice(window);
    // One menu for the window's life: a reader still asks after the entry it was on once the
    // menu has closed.
    m_menu = new QMenu(window);
    m_menu->setObjectName(QStringLiteral("mnuResults"));
    m_menu->setAccessibleName(tr("Results"));
    m_menu->addActions({m_copy, m_saveAs, m_print});
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this, &ResultExport::showMenu);
}

void ResultExport::showMenu(QPoint position) {
    // Opened by a key, on its first entry, as a menu bar's menu: a menu with nothing active
    // opens unheard by a screen reader.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        QTimer::singleShot(0, m_menu, [this] { m_menu->setActiveAction(m_copy); });
    if (m_menu->exec(m_window->mapToGlobal(position)))
        return;
    // Closed unused: Qt gives the keyboard back without a word, and a reader would be left
    // on the closed menu.
    if (QWidget* focused = m_window->focusWidget(); focused && m_window->isActiveWindow()) {
        QAccessibleEvent back(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&back);
    }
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

void ResultExport::draw(QPainter& painter, QRect target) const {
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
    confirm(tr("The results were copied."));
}

void ResultExport::confirm(const QString& done) {
    // Said without a window of its own, once the window is back: a reader reads a window anew
    // as it becomes active, which would cut a notice said while a file dialog was closing.
    if (m_window->isActiveWindow()) {
        m_notice->say(done);
        return;
    }
    m_pending = done;
    m_window->installEventFilter(this);
}

bool ResultExport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::WindowActivate && !m_pending.isEmpty()) {
        m_window->removeEventFilter(this);
        // After Qt has told the reader of the window and its focus.
        QTimer::singleShot(0, this, [this] { m_notice->say(std::exchange(m_pending, {})); });
    }
    return QObject::eventFilter(watched, event);
}

void ResultExport::saveAs() {
    const QString path =
        m_chooser->choose(tr("Save the results"), QFileDialog::AcceptSave,
                          tr("QEVA results %1").arg(m_window->typeCode()) + QStringLiteral(".png"));
    if (path.isEmpty())
        return;
    // The name's own ending counts first; the chosen type decides for any other name.
    Format format = m_chooser->chosenType() == 1 ? Format::Pdf : Format::Png;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        format = Format::Pdf;
    else if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        format = Format::Png;
    if (!saveTo(path, format))
        return;
    m_chooser->used(path);
    confirm(tr("The results were saved to \"%1\".").arg(QDir::toNativeSeparators(path)));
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
        ok = writeFileSafely(
            path,
            [this](QIODevice& file) {
                QPdfWriter pdf(&file);
                pdf.setCreator(QStringLiteral("QEVA"));
                pdf.setTitle(tr("QEVA Results"));
                return drawPages(pdf);
            },
            reason);
    }
    if (ok)
        return true;
    showWarning(m_window, "msgSaveFailed", tr("QEVA: Save"),
                tr("The results could not be saved to \"%1\":\n%2\n\nNo file was changed.")
                    .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

// One page the size of the window as designed: its twips are exactly twentieths of a point.
// The PDF counts in the drawing's resolution, so that its text and lines agree.
bool ResultExport::drawPages(QPdfWriter& pdf) const {
    const QSizeF points(m_window->width() * double(style::TwipsPerPixel) / TwipsPerPoint,
                        m_window->height() * double(style::TwipsPerPixel) / TwipsPerPoint);
    pdf.setPageSize(QPageSize(points, QPageSize::Point, {}, QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(drawingResolution());
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    draw(painter, QRect(QPoint(0, 0), QSize(pdf.width(), pdf.height())));
    return painter.end();
}

void ResultExport::print() {
    QString reason;
    const printing::Module* module = printModule(&reason);
    if (!module) {
        showWarning(m_window, "msgPrintFailed", tr("QEVA: Print"),
                    tr("Printing is not available:\n%1").arg(reason));
        return;
    }
    QString file;
    const auto drawing = std::bind_front(&ResultExport::draw, this);
    if (module->printWithDialog(m_window, m_window->size(), drawing, drawingResolution(), file) !=
        printing::Outcome::Failed)
        return;
    showWarning(m_window, "msgPrintFailed", tr("QEVA: Print"),
                file.isEmpty() ? tr("The results could not be printed.")
                               : tr("The results could not be printed to \"%1\".")
                                     .arg(QDir::toNativeSeparators(file)));
}

bool ResultExport::printOn(QPrinter& printer) const {
    const printing::Module* module = printModule();
    const auto drawing = std::bind_front(&ResultExport::draw, this);
    return module && module->printOn(printer, m_window->size(), drawing, drawingResolution());
}

} // namespace qeva
