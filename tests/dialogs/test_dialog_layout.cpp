// What the five windows hold and where: controls' places and stacking, label texts and looks,
// pictures at natural size.
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/Startup.h"
#include "assets/Pictures.h"
#include "tests/dialogs/DialogWindow.h"
#include "tests/support/Languages.h"
#include "ui/kit/WindowStyle.h"
#include "ui/language/ProgramTexts.h"

using namespace qeva;
using namespace qeva::test;
using style::bgr;

// Checks each dialog against tables of expected values. Qt Test runs the private slots in order,
// calling a slot's _data partner first and then the slot once per row. Each run builds its own
// DialogWindow from the window name in the row, looks widgets up by object name and compares them,
// so no state passes from one row to the next. Object names are therefore part of what is tested:
// renaming a control breaks its rows. The fit test reads its widgets from the window instead of a
// table, and repeats for every language.
class DialogLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, ahead of all the data functions, so the application is prepared before any of
    // them builds a font or any test opens a window.
    void initTestCase() { prepareApplication(); }

    void controlGeometry_data();
    void controlGeometry();
    void frontToBack_data();
    void frontToBack();
    void labelLook_data();
    void labelLook();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void pictures_data();
    void pictures();
};

void DialogLayoutTest::controlGeometry_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place"); // pixels: the stated twips at 15 to a pixel

    struct Row {
        const char* window;
        const char* control;
        QRect place;
    };
    const Row rows[] = {
        {"Disclaimer", "cmdAbout", {320, 216, 57, 25}},         // 4800, 3240, 855 x 375
        {"Disclaimer", "cmdCancel", {208, 216, 57, 25}},        // 3120, 3240, 855 x 375
        {"Disclaimer", "cmdOK", {96, 216, 57, 25}},             // 1440, 3240, 855 x 375
        {"Disclaimer", "imgOrvoLogo", {336, 8, 131, 182}},      // 5040, 120, 1965 x 2730
        {"Disclaimer", "lblLegalese", {8, 56, 321, 137}},       // 120, 840, 4815 x 2055
        {"Disclaimer", "lblTitle", {8, 8, 321, 49}},            // 120, 120, 4815 x 735
        {"About", "cmdOK", {32, 112, 65, 25}},                  // 480, 1680, 975 x 375
        {"About", "imgQEVALogo", {8, 8, 93, 93}},               // 120, 120, 1395 x 1395
        {"About", "lblAboutInfo", {112, 8, 217, 129}},          // 1680, 120, 3255 x 1935
        {"Instructions", "cmdOK", {472, 296, 81, 25}},          // 7080, 4440, 1215 x 375
        {"Instructions", "Image1", {8, 168, 452, 155}},         // 120, 2520, 6780 x 2325
        {"Instructions", "lblInstructions", {8, 56, 545, 105}}, // 120, 840, 8175 x 1575
        {"Instructions", "lblTitle", {8, 0, 545, 49}},          // 120, 0, 8175 x 735
        {"Instructions", "Label1", {376, 280, 73, 17}},         // 5640, 4200, 1095 x 255
        {"Instructions", "Label2", {48, 232, 57, 17}},          // 720, 3480, 855 x 255
        {"Instructions", "Label3", {320, 176, 81, 17}},         // 4800, 2640, 1215 x 255
        {"Instructions", "Label4", {464, 184, 73, 17}},         // 6960, 2760, 1095 x 255
        {"Instructions", "Label5", {440, 256, 97, 17}},         // 6600, 3840, 1455 x 255
        {"Instructions", "Label6", {248, 256, 57, 17}},         // 3720, 3840, 855 x 255
        {"Instructions", "Label7", {248, 200, 57, 17}},         // 3720, 3000, 855 x 255
        {"Instructions", "Label8", {184, 184, 57, 17}},         // 2760, 2760, 855 x 255
        {"Bells", "Image1", {8, 8, 100, 94}},                   // 120, 120, 1500 x 1410
        {"Bells", "cmdYeah", {8, 112, 100, 25}},                // 120, 1680, 1500 x 375
        {"Whistles", "imgWhistles", {8, 8, 100, 99}},           // 120, 120, 1500 x 1485
        {"Whistles", "Label1", {0, 112, 113, 17}},              // 0, 1680, 1695 x 255
        {"Whistles", "cmdWhatever", {8, 136, 105, 25}},         // 120, 2040, 1575 x 375
    };
    // The window name belongs in the row name because control names repeat: Label1 is in both
    // Instructions and Whistles, and Image1 in both Instructions and Bells.
    for (const Row& r : rows)
        QTest::addRow("%s %s", r.window, r.control) << r.window << r.control << r.place;
    // A line's control covers the box between its two end points, both included.
    for (const Line& l : Lines)
        QTest::addRow("Instructions %s", l.name) << "Instructions" << l.name << boxOf(l);
}

void DialogLayoutTest::controlGeometry() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, place);

    DialogWindow w(window);
    QWidget* c = w.child(control);
    // geometry() is relative to the parent widget, so the expected place is a position in the
    // window only if the dialog itself is the parent.
    QCOMPARE(c->parentWidget(), w.dialog.get());
    QCOMPARE(c->geometry(), place);
    // Showing a window can activate a layout or resize its children, so the place is compared
    // again afterwards.
    w.dialog->show();
    QCOMPARE(c->geometry(), place);
}

void DialogLayoutTest::frontToBack_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order"); // front to back

    QTest::newRow("Disclaimer") << "Disclaimer"
                                << QStringList{"cmdAbout",    "cmdCancel",   "cmdOK",
                                               "imgOrvoLogo", "lblLegalese", "lblTitle"};
    QTest::newRow("About") << "About" << QStringList{"cmdOK", "imgQEVALogo", "lblAboutInfo"};
    // The labels are not in numerical order here; the sequence is the expected stacking and must
    // not be sorted.
    QStringList instructions{"cmdOK",  "Label2", "Label8", "Label7", "Label3",
                             "Label4", "Label6", "Label5", "Label1"};
    // The lines lie behind the labels and in front of the picture. They are expected in the order
    // of the Lines table, so reordering that table changes the stacking this test demands.
    for (const Line& l : Lines)
        instructions << l.name;
    instructions << "Image1"
                 << "lblInstructions"
                 << "lblTitle";
    QTest::newRow("Instructions") << "Instructions" << instructions;
}

void DialogLayoutTest::frontToBack() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);

    DialogWindow w(window);
    // A widget's children are kept in stacking order, the backmost first.
    QStringList stacked;
    // Prepending turns Qt's back-to-front child list into the front-to-back order of the table.
    for (QObject* o : w.dialog->children()) {
        // Children that are not widgets, and widgets without a name, are passed over. Any other
        // direct child counts, so an extra named control fails the comparison just as a missing
        // one does.
        if (o->isWidgetType() && !o->objectName().isEmpty())
            stacked.prepend(o->objectName());
    }
    QCOMPARE(stacked, order);
}

void DialogLayoutTest::labelLook_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");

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
    // Only Label1 is expected to wrap. The name goes through QByteArray so that == compares the
    // characters; on two plain char pointers it would compare addresses.
    for (const auto& c : callouts)
        QTest::addRow("Instructions %s", c[0])
            << "Instructions" << c[0] << c[1] << standard << bgr(0x000000FF) << left
            << (QByteArray(c[0]) == "Label1");
    QTest::newRow("Whistles Label1")
        << "Whistles"
        << "Label1"
        << "(don't ask)" << standard << QColor(Qt::black) << centred << false;
}

void DialogLayoutTest::labelLook() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(QColor, colour);
    QFETCH(int, alignment);
    QFETCH(bool, wrap);

    DialogWindow w(window);
    auto* l = w.child<QLabel>(label);
    QCOMPARE(l->text(), text);
    // Plain text is set explicitly: QLabel's default guesses the format and could take a text for
    // markup.
    QCOMPARE(l->textFormat(), Qt::PlainText);
    // The font is compared by the four properties that matter here, not as a whole QFont, which
    // would also compare attributes the table does not state.
    QCOMPARE(l->font().family(), font.family());
    // pointSizeF keeps fractions such as 8.25 and 15.75. It returns -1 for a font sized in pixels,
    // so such a font fails here.
    QCOMPARE(l->font().pointSizeF(), font.pointSizeF());
    QCOMPARE(l->font().bold(), font.bold());
    QCOMPARE(l->font().italic(), font.italic());
    QCOMPARE(l->palette().color(QPalette::WindowText), colour);
    QCOMPARE(int(l->alignment()), alignment);
    QCOMPARE(l->wordWrap(), wrap);
    QVERIFY(!l->autoFillBackground()); // transparent
}

void DialogLayoutTest::textsFitTheirLabels_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    // One row for each pairing of language and window, so a translation that is too long is
    // reported with both.
    for (const QString& language : everyLanguage())
        for (const QString& name : AllWindows)
            QTest::newRow(qPrintable(name + ' ' + rowName(language))) << name << language;
}

void DialogLayoutTest::textsFitTheirLabels() {
    QFETCH(QString, window);
    QFETCH(QString, language);

    // Declared before the window so that the language is in force while the window is built, and
    // is released only after the window is gone.
    const InLanguage inLanguage(language);
    DialogWindow w(window);
    for (QLabel* l : w.dialog->findChildren<QLabel*>()) {
        // Labels that hold a picture have no text to measure.
        if (l->text().isEmpty())
            continue;
        const QFontMetrics metrics(l->font());
        const QRect box = l->contentsRect();
        if (l->wordWrap()) {
            // Wraps the text at the label's width in a box far taller than needed, so the result
            // is the height the text really takes. For a label 217 wide and 129 high without
            // margins, the text is wrapped at 217 and may come out at most 129 high.
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, box.width(), 10000), int(l->alignment()) | Qt::TextWordWrap, l->text());
            QVERIFY2(needed.height() <= box.height(), qPrintable(QString("%1 needs %2 px, has %3")
                                                                     .arg(l->objectName())
                                                                     .arg(needed.height())
                                                                     .arg(box.height())));
            // Wrapping breaks between words only, so a single word wider than the label shows up
            // as excess width, not height.
            QVERIFY2(needed.width() <= box.width(), qPrintable(l->objectName()));
        } else {
            // One line: its letters must lie inside the label.
            const QRect ink = metrics.tightBoundingRect(l->text());
            // The ink rectangle is measured from the baseline, with positive values below it. In a
            // top-aligned label, ascent plus ink bottom is thus the last row with ink: ascent 11
            // and bottom 2 give row 13, which fits a height of 17. The full line height is
            // deliberately not used, since it includes room that the letters at hand may not need.
            QVERIFY2(metrics.horizontalAdvance(l->text()) <= box.width(),
                     qPrintable(l->objectName()));
            QVERIFY2(metrics.ascent() + ink.bottom() < box.height(), qPrintable(l->objectName()));
        }
    }
    for (QPushButton* b : w.dialog->findChildren<QPushButton*>()) {
        const QFontMetrics metrics(b->font());
        // The text must leave 8 pixels of the button's width over, so a button 57 wide takes at
        // most 49 pixels of text. An ampersand marking a shortcut is measured as well.
        QVERIFY2(metrics.horizontalAdvance(b->text()) + 8 <= b->width(),
                 qPrintable(b->objectName()));
    }
}

void DialogLayoutTest::pictures_data() {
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

void DialogLayoutTest::pictures() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, file);

    DialogWindow w(window);
    auto* label = w.child<QLabel>(control);
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!label->hasScaledContents());
    const QPixmap expected = picture(file);
    // Also holds for a picture that could not be loaded: two null images are equal, so the label
    // must then be empty too.
    QCOMPARE(label->pixmap().toImage(), expected.toImage());
    // Has to come before the size and pixel checks, which need a real picture.
    if (expected.isNull())
        QSKIP("the picture has not been drawn yet");

    // At natural size, from the top-left corner, and at the design resolution it fills its
    // control exactly.
    QCOMPARE(expected.size() / expected.devicePixelRatio(), label->size());
    w.dialog->show();
    const QImage shown = w.grab();
    // Comparing QColor values includes alpha, so the source is made opaque like the grabbed
    // window.
    const QImage source = expected.toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = label->geometry().topLeft();
    // Opposite corners reveal a shift, scaling or cropping, and the inner point a wrong content.
    // For a 100 x 94 picture at (8, 8) the points (0, 0), (99, 93) and (50, 31) are looked up at
    // (8, 8), (107, 101) and (58, 39) in the window. The same offsets serve both images, which
    // presumes one image pixel per window pixel.
    for (QPoint p : {QPoint(0, 0), QPoint(source.width() - 1, source.height() - 1),
                     QPoint(source.width() / 2, source.height() / 3)})
        QCOMPARE(shown.pixelColor(origin + p), source.pixelColor(p));
}

QTEST_MAIN(DialogLayoutTest)
#include "test_dialog_layout.moc"
