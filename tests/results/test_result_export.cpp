/*
 * Drives the result window's copy, save and print commands and checks what comes out: the
 * clipboard, the PNG and PDF files, the warnings, and what a screen reader is told. Most tests
 * build a Fixture, whose fixed answers give one known result, wait until its window is active, and
 * then send a key, an event or an action. Dialogs block the code that opens them, so the handler
 * that will answer a dialog is set up before the command that opens it. Pictures go through
 * checkBars and checkAgainstScreen, and PDFs through checkPdf, which runs pdftotext and pdfinfo as
 * outside programs. The tests on full or read-only folders need a tmpfs mount and are skipped
 * without one.
 */
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

#include "app/Startup.h"
#include "core/Tally.h"
#include "results/EndScreen.h"
#include "results/ResultExport.h"
#include "results/print/ResultPrint.h"
#include "tests/support/Languages.h"
#include "tests/support/ModalHelper.h"
#include "tests/support/TmpfsMount.h"
#include "ui/kit/WindowStyle.h"

using namespace qeva;
using qeva::test::TmpfsMount;

namespace {

// Pixels are compared with these exact values, so the sample points have to lie well inside a bar,
// away from its edges.
const QColor Green(0, 128, 0);
const QColor White(255, 255, 255);

// Every E/I item the second choice, every S/N item the first, half of the T/F items the
// second and 15 of the 20 J/P items the second: I, S, X and P, with the bars full, full,
// empty and half.
Int16 answerFor(int item) {
    // The remainder tells the scale: 1 is E/I, 2 and 3 are S/N, 4 and 5 are T/F, 6 and 0 are J/P.
    // T/F balances because remainder 4 gives B and remainder 5 gives A.
    switch (item % 7) {
    case 1:
    case 4:
    case 6:
        return AnswerB;
    case 2:
    case 3:
    case 5:
        return AnswerA;
    default:
        // Remainder 0: items 7, 14, 21, 28 and 35 give B and the later multiples of 7 give A. With
        // the ten B of remainder 6 that makes 15 of the 20 J/P items.
        return item <= 35 ? AnswerB : AnswerA;
    }
}

// The clipboard text is compared with this as a whole, so the last line break counts too. The 50
// for perception comes from 15 answers of 20: 5 more than the even 10, out of a possible 10.
// Thinking and feeling are level, hence 0 on both sides and the X in the type.
const char* const Summary =
    "Your QEVA type is : ISXP\n"
    "Strength of each preference, from 0 at the centre line to 100 at the end of a bar:\n"
    "E extroversion 0 - I introversion 100\n"
    "S sensing 100 - N intuition 0\n"
    "T thinking 0 - F feeling 0\n"
    "J judgement 0 - P perception 50\n";

// The result window with its known answers. Members are destroyed in reverse order, so the window
// goes before the record it was built from; keep record declared first.
struct Fixture {
    SharedRecord record;
    std::unique_ptr<EndScreen> window;
    ResultExport* exporter = nullptr;

    // The order matters: the questions are loaded before the answers are written, and the answers
    // are complete before Sweep and the window see the record.
    Fixture() {
        record.CurrentQuestion = 1;
        LoadQuestions(record);
        // Answers are numbered from 1, as answerFor expects; index 0 is left alone.
        for (int i = 1; i <= QuestionCount; ++i)
            record.Answers[i] = answerFor(i);
        Sweep(record);
        window = std::make_unique<EndScreen>(record);
        window->DispResults();
        // Null if the window has no such child. The constructor can't fail a test, so active()
        // reports it.
        exporter = window->findChild<ResultExport*>();
        window->show();
        window->activateWindow();
    }
    // Tests call this before sending keys, because shortcuts only work in an active window. It
    // waits for activation, up to Qt's default time limit, and is false as well when the exporter
    // was not found.
    bool active() const { return QTest::qWaitForWindowActive(window.get()) && exporter; }
    // The middle of a bar, by its design place, in the window's pixels.
    static QPoint inBar(int left, int top, double share) {
        // The share runs from the bar's left end, whichever side of the centre line the bar is on:
        // 0.25 of a right-hand bar is near the centre line, 0.25 of a left-hand one is near the
        // outer end.
        return QPoint(style::px(left) + int(style::px(1335) * share),
                      style::px(top) + style::px(255) / 2 - 2);
    }
};

// The picture's colours where the bars of this result are green and where they are empty.
void checkBars(const QImage& image, double ratio) {
    // Takes a place in the window's own units to the picture's pixels. With a ratio of 2, the
    // point (100, 50) is read at (200, 100).
    const auto at = [&](int left, int top, double share) {
        const QPoint p = Fixture::inBar(left, top, share) * ratio;
        return image.pixelColor(p);
    };
    // A comparison that fails in a helper marks the test as failed but by default leaves only the
    // helper; the calling test goes on with its next line.
    QCOMPARE(at(2760, 1080, 0.5), Green); // introversion, full
    QCOMPARE(at(1200, 1080, 0.5), White);
    QCOMPARE(at(1200, 1440, 0.5), Green); // sensing, full
    QCOMPARE(at(2760, 1440, 0.5), White);
    QCOMPARE(at(1200, 1800, 0.5), White); // balanced
    QCOMPARE(at(2760, 1800, 0.5), White);
    // At strength 50 the bar is green from the centre line to 0.5, so 0.25 falls inside the green
    // and 0.75 beyond it.
    QCOMPARE(at(2760, 2160, 0.25), Green); // perception, the half next to the centre line
    QCOMPARE(at(2760, 2160, 0.75), White);
}

// The picture is the window as the screen shows it, but where the OK button is: the window's
// white, with no trace of the button or of its focus frame.
void checkAgainstScreen(QImage picture, const Fixture& f) {
    const qreal ratio = f.window->devicePixelRatioF();
    // RGB32 has no transparency, so pixel() gives opaque values on both sides, which can be
    // compared with each other and with qRgb().
    QImage screen = f.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // Checked before the loop, which reads both pictures with the same x and y.
    QCOMPARE(picture.size(), screen.size());
    auto* ok = f.window->findChild<QWidget*>("cmdEXIT");
    QVERIFY(ok);
    QTRY_VERIFY(ok->hasFocus()); // with its focus frame on the screen
    // The button's place is in window units and the pictures are in device pixels, so corner and
    // size are both scaled.
    const QRect button(ok->geometry().topLeft() * ratio, ok->geometry().size() * ratio);
    // Counted over the whole picture and compared after the loop, so that a failure tells how many
    // pixels are wrong and not just that one is.
    int differ = 0, inButton = 0, notWhite = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const bool within = button.contains(x, y);
            if (within && picture.pixel(x, y) != qRgb(255, 255, 255))
                ++notWhite;
            if (within && screen.pixel(x, y) != qRgb(255, 255, 255))
                ++inButton;
            if (!within && picture.pixel(x, y) != screen.pixel(x, y))
                ++differ;
        }
    // Outside the button not a single pixel may differ; there is no tolerance.
    QCOMPARE(differ, 0);
    QCOMPARE(notWhite, 0);
    QVERIFY(inButton > 100); // the screen does show the button there
}

// The words of a PDF's one page and the page's size, in points.
struct PdfWords {
    QSizeF page;
    QList<QRectF> words;
};

// Reads the word boxes that pdftotext writes as page and word elements with -bbox; the trailing
// "-" sends them to standard output. If the program can't be started, takes over 20 seconds or
// fails, the result has no words and no page size, so a caller has to check for an empty list
// before it measures.
PdfWords pdfWords(const QString& path) {
    PdfWords found;
    QProcess p;
    p.start("pdftotext", {"-bbox", path, "-"});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return found;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re");
    // Only the first page element is read, which is enough for a document of one page.
    if (const auto m = page.match(html); m.hasMatch())
        found.page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        found.words << QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return found;
}

// A failure comes back as text. It contains none of the expected words, so checkPdf fails on the
// first of them and shows this message as the reason.
QString pdfText(const QString& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return "<pdftotext failed: " + p.errorString() + ">";
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives -1 when pdfinfo fails or prints no page count, which can't be mistaken for a real count.
int pdfPages(const QString& path) {
    QProcess p;
    p.start("pdfinfo", {path});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return -1;
    // The count stands on a line of its own among others; MultilineOption lets ^ match at the
    // start of that line and not only at the start of the output.
    static const QRegularExpression pages("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption);
    const auto m = pages.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Checks that the file is a PDF of one page whose words can be read as text, which a page holding
// only a picture of the window would not pass.
void checkPdf(const QString& path) {
    // Asked first, so that a machine without the tool gets this message and not a list of missing
    // words.
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
             "pdftotext (poppler-utils) is needed to read the PDF");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    const QString text = pdfText(path);
    for (const char* expected :
         {"Your QEVA type is", "ISXP", "extroversion", "introversion", "sensing", "intuition",
          "thinking", "feeling", "judgement", "perception"})
        QVERIFY2(text.contains(QLatin1String(expected)),
                 qPrintable(QString("%1 missing from:\n%2").arg(expected, text)));
    // Matches OK as a word of its own in capitals, so the same letters inside a longer word don't
    // count.
    static const QRegularExpression button("\\bOK\\b");
    QVERIFY2(!text.contains(button), qPrintable(text)); // the OK button is left out
    QCOMPARE(pdfPages(path), 1);
}

// Answers the next file dialog with `path` (and `filter`), or cancels it.
void chooseInFileDialog(const QString& path, const QString& filter = {}) {
    // Path and filter are copied into the handler, because it runs later, when the dialog is open
    // and this function has returned. Call this before the command that opens the dialog.
    test::whenModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Another dialog than expected is closed, so that the test goes on to its checks and does
        // not hang in that dialog.
        if (!dialog) {
            modal->close();
            return;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // As a person picks it, so that the dialog hears of it.
        if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            types && !filter.isEmpty()) {
            // Setting the index from code doesn't send activated or textActivated, which Qt keeps
            // for a choice by the user, so both are sent by hand.
            const int index = types->findText(filter);
            types->setCurrentIndex(index);
            emit types->activated(index);
            emit types->textActivated(filter);
        }
        const QFileInfo chosen(path);
        // The folder is set on the dialog and the name field gets the bare file name, which the
        // dialog looks up in that folder.
        dialog->setDirectory(chosen.absolutePath());
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
            name->setText(chosen.fileName());
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The function
        // is virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the name
    });
}

} // namespace

// QtTest runs these slots in the order they are declared here. A slot ending in _data fills the
// table for the test of the same name, which then runs once for each row.
class ResultExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        prepareApplication();
        // The program opens printing on first use; linked here, it is found already loaded.
        QVERIFY(qevaPrintModule());
    }
    // Runs after each test and each data row, also after a failed one, so that a dialog left open
    // does not reach into the next.
    void cleanup() { test::closeModal(); }

    void contextMenuOffersThreeItems_data();
    void contextMenuOffersThreeItems();
    void copyPutsPictureAndSummary();
    void savesPng_data();
    void savesPng();
    void savesPdfWithText_data();
    void savesPdfWithText();
    void cancelledSaveWritesNothing();
    void failedSaveWarnsAndLeavesNothing_data();
    void failedSaveWarnsAndLeavesNothing();
    void printsToPdfFile();
    void printDialog_data();
    void printDialog();
    void printToUnwritableFolderWarns();
    void printDialogInTheProgramsWords_data();
    void printDialogInTheProgramsWords();
    void windowStillClosesByEscape();
    void readerHearsWhatWasDone_data();
    void readerHearsWhatWasDone();
};

// "EndScreen" stands for the window itself, which a search among its children would not find. The
// others are object names of children, where a right click has to lead to the same menu.
void ResultExportTest::contextMenuOffersThreeItems_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("window") << "EndScreen";
    QTest::newRow("title label") << "lblTitle";
    QTest::newRow("bar") << "guaSguage";
    QTest::newRow("type code") << "lblQEVAType";
    QTest::newRow("OK button") << "cmdEXIT";
}

void ResultExportTest::contextMenuOffersThreeItems() {
    QFETCH(QString, where);
    Fixture f;
    QVERIFY(f.active());
    QWidget* target = where == "EndScreen" ? f.window.get() : f.window->findChild<QWidget*>(where);
    QVERIFY(target);

    QStringList texts, names, keys;
    QString menuName;
    // Queued before the event is sent, so it also runs if the menu keeps control in a loop of its
    // own until it closes. The window as context drops the timer if the window is gone first.
    QTimer::singleShot(0, f.window.get(), [&] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        menuName = menu->objectName();
        // May be null; then names stays empty and its comparison fails, without a crash here.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(menu);
        for (QAction* a : menu->actions()) {
            texts << a->text();
            keys << a->shortcut().toString();
        }
        for (int i = 0; spoken && i < spoken->childCount(); ++i)
            names << spoken->child(i)->text(QAccessible::Name);
        // Everything is read before the menu closes, and the checks outside work on these copies.
        menu->close();
    });
    // A right click, as a mouse gives it, on the place within the window.
    const QPoint place = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, target->mapToGlobal(place));
    QApplication::sendEvent(target, &event);
    // Waits for the handler to have run. If the handler gave up early, the name is still empty and
    // the test fails here.
    QTRY_COMPARE(menuName, QString("mnuResults"));
    QCOMPARE(texts, (QStringList{"&Copy", "Save &As\u2026", "&Print\u2026"}));
    // The spoken names carry no "&", which in the menu's texts only marks the access key.
    QCOMPARE(names, (QStringList{"Copy", "Save As\u2026", "Print\u2026"}));
    QCOMPARE(keys, (QStringList{"Ctrl+C", "Ctrl+S", "Ctrl+P"}));
    QVERIFY(f.window->isVisible());
}

void ResultExportTest::copyPutsPictureAndSummary() {
    Fixture f;
    QVERIFY(f.active());
    // Emptied first, so that a picture left by an earlier test can't pass for this one.
    QApplication::clipboard()->clear();
    QTest::keyClick(f.window.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasImage());
    QCOMPARE(data->text(), QString(Summary));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    const qreal ratio = f.window->devicePixelRatioF();
    // QImage gives its size in device pixels, so the window's size is scaled. At a ratio of 1.0
    // they are equal.
    QCOMPARE(image.size(), f.window->size() * ratio);
    checkBars(image, ratio);
    checkAgainstScreen(image, f);
    QVERIFY(f.window->isVisible());
}

void ResultExportTest::savesPng_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    QTest::newRow("named .png") << "result.png"
                                << ""
                                << "result.png";
    QTest::newRow("ending from the filter") << "result"
                                            << ""
                                            << "result.png";
    // Name and filter disagree on purpose: the file must keep its name, and savesPng also reads it
    // as a PNG, so a PDF written under that name would fail.
    QTest::newRow("the name's ending over the filter") << "result.png"
                                                       << "PDF document (*.pdf)"
                                                       << "result.png";
}

void ResultExportTest::savesPng() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    Fixture f;
    QVERIFY(f.active());
    chooseInFileDialog(dir.filePath(name), filter);
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
    // The folder must hold exactly this one file, so a second file under another ending fails too.
    // There is no wait: the save has to be done when keyClick returns.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{saved});
    QImage image;
    QVERIFY(image.load(dir.filePath(saved), "PNG"));
    const qreal ratio = f.window->devicePixelRatioF();
    QCOMPARE(image.size(), f.window->size() * ratio);
    checkBars(image, ratio);
    checkAgainstScreen(image, f); // a PNG file keeps the pixels, not the ratio
}

void ResultExportTest::savesPdfWithText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    QTest::newRow("named .pdf") << "result.pdf"
                                << ""
                                << "result.pdf";
    // The name has no ending, so the file's ending and its contents both have to follow from the
    // chosen filter.
    QTest::newRow("ending from the filter") << "result"
                                            << "PDF document (*.pdf)"
                                            << "result.pdf";
}

void ResultExportTest::savesPdfWithText() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    Fixture f;
    QVERIFY(f.active());
    chooseInFileDialog(dir.filePath(name), filter);
    QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{saved});
    checkPdf(dir.filePath(saved));
}

void ResultExportTest::cancelledSaveWritesNothing() {
    QTemporaryDir dir;
    // A file written under a relative name would land in the current folder, so that folder is
    // made the one checked below.
    QVERIFY(QDir::setCurrent(dir.path()));
    Fixture f;
    QVERIFY(f.active());
    chooseInFileDialog({});
    f.window->findChild<QAction*>("mniResultsSaveAs")->trigger();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    QVERIFY(f.window->isVisible());
}

// Two causes, a full and a read-only file system, with each of the two formats. The format travels
// as an int and is turned back into the enum at the call.
void ResultExportTest::failedSaveWarnsAndLeavesNothing_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("format");
    QTest::newRow("PNG, full") << false << int(ResultExport::Format::Png);
    QTest::newRow("PDF, full") << false << int(ResultExport::Format::Pdf);
    QTest::newRow("PNG, read-only") << true << int(ResultExport::Format::Png);
    QTest::newRow("PDF, read-only") << true << int(ResultExport::Format::Pdf);
}

void ResultExportTest::failedSaveWarnsAndLeavesNothing() {
    QFETCH(bool, readOnly);
    QFETCH(int, format);
    TmpfsMount mount;
    if (!mount.mounted())
        QSKIP("needs root and a tmpfs mount");
    QVERIFY(readOnly ? mount.remountReadOnly() : mount.fill(300));
    // Listed after the mount was filled or made read-only, so files that were there before the
    // save are on both sides of the last comparison.
    const QStringList before = QDir(mount.dir()).entryList(QDir::Files);

    Fixture f;
    QVERIFY(f.active());
    QString name, text;
    // Set before saveTo, since the warning is shown, and must be closed, before saveTo returns. It
    // only notes what it saw; the checks follow outside.
    test::whenModal([&](QWidget* modal) {
        name = modal->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text = box->text();
        modal->close();
    });
    const QString path = mount.path("result");
    QVERIFY(!f.exporter->saveTo(path, ResultExport::Format(format)));
    QCOMPARE(name, QString("msgSaveFailed"));
    QVERIFY2(text.contains(path) && text.contains("No file was changed."), qPrintable(text));
    static const QRegularExpression readOnlyReason("Read-only file system|not writable");
    static const QRegularExpression fullReason("No space left on device");
    // The message has to give the actual cause, so a full disk reported as read-only fails.
    QVERIFY2(text.contains(readOnly ? readOnlyReason : fullReason), qPrintable(text));
    QCOMPARE(QDir(mount.dir()).entryList(QDir::Files), before); // no part of a file left
}

// Prints on a printer set up in code, without the dialog, so a failure here lies in the printing
// itself. Format and file name are set before printing begins.
void ResultExportTest::printsToPdfFile() {
    QTemporaryDir dir;
    Fixture f;
    QVERIFY(f.active());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    QVERIFY(f.exporter->printOn(printer));
    checkPdf(dir.filePath("printed.pdf"));
}

void ResultExportTest::printDialog_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("print to a file") << true;
    QTest::newRow("cancel") << false;
}

// No printer is set up here: the dialog offers printing to a PDF file, as on such a machine.
void ResultExportTest::printDialog() {
    QFETCH(bool, accept);
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    Fixture f;
    QVERIFY(f.active());
    QString name;
    // Notes the dialog's name even when it is not a print dialog, so the comparison after the key
    // press shows which one came up.
    test::whenModal([&](QWidget* modal) {
        name = modal->objectName();
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        if (!accept) {
            dialog->reject();
            return;
        }
        // This field belongs to Qt's own print dialog and is found by its object name there.
        if (auto* file = dialog->findChild<QLineEdit*>("filename"))
            file->setText(path);
        dialog->accept();
    });
    QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(name, QString("dlgPrint"));
    if (accept) {
        checkPdf(path);
        // Every word lies within margins of 15 mm, and the drawing spans their width: the
        // title's lines start near the left margin and end near the right one.
        const PdfWords words = pdfWords(path);
        QVERIFY(!words.words.isEmpty());
        // 15 mm in points, at 25.4 mm and 72 points to the inch: about 42.5.
        const double margin = 15 / 25.4 * 72;
        // Starts as a null rectangle; uniting that with the first word gives just the word, so the
        // page's corner is not drawn into the box.
        QRectF all;
        for (const QRectF& word : words.words)
            all |= word;
        const QRectF inside(margin, margin, words.page.width() - 2 * margin,
                            words.page.height() - 2 * margin);
        QVERIFY2(inside.contains(all), qPrintable(QString("words at %1,%2 %3x%4 on %5x%6")
                                                      .arg(all.x())
                                                      .arg(all.y())
                                                      .arg(all.width())
                                                      .arg(all.height())
                                                      .arg(words.page.width())
                                                      .arg(words.page.height())));
        // On A4, 595 points wide, the words must start left of about 82.5 and end right of about
        // 512.5, while the check above keeps them between 42.5 and 552.5. A drawing printed too
        // small would pass that check but not this one.
        QVERIFY(all.left() < margin + 40 && all.right() > words.page.width() - margin - 40);
    } else
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    QVERIFY(f.window->isVisible());
}

void ResultExportTest::printToUnwritableFolderWarns() {
    TmpfsMount mount;
    if (!mount.mounted())
        QSKIP("needs root and a tmpfs mount");
    QVERIFY(mount.remountReadOnly());
    const QString path = mount.path("printed.pdf");
    Fixture f;
    QVERIFY(f.active());
    QStringList names;
    QString text;
    test::whenModal([&](QWidget* modal) {
        names << modal->objectName();
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        if (auto* file = dialog->findChild<QLineEdit*>("filename"))
            file->setText(path);
        // Two dialogs come one after the other within the single trigger() below, so the warning's
        // handler is set up from inside the first one, before accept() starts the printing.
        test::whenModal(
            [&](QWidget* warning) {
                names << warning->objectName();
                if (auto* box = qobject_cast<QMessageBox*>(warning))
                    text = box->text();
                warning->close();
            },
            dialog);
        dialog->accept();
    });
    f.window->findChild<QAction*>("mniResultsPrint")->trigger();
    // The order counts as well: first the print dialog, then the warning, and nothing else.
    QCOMPARE(names, (QStringList{"dlgPrint", "msgPrintFailed"}));
    QVERIFY2(text.contains(path), qPrintable(text));
    QVERIFY(!QFile::exists(path));
    QVERIFY(f.window->isVisible());
}

void ResultExportTest::printDialogInTheProgramsWords_data() {
    // Qt's German says "Sie" in the page range's tooltip, its Spanish has none for it nor for
    // the two-sided printing: the dialog speaks as the program does.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("formal");
    QTest::addColumn<QString>("pagesTip");
    QTest::addColumn<QString>("twoSided");
    // The pattern respects case: it finds "Sie", "Ihr" or "Ihren" as whole words, but not "sie" in
    // small letters.
    QTest::newRow("de") << "de"
                        << R"(\b(?:Sie|Ihnen|Ihre?[mnrs]?|Verzeichnis\w*)\b)"
                        << "Gib Seiten oder Bereiche an, durch Kommas getrennt."
                        << "Beidseitiger Druck";
    // The letter pairs in brackets catch each word at the start of a sentence and within one.
    QTest::newRow("es") << "es"
                        << R"(\b(?:[Uu]sted|[Ff]icheros?|[Dd]irectorios?|[Dd]esea|[Ee]lija|)"
                           R"([Ii]ntroduzca|[Ss]eleccione|[Ii]ndique)\b)"
                        << "Indica páginas o intervalos separados por comas."
                        << "Impresión a doble cara";
}

void ResultExportTest::printDialogInTheProgramsWords() {
    QFETCH(QString, language);
    QFETCH(QString, formal);
    QFETCH(QString, pagesTip);
    QFETCH(QString, twoSided);
    // Made before the dialog, whose widgets take their texts when they are built, and kept until
    // the end of the test.
    const test::InLanguage inLanguage(language);
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QStringList texts{dialog.windowTitle()};
    // Goes through all widgets below the dialog, at any depth, and collects what a user could
    // read: tooltips, help, labels, buttons, group titles, list entries and tabs. The dialog is
    // never shown, so texts on hidden pages are covered too.
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        texts << w->toolTip() << w->whatsThis();
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        if (const auto* box = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
    }
    texts.removeAll(QString());
    // What is left are the texts with a formal or unwanted word; they are printed on failure, one
    // to a line.
    const QStringList slips = texts.filter(QRegularExpression(formal));
    QVERIFY2(slips.isEmpty(), qPrintable(slips.join('\n')));
    QVERIFY2(texts.contains(twoSided), qPrintable(texts.join('\n')));
    const auto* pages = dialog.findChild<QLineEdit*>("pagesLineEdit");
    QVERIFY(pages);
    // Only the beginning is compared, as the tooltip may go on with examples.
    QVERIFY2(pages->toolTip().startsWith(pagesTip), qPrintable(pages->toolTip()));
}

void ResultExportTest::windowStillClosesByEscape() {
    Fixture f;
    QVERIFY(f.active());
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QVERIFY(!f.window->isVisible());
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here too.
// The two functions below are slots declared in the class and run like the others.
QTEST_MAIN(ResultExportTest)
#include "test_result_export.moc"

void ResultExportTest::readerHearsWhatWasDone_data() {
    // The list holds what a reader should hear, and an empty one means silence. "%1" stands for
    // the saved file's path, which is known only when the test runs.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("copy") << "copy" << QStringList{"The results were copied."};
    QTest::newRow("save") << "save" << QStringList{"The results were saved to \"%1\"."};
    QTest::newRow("cancelled save") << "cancel" << QStringList{};
    // Opened by a key, the menu is on its first entry, which a reader then says.
    QTest::newRow("context menu by key") << "menu" << QStringList{};
}

void ResultExportTest::readerHearsWhatWasDone() {
    QFETCH(QString, command);
    QFETCH(QStringList, heard);
    QTemporaryDir dir;
    const QString saved = QDir::toNativeSeparators(dir.filePath("result.png"));
    Fixture f;
    QVERIFY(f.active());
    QString active;
    if (command == "copy") {
        QTest::keyClick(f.window.get(), Qt::Key_C, Qt::ControlModifier);
    } else if (command == "save" || command == "cancel") {
        chooseInFileDialog(command == "save" ? dir.filePath("result.png") : QString());
        QTest::keyClick(f.window.get(), Qt::Key_S, Qt::ControlModifier);
    } else {
        // As with the right click, the handler is queued before the event. It waits for an active
        // entry, since the menu can be open a moment before one is chosen.
        QTimer::singleShot(0, f.window.get(), [&] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QTRY_VERIFY(menu && menu->activeAction());
            active = menu->activeAction()->objectName();
            menu->close();
        });
        const QPoint place = f.window->rect().center();
        // The Keyboard reason is what sets this apart from a right click: the first entry must
        // then be active, for a reader to have something to say.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, place, f.window->mapToGlobal(place));
        QApplication::sendEvent(f.window.get(), &event);
        QTRY_COMPARE(active, QString("mniResultsCopy"));
    }
    for (QString& h : heard)
        if (h.contains("%1"))
            h = h.arg(saved);
    // A reader says a notification as it shows; it shows nothing on screen.
    auto* notice = f.window->findChild<QWidget*>("spokenNotice");
    // The notice has to exist even where nothing is said; then it must be hidden and have an empty
    // name.
    QVERIFY(notice);
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(told->role(), QAccessible::Notification);
    // (After a file dialog, once the window is active again.)
    QTRY_COMPARE(notice->isVisible(), !heard.isEmpty());
    // value(0) of an empty list gives an empty string, so the silent rows are checked by the same
    // line.
    QCOMPARE(told->text(QAccessible::Name), heard.value(0));
    QVERIFY(notice->width() <= 1 && notice->height() <= 1);
    // Telling the reader must not move the focus: it stays on the OK button, or comes back to it
    // after a dialog.
    QCOMPARE(f.window->focusWidget(), f.window->findChild<QWidget*>("cmdEXIT"));
    QVERIFY(f.window->isVisible());
}
