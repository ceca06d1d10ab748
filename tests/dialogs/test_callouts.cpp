/*
 * Checks that the callouts of the Instructions window stay legible in each language that
 * everyLanguage() yields. One test is geometric: it walks the pixels of the connector lines and
 * looks for any that enter the words of a callout they don't belong to. The other grabs the window
 * and looks for pixels among the words that are neither red ink nor white ground. Both take the
 * callouts from linesOf() and the text area from wordsOf(), and gather their findings before they
 * fail.
 */
#include <QtTest>

#include <QLabel>

#include "app/Startup.h"
#include "dialogs/Instructions.h"
#include "tests/support/Child.h"
#include "tests/support/Languages.h"
#include "ui/kit/ConnectorLine.h"

using namespace qeva;

namespace {

// Which connector lines lead to which callout; no other line may come near its words.
std::map<QString, QStringList> linesOf() {
    // Line1 to Line17 each stand here once. A line is excused only from its own callout and must
    // still keep clear of the other seven.
    return {
        {"Label1", {"Line1", "Line2", "Line3", "Line4"}},
        {"Label2", {"Line5", "Line6", "Line7", "Line8"}},
        {"Label3", {"Line10"}},
        {"Label4", {"Line11"}},
        {"Label5", {"Line12", "Line13"}},
        {"Label6", {"Line14", "Line15"}},
        {"Label7", {"Line9", "Line16"}},
        {"Label8", {"Line17"}},
    };
}

// Where a callout's words lie in the window, with a pixel of clearance around them as far as
// the label reaches.
QRect wordsOf(const QLabel* label) {
    // boundingRect() takes alignment and wrapping as one set of flags; without the wrap flag, a
    // wrapping label would be measured as if its text never wrapped.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect words =
        QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
    // The measured rectangle is in the label's own coordinates; moving it by pos() puts it in the
    // parent's, where it can be compared with the lines' ends.
    return words.translated(label->pos()).adjusted(-1, -1, 1, 1) & label->geometry();
}

// Every pixel a line covers, end points included.
QList<QPoint> pixelsOf(const ConnectorLine* line) {
    const QPoint a = line->from();
    const QPoint b = line->to();
    // One step per pixel of the longer axis leaves no gaps: (0, 0) to (6, 2) gives 7 points, the
    // third being (12, 4) / 6, rounded to (2, 1). A line of no length gives its one point without
    // dividing by zero.
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    QList<QPoint> points;
    for (int i = 0; i <= steps; ++i)
        points << (steps == 0 ? a : a + (b - a) * i / steps);
    return points;
}

// The callouts' red, at any strength of anti-aliasing over the white ground.
bool isInkOnGround(QRgb pixel) {
    // Blending red into white keeps red at 255 while green and blue fall together: half strength
    // is about (255, 128, 128). Plain white passes too; grey fails on red, yellow on the gap
    // between green and blue.
    return qRed(pixel) >= 240 && std::abs(qGreen(pixel) - qBlue(pixel)) <= 16;
}

} // namespace

class CalloutsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }
    void noLineCrossesAnotherCallout_data() { languageRows(); }
    void noLineCrossesAnotherCallout();
    void calloutWordsStandOnClearGround_data() { languageRows(); }
    void calloutWordsStandOnClearGround();

private:
    static void languageRows() {
        QTest::addColumn<QString>("language");
        for (const QString& language : test::everyLanguage())
            QTest::newRow(qPrintable(test::rowName(language))) << language;
    }
};

void CalloutsTest::noLineCrossesAnotherCallout() {
    QFETCH(QString, language);
    // Declared before the window, so it is in place while the window is built and outlives it.
    const test::InLanguage inLanguage(language);
    Instructions window;
    const QList<ConnectorLine*> lines = window.findChildren<ConnectorLine*>();
    // Matches the 17 names in linesOf(); a line missing from the window would otherwise go
    // unchecked without notice.
    QCOMPARE(lines.size(), 17);
    QStringList crossings;
    for (const auto& [name, own] : linesOf()) {
        const auto* label = window.findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        const QRect words = wordsOf(label);
        for (const ConnectorLine* line : lines) {
            if (own.contains(line->objectName()))
                continue;
            for (QPoint p : pixelsOf(line))
                if (words.contains(p)) {
                    crossings << QStringLiteral("%1 runs through \"%2\" at %3, %4")
                                     .arg(line->objectName(), label->text())
                                     .arg(p.x())
                                     .arg(p.y());
                    // One hit per line and callout is enough for the report.
                    break;
                }
        }
    }
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join('\n')));
}

void CalloutsTest::calloutWordsStandOnClearGround() {
    // Nothing of the picture beneath, its frame, bars, buttons or logo, shows among the words.
    QFETCH(QString, language);
    const test::InLanguage inLanguage(language);
    Instructions window;
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    QStringList crossed;
    for (const auto& entry : linesOf()) {
        const auto* label = test::child<QLabel>(&window, entry.first);
        const QRect words = wordsOf(label);
        // The grab is in device pixels, the words in logical ones: at ratio 2, a 50 x 12 area at
        // (10, 20) becomes 100 x 24 at (20, 40).
        const QRect pixels(words.topLeft() * ratio, words.size() * ratio);
        int foreign = 0;
        QPoint first;
        // QRect's bottom() and right() are the last row and column inside it, hence <=. Each
        // foreign pixel is counted, but only the first is kept for the message.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (!isInkOnGround(shot.pixel(x, y)) && foreign++ == 0)
                    first = QPoint(x, y);
        if (foreign > 0)
            crossed << QStringLiteral("\"%1\": %2 pixels of something else, first at %3, %4 (%5)")
                           .arg(label->text())
                           .arg(foreign)
                           .arg(first.x())
                           .arg(first.y())
                           .arg(QColor(shot.pixel(first)).name());
    }
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join('\n')));
}

QTEST_MAIN(CalloutsTest)
#include "test_callouts.moc"
