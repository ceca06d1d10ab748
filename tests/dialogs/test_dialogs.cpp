/*
 * Builds each of five dialogs by name and checks it from the outside: window frame, placement,
 * stacking, focus, text, painted pixels, keys, closing and accessible names. Most tests come as a
 * pair, a data function that fills a table and a slot that makes a fresh window for each row,
 * reads its widgets or grabs its picture and compares. One table of connector lines feeds the
 * geometry, stacking and pixel tests, so a change there reaches all of them. The tests share the
 * application's palette and icon, which some replace before they build a window and which are put
 * back after each row. Where a dialog runs modally, the callback that will act on it is registered
 * first, because exec() does not return until the dialog closes.
 */
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <memory>

#include "app/Startup.h"
#include "assets/Pictures.h"
#include "dialogs/About.h"
#include "dialogs/Bells.h"
#include "dialogs/Disclaimer.h"
#include "dialogs/Instructions.h"
#include "dialogs/Whistles.h"
#include "tests/support/ModalHelper.h"
#include "ui/ConnectorLine.h"
#include "ui/Placement.h"
#include "ui/ProgramTexts.h"
#include "ui/WindowStyle.h"

using namespace qeva;
using style::bgr;
using style::px;
using style::twips;

namespace {

// One of the five windows, made as its caller makes it.
struct Window {
    // Only the disclaimer is given the record; the tests read Cancelled from it once the window
    // has closed. It is declared before the dialog, so it is destroyed after it.
    SharedRecord record;
    std::unique_ptr<QDialog> dialog;

    // A name outside the five ends the whole test program through qFatal, so a typing error in a
    // table cannot pass as a skipped row. With a parent the dialog has two owners, this unique_ptr
    // and the parent, so a Window must be destroyed before the widget it was given.
    explicit Window(const QString& name, QWidget* parent = nullptr) {
        if (name == "Disclaimer")
            dialog = std::make_unique<Disclaimer>(record, parent);
        else if (name == "About")
            dialog = std::make_unique<About>(parent);
        else if (name == "Instructions")
            dialog = std::make_unique<Instructions>(parent);
        else if (name == "Bells")
            dialog = std::make_unique<Bells>(parent);
        else if (name == "Whistles")
            dialog = std::make_unique<Whistles>(parent);
        else
            qFatal("no window %s", qPrintable(name));
    }
    // Searches all levels below the dialog by object name and type. A control that is missing, or
    // is not a T, ends the program, so callers use the result without a null check.
    template <typename T = QWidget> T* child(const QString& name) const {
        T* w = dialog->findChild<T*>(name);
        if (!w)
            qFatal("no child %s", qPrintable(name));
        return w;
    }
    // Renders the dialog with its children into an image. The fixed format drops alpha, so pixels
    // from different grabs and pictures can be compared as plain colours.
    QImage grab() const { return dialog->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

const QStringList AllWindows = {"Disclaimer", "About", "Instructions", "Bells", "Whistles"};

// The end points keep their direction: connectorLinesInFrontOfPicture() expects from() to be the
// first point and to() the second, so swapping them is a change even though the line looks the
// same.
struct Line {
    const char* name;
    int x1, y1, x2, y2; // twips
};
// Line11 is the only slanted entry, running from pixel (448, 232) to (488, 200); the others are
// horizontal or vertical. The order counts too, as frontToBack_data() takes it for the stacking
// order, front first.
constexpr Line Lines[] = {
    {"Line1", 5160, 4080, 5400, 4080},  {"Line2", 5400, 4560, 5400, 4080},
    {"Line3", 5160, 4560, 5400, 4560},  {"Line4", 5400, 4320, 5520, 4320},
    {"Line5", 2280, 3120, 2280, 3240},  {"Line6", 240, 3240, 2280, 3240},
    {"Line7", 240, 3120, 240, 3240},    {"Line8", 960, 3480, 960, 3240},
    {"Line9", 4080, 3240, 4080, 3480},  {"Line10", 5400, 3120, 5400, 2880},
    {"Line11", 6720, 3480, 7320, 3000}, {"Line12", 6000, 3840, 6000, 3960},
    {"Line13", 6480, 3960, 6000, 3960}, {"Line14", 4920, 3840, 4920, 3960},
    {"Line15", 4560, 3960, 4920, 3960}, {"Line16", 4200, 3480, 4080, 3480},
    {"Line17", 3000, 3240, 3000, 3000},
};

// The pixels of an axis-parallel line, both ends included.
QList<QPoint> pixelsOf(const Line& l) {
    // Walks from the first end point to the second, one pixel a step. Line1 runs from (344, 272)
    // to (360, 272), so steps is 16 and the list has 17 points. Two equal end points give steps 0;
    // the divisor is then 1 and the list holds that single pixel. A slanted line would get rounded
    // points, so callers test for one first.
    QList<QPoint> points;
    const QPoint a(px(l.x1), px(l.y1)), b(px(l.x2), px(l.y2));
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    for (int i = 0; i <= steps; ++i)
        points << a + (b - a) * i / std::max(steps, 1);
    return points;
}

// True when every pixel of `area` is `paper`, `ink` or a blend of the two (antialiased text),
// and some pixels are mostly ink: the text is drawn in that colour on that background.
bool inkOnPaper(const QImage& image, const QRect& area, QColor ink, QColor paper, QString* why) {
    const int channelsInk[] = {ink.red(), ink.green(), ink.blue()};
    const int channelsPaper[] = {paper.red(), paper.green(), paper.blue()};
    // Finds the colour channel in which ink and paper differ most, since the share of ink is
    // measured by dividing by that difference. For purple (128, 0, 128) on white the differences
    // are 127, 255 and 127, so green is used and span is -255. On a tie the earlier channel stays.
    // Ink and paper must differ in at least one channel, or span is 0.
    int strongest = 0;
    for (int c = 1; c < 3; ++c) {
        if (std::abs(channelsInk[c] - channelsPaper[c]) >
            std::abs(channelsInk[strongest] - channelsPaper[strongest]))
            strongest = c;
    }
    const double span = channelsInk[strongest] - channelsPaper[strongest];
    double most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            const int got[] = {p.red(), p.green(), p.blue()};
            // The share of ink in this pixel, 0 for bare paper and 1 for full ink. With purple on
            // white, a green value of 128 gives (128 - 255) / -255, about 0.5, and the red
            // expected below is then 255 - 0.5 * 127, about 191.
            const double a =
                std::clamp((got[strongest] - channelsPaper[strongest]) / span, 0.0, 1.0);
            for (int c = 0; c < 3; ++c) {
                const double want = channelsPaper[c] + a * (channelsInk[c] - channelsPaper[c]);
                // All three channels must fit the one share within 12 steps of 255. A background
                // of another colour behind the text, or a wrong text colour, breaks the proportion
                // between the channels and fails here.
                if (std::abs(got[c] - want) > 12) {
                    *why = QString("pixel (%1, %2) is %3, no blend of %4 and %5")
                               .arg(x)
                               .arg(y)
                               .arg(p.name(), ink.name(), paper.name());
                    return false;
                }
            }
            most = std::max(most, a);
        }
    }
    // Bare paper passes the blend test above, so some ink has to be demanded as well. The limit is
    // below 1 because thin antialiased strokes may not reach the full colour. An empty area leaves
    // most at 0 and fails too.
    if (most < 0.6) {
        *why = QString("hardly any ink of %1 in the area").arg(ink.name());
        return false;
    }
    return true;
}

// Dark surfaces with light text, set for the whole application. A window or button that takes a
// colour from the application instead of setting its own then shows it in the pixels.
QPalette darkPalette() {
    QPalette dark(QColor(53, 53, 53), QColor(30, 30, 30));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    return dark;
}

// A new QPixmap holds undefined pixels until it is filled. Pixmaps also need a running
// application, so this can be called from the tests but not from a static initialiser.
QPixmap solid(QSize size, QColor colour) {
    QPixmap p(size);
    p.fill(colour);
    return p;
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    // Runs after each row, also after one that failed. A failed check leaves its slot early, so a
    // test could not be relied on to put the palette and the icon back itself.
    void cleanup() {
        QApplication::setPalette(QPalette());
        QApplication::setWindowIcon(appIcon());
    }

    void frame_data();
    void frame();
    void controlGeometry_data();
    void controlGeometry();
    void frontToBack_data();
    void frontToBack();
    void focusAndTabOrder_data();
    void focusAndTabOrder();
    void labelLook_data();
    void labelLook();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void coloursUnderDarkTheme_data();
    void coloursUnderDarkTheme();
    void connectorLinesInFrontOfPicture_data();
    void connectorLinesInFrontOfPicture();
    void calloutsInFrontOfPicture();
    void pictures_data();
    void pictures();
    void keyboard_data();
    void keyboard();
    void closeCommand_data();
    void closeCommand();
    void aboutFromDisclaimer();
    void accessibleNames_data();
    void accessibleNames();
};

// closeButton, programIcon and taskBarEntry vary independently: Instructions has an icon and a
// task bar entry but no close button, About has the first two and no entry, and Whistles has the
// entry alone.
void DialogsTest::frame_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("client"); // twips: position on the screen and size
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("programIcon");
    QTest::addColumn<bool>("taskBarEntry");

    QTest::newRow("Disclaimer") << "Disclaimer"
                                << "QEVA Calculator Disclaimer" << QRect(1530, 1515, 7095, 3735)
                                << true << true << true;
    QTest::newRow("About") << "About"
                           << "About QEVA" << QRect(1260, 2520, 5055, 2175) << true << true
                           << false;
    QTest::newRow("Instructions") << "Instructions"
                                  << "QEVA: Instructions" << QRect(570, 1440, 8430, 4950) << false
                                  << true << true;
    QTest::newRow("Bells") << "Bells"
                           << "Bells" << QRect(3750, 1785, 1740, 2145) << false << false << false;
    QTest::newRow("Whistles") << "Whistles"
                              << "Whistles" << QRect(2730, 2670, 1800, 2520) << false << false
                              << true;
}

void DialogsTest::frame() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QRect, client);
    QFETCH(bool, closeButton);
    QFETCH(bool, programIcon);
    QFETCH(bool, taskBarEntry);

    // A program-wide icon that a window without one of its own would show.
    QApplication::setWindowIcon(QIcon(solid(QSize(32, 32), Qt::magenta)));
    Window w(window);
    QDialog* d = w.dialog.get();
    QCOMPARE(d->objectName(), window);
    QCOMPARE(d->windowTitle(), title);

    // For the disclaimer this gives (102, 101) and 473 x 249 px.
    const QRect wanted = twips(client.x(), client.y(), client.width(), client.height());
    // A condition on the machine that runs the test. Instructions reaches farthest, to 600 px
    // across and 426 px down, so with a screen at the origin the free area must cover at least
    // that.
    QVERIFY(d->screen()->availableGeometry().contains(wanted)); // else it is moved onto it
    QCOMPARE(d->geometry(), wanted);
    QCOMPARE(d->minimumSize(), wanted.size()); // fixed border: not resizable
    QCOMPARE(d->maximumSize(), wanted.size());
    d->show();
    QCOMPARE(d->geometry(), wanted); // not recentred by the toolkit when shown
    QCOMPARE(d->palette().color(QPalette::Window), QColor(Qt::white));

    const Qt::WindowFlags flags = d->windowFlags();
    // With this hint the title bar gets just the parts that are asked for, which is what lets the
    // close button be left out. The system menu is expected to come and go together with that
    // button.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeButton);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeButton);
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    // A tool window is a utility window that task bars leave out; a plain window, unlike a
    // dialog, is no transient of another and so gets an entry of its own.
    const Qt::WindowType type = d->windowType();
    // Bells is tested first because its taskBarEntry is false as well, and the last branch would
    // expect a plain dialog from it.
    if (window == "Bells")
        QCOMPARE(type, Qt::Tool);
    else if (taskBarEntry)
        QCOMPARE(type, Qt::Window);
    else
        QCOMPARE(type, Qt::Dialog);

    if (programIcon) {
        // QIcon has no equality operator, so both icons are rendered at 32 x 32 and the images
        // compared. The null check guards against two empty images counting as equal.
        const QImage program = appIcon().pixmap(32, 32).toImage();
        QVERIFY(!program.isNull());
        QCOMPARE(d->windowIcon().pixmap(32, 32).toImage(), program);
    } else {
        // A widget without an icon of its own reports its parent's or the application's, here the
        // magenta one. A null icon therefore means that the window has set an empty icon for
        // itself.
        QVERIFY(d->windowIcon().isNull());
    }

    // Opened over another window (the disclaimer, the questionnaire), it is neither centred
    // over it nor given that window's icon.
    QWidget owner;
    owner.setWindowIcon(QIcon(solid(QSize(32, 32), Qt::cyan)));
    // The middle of the owner is at (400, 300). A disclaimer centred over it would start near
    // (164, 176) and not at (102, 101), so the comparison below can tell the two apart.
    owner.setGeometry(300, 250, 200, 100);
    owner.show();
    // Declared after owner and so destroyed before it. Deleting the dialog first takes it off the
    // owner's list of children, which keeps it from being deleted twice.
    Window over(window, &owner);
    over.dialog->show();
    QCOMPARE(over.dialog->geometry(), wanted);
    QCOMPARE(over.dialog->windowType(), type);
    QCOMPARE(over.dialog->windowIcon().isNull(), !programIcon);
}

// Places are kept in twips and converted when compared. For a line, one pixel's worth of twips is
// added to each side so that both ends count: Line1 spans 5400 - 5160 = 240 twips, and 240 + 15 =
// 255 gives 17 px, while its height of 0 + 15 gives 1 px.
void DialogsTest::controlGeometry_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place"); // twips

    struct Row {
        const char* window;
        const char* control;
        int l, t, w, h;
    };
    const Row rows[] = {
        {"Disclaimer", "cmdAbout", 4800, 3240, 855, 375},
        {"Disclaimer", "cmdCancel", 3120, 3240, 855, 375},
        {"Disclaimer", "cmdOK", 1440, 3240, 855, 375},
        {"Disclaimer", "imgOrvoLogo", 5040, 120, 1965, 2730},
        {"Disclaimer", "lblLegalese", 120, 840, 4815, 2055},
        {"Disclaimer", "lblTitle", 120, 120, 4815, 735},
        {"About", "cmdOK", 480, 1680, 975, 375},
        {"About", "imgQEVALogo", 120, 120, 1395, 1395},
        {"About", "lblAboutInfo", 1680, 120, 3255, 1935},
        {"Instructions", "cmdOK", 7080, 4440, 1215, 375},
        {"Instructions", "Image1", 120, 2520, 6780, 2325},
        {"Instructions", "lblInstructions", 120, 840, 8175, 1575},
        {"Instructions", "lblTitle", 120, 0, 8175, 735},
        {"Instructions", "Label1", 5640, 4200, 1095, 255},
        {"Instructions", "Label2", 720, 3480, 855, 255},
        {"Instructions", "Label3", 4800, 2640, 1215, 255},
        {"Instructions", "Label4", 6960, 2760, 1095, 255},
        {"Instructions", "Label5", 6600, 3840, 1455, 255},
        {"Instructions", "Label6", 3720, 3840, 855, 255},
        {"Instructions", "Label7", 3720, 3000, 855, 255},
        {"Instructions", "Label8", 2760, 2760, 855, 255},
        {"Bells", "Image1", 120, 120, 1500, 1410},
        {"Bells", "cmdYeah", 120, 1680, 1500, 375},
        {"Whistles", "imgWhistles", 120, 120, 1500, 1485},
        {"Whistles", "Label1", 0, 1680, 1695, 255},
        {"Whistles", "cmdWhatever", 120, 2040, 1575, 375},
    };
    for (const Row& r : rows)
        QTest::addRow("%s %s", r.window, r.control)
            << r.window << r.control << QRect(r.l, r.t, r.w, r.h);
    // A line's control covers the box between its two end points, both included.
    for (const Line& l : Lines)
        QTest::addRow("Instructions %s", l.name)
            << "Instructions" << l.name
            << QRect(std::min(l.x1, l.x2), std::min(l.y1, l.y2),
                     std::abs(l.x2 - l.x1) + style::TwipsPerPixel,
                     std::abs(l.y2 - l.y1) + style::TwipsPerPixel);
}

void DialogsTest::controlGeometry() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, place);

    Window w(window);
    QWidget* c = w.child(control);
    // The table is relative to the dialog, so a control inside some other container would need
    // other numbers; this rules that out before the geometry is read.
    QCOMPARE(c->parentWidget(), w.dialog.get());
    QCOMPARE(c->geometry(), twips(place.x(), place.y(), place.width(), place.height()));
    // Compared again once shown, as showing can resize the window or run a layout.
    w.dialog->show();
    QCOMPARE(c->geometry(), twips(place.x(), place.y(), place.width(), place.height()));
}

// Bells and Whistles have no row. Their controls lie below one another without overlapping, so the
// stacking makes no visible difference there.
void DialogsTest::frontToBack_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order"); // front to back

    QTest::newRow("Disclaimer") << "Disclaimer"
                                << QStringList{"cmdAbout",    "cmdCancel",   "cmdOK",
                                               "imgOrvoLogo", "lblLegalese", "lblTitle"};
    QTest::newRow("About") << "About" << QStringList{"cmdOK", "imgQEVALogo", "lblAboutInfo"};
    // This list also says what may cover what: button and callouts first, then the lines, then the
    // screenshot. Moving Image1 forward would hide the lines and the callouts that lie on it.
    QStringList instructions{"cmdOK",  "Label2", "Label8", "Label7", "Label3",
                             "Label4", "Label6", "Label5", "Label1"};
    for (const Line& l : Lines)
        instructions << l.name;
    instructions << "Image1"
                 << "lblInstructions"
                 << "lblTitle";
    QTest::newRow("Instructions") << "Instructions" << instructions;
}

void DialogsTest::frontToBack() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);

    Window w(window);
    // A widget's children are kept in stacking order, the backmost first.
    QStringList stacked;
    // Non-widgets and nameless helpers are left out, so adding a layout or a shortcut to a dialog
    // does not upset the order. Each name goes to the front of the list, which leaves the
    // frontmost control first.
    for (QObject* o : w.dialog->children()) {
        if (o->isWidgetType() && !o->objectName().isEmpty())
            stacked.prepend(o->objectName());
    }
    QCOMPARE(stacked, order);
}

// The chain is the tab order and not the order from left to right: in the disclaimer cmdAbout
// comes last, after cmdOK and cmdCancel.
void DialogsTest::focusAndTabOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("chain"); // from the control that has the focus on opening

    QTest::newRow("Disclaimer") << "Disclaimer" << QStringList{"cmdOK", "cmdCancel", "cmdAbout"};
    QTest::newRow("About") << "About" << QStringList{"cmdOK"};
    QTest::newRow("Instructions") << "Instructions" << QStringList{"cmdOK"};
    QTest::newRow("Bells") << "Bells" << QStringList{"cmdYeah"};
    QTest::newRow("Whistles") << "Whistles" << QStringList{"cmdWhatever"};
}

void DialogsTest::focusAndTabOrder() {
    QFETCH(QString, window);
    QFETCH(QStringList, chain);

    Window w(window);
    QDialog* d = w.dialog.get();
    d->show();
    d->activateWindow();
    // Activation comes from the window system and takes time. Until it has arrived,
    // QApplication::focusWidget() can be null, and the next line dereferences it.
    QVERIFY(QTest::qWaitForWindowActive(d));
    QCOMPARE(QApplication::focusWidget()->objectName(), chain.first());

    QStringList focusable;
    // Compares sets, since findChildren() does not follow the tab order. This catches a control
    // that takes the focus but is missing from the chain, for instance a label that became
    // focusable.
    for (QWidget* c : d->findChildren<QWidget*>()) {
        if (c->focusPolicy() != Qt::NoFocus)
            focusable << c->objectName();
    }
    QCOMPARE(QSet<QString>(focusable.begin(), focusable.end()),
             QSet<QString>(chain.begin(), chain.end()));

    // Tab goes round the chain and back to the start.
    for (int i = 1; i <= chain.size(); ++i) {
        // The key goes to whichever widget has the focus at that moment, so each step starts where
        // the last one ended. With three buttons i % 3 gives 1, 2, 0, that is cmdCancel, cmdAbout
        // and cmdOK again; with one button Tab has to stay on it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), chain.at(i % chain.size()));
    }
    // No button is the default or the cancel button of its window.
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
        // On Enter, QDialog clicks its default button. With neither flag set there is none to
        // click, so Enter has to act on the button that has the focus; keyboard() relies on this
        // when it presses Enter on cmdCancel.
        QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
        QVERIFY2(!b->autoDefault(), qPrintable(b->objectName()));
    }
}

// The texts of the long paragraphs come from the same constants that the program uses, so these
// rows catch a label that shows the wrong text but not a change of wording. The short captions are
// spelled out and do catch one.
void DialogsTest::labelLook_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");

    // The standard font is shared by the callouts, the two running texts in black and green, and
    // the caption of Whistles; a change here moves the expectation for all of them.
    const QFont standard = style::msSansSerif(8.25);
    const int left = Qt::AlignLeft | Qt::AlignTop;
    const int centred = Qt::AlignHCenter | Qt::AlignTop;
    QTest::newRow("Disclaimer lblTitle")
        << "Disclaimer"
        << "lblTitle" << QString(texts::DisclaimerTitle) << style::arial(15.75, true)
        << bgr(0x00800080) << centred << true;
    QTest::newRow("Disclaimer lblLegalese")
        << "Disclaimer"
        << "lblLegalese" << QString(texts::DisclaimerParagraph)
        << style::timesNewRoman(9, false, true) << bgr(0x00808080) << centred << true;
    QTest::newRow("About lblAboutInfo") << "About"
                                        << "lblAboutInfo" << QString(texts::AboutParagraph)
                                        << standard << QColor(Qt::black) << left << true;
    QTest::newRow("Instructions lblTitle")
        << "Instructions"
        << "lblTitle"
        << "INSTRUCTIONS" << style::arial(36, true, true) << bgr(0x00C00000) << centred << false;
    QTest::newRow("Instructions lblInstructions")
        << "Instructions"
        << "lblInstructions" << QString(texts::InstructionsParagraph) << standard << bgr(0x00008000)
        << left << true;
    const char* callouts[][2] = {{"Label1", "Choice Buttons"},   {"Label2", "Menus"},
                                 {"Label3", "Current Question"}, {"Label4", "Jump to #70"},
                                 {"Label5", "Forward One"},      {"Label6", "Back One"},
                                 {"Label7", "Jump to #1"},       {"Label8", "Tabulate"}};
    // Label1 alone is expected to wrap. The comparison goes through QByteArray because == between
    // two char pointers would compare addresses and not the names.
    for (const auto& c : callouts)
        QTest::addRow("Instructions %s", c[0])
            << "Instructions" << c[0] << c[1] << standard << bgr(0x000000FF) << left
            << (QByteArray(c[0]) == "Label1");
    QTest::newRow("Whistles Label1")
        << "Whistles"
        << "Label1"
        << "(don't ask)" << standard << QColor(Qt::black) << centred << false;
}

void DialogsTest::labelLook() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(QColor, colour);
    QFETCH(int, alignment);
    QFETCH(bool, wrap);

    Window w(window);
    auto* l = w.child<QLabel>(label);
    QCOMPARE(l->text(), text);
    // With plain text QLabel does not look for markup, so characters such as < or & in a paragraph
    // appear as they are written.
    QCOMPARE(l->textFormat(), Qt::PlainText);
    QCOMPARE(l->font().family(), font.family());
    QCOMPARE(l->font().pointSizeF(), font.pointSizeF());
    QCOMPARE(l->font().bold(), font.bold());
    QCOMPARE(l->font().italic(), font.italic());
    // This reads the colour from the palette and not from the screen; coloursUnderDarkTheme()
    // checks the painted pixels of the same labels, apart from the callouts, which
    // calloutsInFrontOfPicture() covers.
    QCOMPARE(l->palette().color(QPalette::WindowText), colour);
    QCOMPARE(int(l->alignment()), alignment);
    QCOMPARE(l->wordWrap(), wrap);
    QVERIFY(!l->autoFillBackground()); // transparent
}

void DialogsTest::textsFitTheirLabels_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : AllWindows)
        QTest::newRow(qPrintable(name)) << name;
}

void DialogsTest::textsFitTheirLabels() {
    QFETCH(QString, window);

    Window w(window);
    // Picture labels have no text and are passed over. The measuring uses each label's own font,
    // so the result depends on the fonts that the machine really supplies for the requested
    // families.
    for (QLabel* l : w.dialog->findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        const QFontMetrics metrics(l->font());
        const QRect box = l->contentsRect();
        if (l->wordWrap()) {
            // Asks how large the text becomes when wrapped at the label's width; 10000 px is
            // merely more height than any of these texts needs. The alignment flags are passed
            // along so that it is laid out as in the label.
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, box.width(), 10000), int(l->alignment()) | Qt::TextWordWrap, l->text());
            QVERIFY2(needed.height() <= box.height(), qPrintable(QString("%1 needs %2 px, has %3")
                                                                     .arg(l->objectName())
                                                                     .arg(needed.height())
                                                                     .arg(box.height())));
            // A word that is longer than the line is not broken, and shows up here as a width
            // beyond the box.
            QVERIFY2(needed.width() <= box.width(), qPrintable(l->objectName()));
        } else {
            // One line: its letters must lie inside the label.
            const QRect ink = metrics.tightBoundingRect(l->text());
            QVERIFY2(metrics.horizontalAdvance(l->text()) <= box.width(),
                     qPrintable(l->objectName()));
            // ascent() is the distance from the top of the text to the baseline, and ink.bottom()
            // how far the letters reach below that. Their sum is the lowest painted row, counted
            // from 0, so it must stay smaller than the height and not merely equal to it.
            QVERIFY2(metrics.ascent() + ink.bottom() < box.height(), qPrintable(l->objectName()));
        }
    }
    for (QPushButton* b : w.dialog->findChildren<QPushButton*>()) {
        const QFontMetrics metrics(b->font());
        // Eight pixels of the width have to stay free, so cmdYeah with its 100 px can hold a
        // caption of up to 92 px.
        QVERIFY2(metrics.horizontalAdvance(b->text()) + 8 <= b->width(),
                 qPrintable(b->objectName()));
    }
}

void DialogsTest::coloursUnderDarkTheme_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("ink");

    QTest::newRow("Disclaimer title purple") << "Disclaimer"
                                             << "lblTitle" << bgr(0x00800080);
    QTest::newRow("Disclaimer legalese grey") << "Disclaimer"
                                              << "lblLegalese" << bgr(0x00808080);
    QTest::newRow("About text black") << "About"
                                      << "lblAboutInfo" << QColor(Qt::black);
    QTest::newRow("Instructions title blue") << "Instructions"
                                             << "lblTitle" << bgr(0x00C00000);
    QTest::newRow("Instructions text green") << "Instructions"
                                             << "lblInstructions" << bgr(0x00008000);
    QTest::newRow("Whistles caption black") << "Whistles"
                                            << "Label1" << QColor(Qt::black);
    // The empty control name tells the test to skip the text check, as Bells has no label with
    // text. The invalid colour beside it is then not used.
    QTest::newRow("Bells") << "Bells"
                           << "" << QColor(); // background and button only
}

void DialogsTest::coloursUnderDarkTheme() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, ink);

    // Set before the window is built, so the dialog sees the dark palette from its constructor on.
    // cleanup() takes it away again.
    QApplication::setPalette(darkPalette());
    Window w(window);
    w.dialog->show();
    const QImage image = w.grab();
    // These two points, the third pixel in from opposite corners, lie outside the controls of all
    // five windows, so they show the bare background.
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::white));

    QString why;
    // White as the paper works because the labels are transparent and the dialog behind them is
    // white; the check would also notice a label that paints a background of its own.
    if (!control.isEmpty())
        QVERIFY2(inkOnPaper(image, w.child(control)->geometry(), ink, Qt::white, &why),
                 qPrintable(why));

    // The buttons keep light faces (grey where stated) with dark captions.
    for (QPushButton* b : w.dialog->findChildren<QPushButton*>()) {
        const bool grey = b->objectName() == "cmdCancel" || b->objectName() == "cmdAbout";
        QCOMPARE(b->palette().color(QPalette::Button),
                 grey ? bgr(0x00808080) : QColor(240, 240, 240));
        // Four pixels in from the left edge, at half height: past the border and, with a centred
        // caption that leaves room at the sides, before the first letter.
        const QColor face = image.pixelColor(b->geometry().left() + 4, b->geometry().center().y());
        // A small difference between red and blue means a neutral grey, without a tint from the
        // theme. The brightness is tested as a range because the style may shade the face: 101 to
        // 169 around the stated 128, and above 200 for the light 240.
        QVERIFY2(std::abs(face.red() - face.blue()) < 8, qPrintable(face.name()));
        if (grey)
            QVERIFY2(face.red() > 100 && face.red() < 170, qPrintable(face.name()));
        else
            QVERIFY2(face.red() > 200, qPrintable(face.name()));
        QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
}

void DialogsTest::connectorLinesInFrontOfPicture_data() {
    QTest::addColumn<int>("index");
    // Passes the index and not the line itself, since a Line would have to be a registered
    // metatype to be stored in a column.
    for (int i = 0; i < int(std::size(Lines)); ++i)
        QTest::newRow(Lines[i].name) << i;
}

void DialogsTest::connectorLinesInFrontOfPicture() {
    QFETCH(int, index);
    const Line& line = Lines[index];

    QApplication::setPalette(darkPalette());
    Window w("Instructions");
    // Whatever the screenshot shows, the lines lie on top of it: fill it with blue.
    auto* image1 = w.child<QLabel>("Image1");
    // The pixmap has the label's full size, so every line pixel over the picture has blue beneath
    // it and a line hidden behind the picture cannot be taken for a red one.
    image1->setPixmap(solid(image1->size(), Qt::blue));
    w.dialog->show();
    const QImage image = w.grab();
    const QColor red(Qt::red);

    auto* widget = w.child<ConnectorLine>(line.name);
    const QPoint a(px(line.x1), px(line.y1)), b(px(line.x2), px(line.y2));
    // The widget reports its end points in the dialog's coordinates, not in its own, and in the
    // order of the table.
    QCOMPARE(widget->from(), a);
    QCOMPARE(widget->to(), b);

    // Lines touch one another, so a red pixel beside one line may belong to the next. The middle
    // of Line2 is (360, 288), and Line4 starts there and runs right, so (361, 288) is rightly red.
    // The set lets the test pass over such pixels. pixelsOf() takes only horizontal and vertical
    // lines, hence the condition.
    QSet<QPoint> onSomeLine;
    for (const Line& l : Lines) {
        if (l.x1 == l.x2 || l.y1 == l.y2) {
            for (QPoint p : pixelsOf(l))
                onSomeLine.insert(p);
        }
    }

    if (line.x1 == line.x2 || line.y1 == line.y2) {
        const QList<QPoint> points = pixelsOf(line);
        for (QPoint p : points)
            QVERIFY2(image.pixelColor(p) == red, qPrintable(QString("(%1, %2) is %3")
                                                                .arg(p.x())
                                                                .arg(p.y())
                                                                .arg(image.pixelColor(p).name())));
        // One pixel wide, and not a pixel longer than its end points.
        const QPoint across = line.x1 == line.x2 ? QPoint(1, 0) : QPoint(0, 1);
        // One step along the line and one step across it. For a vertical line these are (0, 1) and
        // (1, 0), for a horizontal one the reverse.
        const QPoint along = line.x1 == line.x2 ? QPoint(0, 1) : QPoint(1, 0);
        const QPoint middle = points.at(points.size() / 2);
        QList<QPoint> outside{middle + across, middle - across};
        // Sorts the ends by x + y, which on a horizontal or vertical line puts the left or upper
        // one first, whichever way the line was drawn. Line2 runs upwards from (360, 304) to (360,
        // 272), so first is (360, 272) and first - along lies just above it.
        const QPoint first =
            std::min(a, b, [](QPoint p, QPoint q) { return p.x() + p.y() < q.x() + q.y(); });
        const QPoint last =
            std::max(a, b, [](QPoint p, QPoint q) { return p.x() + p.y() < q.x() + q.y(); });
        outside << first - along << last + along;
        for (QPoint p : outside) {
            if (!onSomeLine.contains(p))
                QVERIFY2(image.pixelColor(p) != red,
                         qPrintable(QString("(%1, %2) is red").arg(p.x()).arg(p.y())));
        }
    } else {
        // The diagonal: both ends, and one red pixel in each column near the ideal line.
        QCOMPARE(image.pixelColor(a), red);
        QCOMPARE(image.pixelColor(b), red);
        for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x) {
            // The height of the exact line in this column. For Line11 at x = 458 it is 232 - 32 *
            // 10 / 40 = 224. The cast to double keeps the fraction, and the divisor is not 0
            // because a vertical line does not get into this branch.
            const double ideal = a.y() + double(b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
            int reds = 0;
            // Looks at four rows, for 224 at 223 to 226, so that a pixel rounded up or down from
            // the exact line is still found. At least one must be red, which means the line has no
            // gaps; two in a column are allowed.
            for (int y = int(ideal) - 1; y <= int(ideal) + 2; ++y)
                reds += image.pixelColor(x, y) == red;
            QVERIFY2(reds >= 1, qPrintable(QString("column %1").arg(x)));
        }
    }
}

void DialogsTest::calloutsInFrontOfPicture() {
    QApplication::setPalette(darkPalette());
    Window w("Instructions");
    auto* image1 = w.child<QLabel>("Image1");
    image1->setPixmap(solid(image1->size(), Qt::blue));
    w.dialog->show();
    const QImage image = w.grab();
    for (int i = 1; i <= 8; ++i) {
        // Both rectangles are relative to the dialog, so they can be intersected directly. Label4
        // starts at x = 464, to the right of the picture's last column 459, and is passed over; of
        // Label5 a strip 20 px wide, from 440 to 459, is left to test.
        QWidget* label = w.child(QString("Label%1").arg(i));
        // Where the label lies over the picture, its red text is drawn straight onto it.
        const QRect overPicture = label->geometry() & image1->geometry();
        if (overPicture.isEmpty())
            continue;
        QString why;
        QRect area = overPicture;
        // The connector lines that end on a label's edge are red, too; leave them out.
        for (const Line& l : Lines) {
            const QRect box = QRect(QPoint(px(std::min(l.x1, l.x2)), px(std::min(l.y1, l.y2))),
                                    QPoint(px(std::max(l.x1, l.x2)), px(std::max(l.y1, l.y2))));
            if (area.intersects(box) && box.height() == 1 && box.top() == area.top())
                area.setTop(area.top() + 1);
        }
        // The paper is the blue of the picture. A label with a white or dark background of its own
        // would give pixels that are no blend of red and blue, and one behind the picture would
        // give no red.
        QVERIFY2(inkOnPaper(image, area, Qt::red, Qt::blue, &why),
                 qPrintable(label->objectName() + ": " + why));
    }
}

void DialogsTest::pictures_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");

    QTest::newRow("publisher's mark") << "Disclaimer"
                                      << "imgOrvoLogo"
                                      << "orvo.bmp";
    QTest::newRow("portrait") << "About"
                              << "imgQEVALogo"
                              << "portrait.bmp";
    QTest::newRow("screenshot") << "Instructions"
                                << "Image1"
                                << "instructions.bmp";
    QTest::newRow("bells") << "Bells"
                           << "Image1"
                           << "bells.bmp";
    QTest::newRow("duck") << "Whistles"
                          << "imgWhistles"
                          << "whistles.bmp";
}

void DialogsTest::pictures() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, file);

    Window w(window);
    auto* label = w.child<QLabel>(control);
    // Alignment and scaling decide which part of a picture shows if its size and the label's ever
    // differ: it would be cut off or leave a margin at the right and bottom, not stretched.
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!label->hasScaledContents());
    const QPixmap expected = picture(file);
    // With no picture to load, this demands an empty label before the row is skipped. QSKIP ends
    // this row only; the other pictures are still tested.
    QCOMPARE(label->pixmap().toImage(), expected.toImage());
    if (expected.isNull())
        QSKIP("the picture has not been drawn yet");

    // At natural size, from the top-left corner, and at the design resolution it fills its
    // control exactly.
    QCOMPARE(expected.size() / expected.devicePixelRatio(), label->size());
    w.dialog->show();
    const QImage shown = w.grab();
    const QImage source = expected.toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = label->geometry().topLeft();
    // Both outer corners and one point inside. A picture that is shifted, stretched or mirrored
    // puts other pixels at these places, provided that the picture differs there.
    for (QPoint p : {QPoint(0, 0), QPoint(source.width() - 1, source.height() - 1),
                     QPoint(source.width() / 2, source.height() / 3)})
        QCOMPARE(shown.pixelColor(origin + p), source.pixelColor(p));
}

// The rows fix two rules. Escape closes every window except the disclaimer, which needs a choice;
// and Cancelled becomes true only through cmdCancel, whether by Return, keypad Enter or Space.
void DialogsTest::keyboard_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button"); // which has the focus when the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("cancelled");

    QTest::newRow("Escape on the disclaimer does nothing")
        << "Disclaimer"
        << "cmdOK" << int(Qt::Key_Escape) << false << false;
    QTest::newRow("Escape on the disclaimer's Cancel does nothing")
        << "Disclaimer"
        << "cmdCancel" << int(Qt::Key_Escape) << false << false;
    QTest::newRow("Enter on OK") << "Disclaimer"
                                 << "cmdOK" << int(Qt::Key_Return) << true << false;
    QTest::newRow("Enter on Cancel") << "Disclaimer"
                                     << "cmdCancel" << int(Qt::Key_Return) << true << true;
    // Qt has separate codes for the two keys, Key_Return for the main one and Key_Enter for the
    // keypad, so a window that handles just one of them fails a row.
    QTest::newRow("keypad Enter on Cancel") << "Disclaimer"
                                            << "cmdCancel" << int(Qt::Key_Enter) << true << true;
    QTest::newRow("Space on Cancel") << "Disclaimer"
                                     << "cmdCancel" << int(Qt::Key_Space) << true << true;
    for (const char* name : {"About", "Instructions"}) {
        QTest::addRow("Escape on %s", name)
            << name << "cmdOK" << int(Qt::Key_Escape) << true << false;
        QTest::addRow("Enter on %s", name)
            << name << "cmdOK" << int(Qt::Key_Return) << true << false;
    }
    QTest::newRow("Escape on Bells") << "Bells"
                                     << "cmdYeah" << int(Qt::Key_Escape) << true << false;
    QTest::newRow("Enter on Bells") << "Bells"
                                    << "cmdYeah" << int(Qt::Key_Return) << true << false;
    QTest::newRow("Escape on Whistles") << "Whistles"
                                        << "cmdWhatever" << int(Qt::Key_Escape) << true << false;
    QTest::newRow("Space on Whistles") << "Whistles"
                                       << "cmdWhatever" << int(Qt::Key_Space) << true << false;
}

void DialogsTest::keyboard() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(bool, cancelled);

    Window w(window);
    QDialog* d = w.dialog.get();
    d->show();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QWidget* focus = w.child(button);
    // The window is already active here, so the focus moves at once and the next line can check
    // it. In the cmdCancel rows this takes the focus away from cmdOK, which has it on opening.
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);
    // A real keypad Enter arrives with the keypad modifier set, so the test sends it that way;
    // code that compares modifiers would otherwise see a key press that does not occur.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    QCOMPARE(d->isVisible(), !closes);
    // For the windows other than the disclaimer this confirms the initial value, as they are not
    // given the record.
    QCOMPARE(isTrue(w.record.Cancelled), cancelled);
}

void DialogsTest::closeCommand_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : AllWindows)
        QTest::newRow(qPrintable(name)) << name;
}

void DialogsTest::closeCommand() {
    // A close from the window manager (the close button, Alt+F4) closes every window, also
    // those that have no close button; it never counts as refusing the disclaimer.
    QFETCH(QString, window);

    Window w(window);
    QDialog* d = w.dialog.get();
    // Stays null if the callback does not run, and the comparison with d then fails. The checks
    // stand after exec() because a failing QCOMPARE inside the lambda would leave only the lambda.
    QWidget* closed = nullptr;
    bool accepted = false;
    // Has to come before exec(), which runs its own event loop and returns when the dialog has
    // closed. The references captured here stay valid, since the function is still waiting in
    // exec() when the callback runs.
    qeva::test::whenModal([&](QWidget* modal) {
        closed = modal;
        // close() returns false if the window refuses the close event, so accepted tells a real
        // close from one that was ignored.
        accepted = modal->close();
    });
    d->exec();
    QCOMPARE(closed, d);
    QVERIFY(accepted);
    QVERIFY(!d->isVisible());
    QVERIFY(!isTrue(w.record.Cancelled));
}

void DialogsTest::aboutFromDisclaimer() {
    // About opens modally above the disclaimer, which stays open beneath it, and looks the same
    // however often it is opened.
    Window w("Disclaimer");
    QList<QImage> looks;
    // Collects what goes wrong inside the callbacks, where a failing check could not end the test
    // function. Comparing it with an empty list at the end prints the messages.
    QStringList problems;
    auto openAbout = [&](QWidget* disclaimer) {
        qeva::test::whenModal(
            [&, disclaimer](QWidget* about) {
                if (about->objectName() != "About" || about->parentWidget() != disclaimer ||
                    !disclaimer->isVisible() || !about->isModal())
                    problems << "About is not a modal window over the disclaimer";
                looks << about->grab().toImage();
                about->findChild<QPushButton*>("cmdOK")->click();
            },
            disclaimer);
        disclaimer->findChild<QPushButton*>("cmdAbout")->click();
    };
    // Runs inside the disclaimer's exec(). It opens About three times in turn and then presses OK,
    // which lets exec() return.
    qeva::test::whenModal([&](QWidget* disclaimer) {
        for (int i = 0; i < 3; ++i)
            openAbout(disclaimer);
        disclaimer->findChild<QPushButton*>("cmdOK")->click();
    });
    w.dialog->exec();
    QCOMPARE(problems, QStringList());
    QCOMPARE(looks.size(), 3);
    // The images are compared pixel by pixel, so anything left over from an earlier opening, such
    // as a moved control or another focus mark, shows up.
    QCOMPARE(looks.at(1), looks.at(0));
    QCOMPARE(looks.at(2), looks.at(0));
    QVERIFY(w.dialog->findChildren<About*>().isEmpty()); // each one is gone when closed
    QVERIFY(!isTrue(w.record.Cancelled));
}

void DialogsTest::accessibleNames_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : AllWindows)
        QTest::newRow(qPrintable(name)) << name;
}

void DialogsTest::accessibleNames() {
    QFETCH(QString, window);

    Window w(window);
    w.dialog->show();
    // Goes through every child widget. One that is neither a button nor a label only has to offer
    // an accessible interface; its name is not checked.
    for (QWidget* c : w.dialog->findChildren<QWidget*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        QVERIFY(a);
        const QString name = a->text(QAccessible::Name);
        if (auto* b = qobject_cast<QPushButton*>(c)) {
            QCOMPARE(name, b->text());
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            // A picture has no text from which a name could be taken, so it needs a description
            // set for it; more than five characters are asked for, which rules out an empty one.
            if (l->text().isEmpty())
                QVERIFY2(name.size() > 5, qPrintable(c->objectName())); // a picture
            else
                QCOMPARE(name, l->text());
        }
    }
}

QTEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
