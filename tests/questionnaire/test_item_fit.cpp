#include <QtTest>

#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/Startup.h"
#include "tests/support/Languages.h"
#include "tests/support/QuestionnaireFixture.h"

using namespace qeva;

namespace {

// Room left around the widest text, so that a slightly wider face still shows every letter.
constexpr int SpareWidth = 2;

// Where a text would be cut in a control: what of it is wider or taller than the room.
QString overflow(const QWidget* control, const QRect& room, const QString& text) {
    const QFontMetrics metrics(control->font());
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    if (width + SpareWidth <= room.width() && height <= room.height())
        return {};
    return QStringLiteral("%1: \"%2\" needs %3 x %4 px, has %5 x %6 px")
        .arg(control->objectName(), text)
        .arg(width + SpareWidth)
        .arg(height)
        .arg(room.width())
        .arg(room.height());
}

// The part of an option button that its caption may take, beside the round indicator.
QRect captionRoom(const QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
}

} // namespace

class ItemFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyItemFitsItsControls_data();
    void everyItemFitsItsControls();
    void desktopFontChangesNothing();

private:
    // Every text of the 70 items in the language in use that its control cuts.
    static QStringList cutTexts();
};

void ItemFitTest::initTestCase() {
    prepareApplication();
    // What the platform theme put off until the program runs: qt6ct sets the desktop's font
    // then.
    QCoreApplication::processEvents();
    // Run under qt6ct, its theme is in force.
    if (qEnvironmentVariableIsSet("QEVA_QT6CT_ICONS"))
        QCOMPARE(QIcon::themeName(), qEnvironmentVariable("QEVA_QT6CT_ICONS"));
}

void ItemFitTest::everyItemFitsItsControls_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : test::everyLanguage())
        QTest::newRow(qPrintable(test::rowName(language))) << language;
}

void ItemFitTest::everyItemFitsItsControls() {
    QFETCH(QString, language);
    const test::InLanguage inLanguage(language);
    const QStringList cut = cutTexts();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

// A desktop that sets its own font while the program runs (a platform theme whose settings
// change): the windows keep theirs, open or opened later.
void ItemFitTest::desktopFontChangesNothing() {
    const QFont program = QApplication::font();
    {
        test::QuestionnaireFixture open;
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        QCOMPARE(QApplication::font(), program);
        QCOMPARE(open.child<QLabel>("lblQuestion")->font(), program);
    }
    const QStringList cut = cutTexts();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

QStringList ItemFitTest::cutTexts() {
    test::QuestionnaireFixture f;
    const auto* stem = f.child<QLabel>("lblQuestion");
    const auto* choiceA = f.choiceA();
    const auto* choiceB = f.choiceB();

    QStringList cut;
    for (int item = 1; item <= QuestionCount; ++item) {
        f.record.CurrentQuestion = Int16(item);
        f.window->DrawQuestion();
        const QString problems[] = {
            overflow(stem, stem->contentsRect(), stem->text()),
            overflow(choiceA, captionRoom(choiceA), choiceA->text()),
            overflow(choiceB, captionRoom(choiceB), choiceB->text()),
        };
        for (const QString& problem : problems)
            if (!problem.isEmpty())
                cut << QStringLiteral("item %1, %2").arg(item).arg(problem);
    }
    return cut;
}

QTEST_MAIN(ItemFitTest)
#include "test_item_fit.moc"
