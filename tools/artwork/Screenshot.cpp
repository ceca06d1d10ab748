#include "tools/artwork/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include "dialogs/Instructions.h"
#include "questionnaire/Question.h"
#include "ui/kit/ConnectorLine.h"
#include "ui/kit/WindowStyle.h"
#include "ui/language/Language.h"

namespace artwork {

namespace {

// A raised window frame with a title bar, the way a desktop of the questionnaire's era drew
// a fixed-border window without a control menu: no icon and no buttons.
void drawFrame(QPainter& p, const QRect& outer, int titleBottom, const QString& title) {
    const QColor face(192, 192, 192);
    p.fillRect(outer, face);
    p.setPen(face);
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(outer.left() + 1, outer.top() + 1, outer.right() - 1, outer.top() + 1);
    p.drawLine(outer.left() + 1, outer.top() + 1, outer.left() + 1, outer.bottom() - 1);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(outer.left() + 1, outer.bottom() - 1, outer.right() - 1, outer.bottom() - 1);
    p.drawLine(outer.right() - 1, outer.top() + 1, outer.right() - 1, outer.bottom() - 1);
    p.setPen(Qt::black);
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());

    const QRect bar(outer.left() + 3, outer.top() + 3, outer.width() - 6,
                    titleBottom - outer.top() - 3);
    // Drawn as an inactive title bar, as it is while the instructions window has the focus; a
    // light one also keeps the red callouts that stand over it readable.
    p.fillRect(bar, QColor(212, 212, 212));
    p.setPen(QColor(64, 64, 64));
    p.setFont(qeva::style::msSansSerif(8.25, true));
    p.drawText(bar.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
}

// Where the instructions window's callouts set their words over the screenshot, in the
// screenshot's own coordinates, with a pixel of room around them inside each label.
QList<QRect> calloutWords() {
    const qeva::Instructions instructions;
    const QWidget* picture = instructions.findChild<QWidget*>(QStringLiteral("Image1"));
    QList<QRect> words;
    for (const QLabel* label : instructions.findChildren<QLabel*>()) {
        if (!label->objectName().startsWith(QLatin1String("Label")))
            continue;
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text =
            QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
        const QRect room = text.translated(label->pos()).adjusted(-1, -1, 1, 1) & label->geometry();
        words << room.translated(-picture->pos());
    }
    return words;
}

// Where the callouts' brace beside the two choices begins, in the questionnaire window.
int braceLeft() {
    const qeva::Instructions instructions;
    const QWidget* picture = instructions.findChild<QWidget*>(QStringLiteral("Image1"));
    int left = instructions.width();
    for (const auto* line : instructions.findChildren<qeva::ConnectorLine*>())
        if (line->objectName() == QLatin1String("Line1") ||
            line->objectName() == QLatin1String("Line3"))
            left = std::min({left, line->from().x(), line->to().x()});
    return left - picture->x() - ScreenshotClientOrigin.x();
}

// Where the caption of a choice lies, in the window.
QRect captionOf(const QRadioButton* choice) {
    QStyleOptionButton option;
    option.initFrom(choice);
    option.text = choice->text();
    const QRect room =
        choice->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, choice);
    return QRect(choice->pos() + room.topLeft(),
                 QSize(choice->fontMetrics().horizontalAdvance(choice->text()), room.height()));
}

// Where the stem's words lie, in the window.
QRect stemOf(const QLabel* stem) {
    return QRect(stem->pos(),
                 QSize(stem->fontMetrics().horizontalAdvance(stem->text()), stem->height()));
}

} // namespace

QImage questionnaireScreenshot() {
    const qreal ratio = qApp->devicePixelRatio();
    qeva::SharedRecord record;
    record.CurrentQuestion = 1;
    qeva::LoadQuestions(record, qeva::itemInLanguage);
    // Every item answered, and the last item showing with its second choice; in a language
    // whose last completions would run under the callouts' brace, the last item whose do not.
    for (int i = 1; i <= qeva::QuestionCount; ++i)
        record.Answers[i] = (i * 7) % 3 == 0 ? qeva::AnswerA : qeva::AnswerB;
    record.CurrentQuestion = qeva::QuestionCount;

    qeva::Question window(record);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    // The words of the item must stay clear of the callouts' words and of the brace.
    const int brace = braceLeft();
    const int menuHeight = window.findChild<QMenuBar*>("menuBar")->height();
    const QPoint toShot = ScreenshotClientOrigin - QPoint(0, menuHeight);
    const QList<QRect> callouts = calloutWords();
    const auto* stem = window.findChild<QLabel*>(QStringLiteral("lblQuestion"));
    const auto* choiceA = window.findChild<QRadioButton*>(QStringLiteral("optChoiceA"));
    const auto* choiceB = window.findChild<QRadioButton*>(QStringLiteral("optChoiceB"));
    const auto clear = [&] {
        const QRect choices = captionOf(choiceA) | captionOf(choiceB);
        if (choices.right() >= brace - 1)
            return false;
        for (const QRect& words : {stemOf(stem), choices})
            for (const QRect& callout : callouts)
                if (words.translated(toShot).intersects(callout))
                    return false;
        return true;
    };
    for (int item = qeva::QuestionCount; item >= 1; --item) {
        record.CurrentQuestion = qeva::Int16(item);
        window.DrawQuestion();
        if (clear())
            break;
    }
    record.Answers[record.CurrentQuestion] = qeva::AnswerB;
    window.DrawQuestion();
    QApplication::processEvents();
    const QImage widget = window.grab().toImage();
    window.hide();

    QImage shot(ScreenshotSize * ratio, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    QPainter p(&shot);
    const int titleBottom = ScreenshotClientOrigin.y() - menuHeight;
    drawFrame(p, QRect(QPoint(0, 0), ScreenshotSize), titleBottom, window.windowTitle());
    p.drawImage(ScreenshotClientOrigin - QPoint(0, menuHeight), widget);
    // The callouts stand over the picture; its frame, bars and logo would run through their
    // words, so the picture leaves them plain white ground.
    for (const QRect& words : calloutWords())
        p.fillRect(words, Qt::white);
    p.end();
    return shot;
}

} // namespace artwork
