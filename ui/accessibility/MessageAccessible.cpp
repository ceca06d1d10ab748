#include "ui/accessibility/MessageAccessible.h"

#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocumentFragment>

namespace qeva {

namespace {
// The name Qt gives a message box's label of its words.
constexpr char WordsName[] = "qt_msgbox_label";

QMessageBox* boxOf(const QWidget* widget) {
    return widget ? qobject_cast<QMessageBox*>(widget->window()) : nullptr;
}

QAbstractButton* labelledButton(const QMessageBox* box) {
    if (QAbstractButton* button = box->defaultButton())
        return button;
    const QList<QAbstractButton*> buttons = box->buttons();
    return buttons.isEmpty() ? nullptr : buttons.first();
}

QLabel* wordsOf(const QMessageBox* box) {
    return box->findChild<QLabel*>(QLatin1String(WordsName));
}
} // namespace

bool isMessageWords(const QObject* label) {
    return label && label->objectName() == QLatin1String(WordsName) && label->isWidgetType() &&
           boxOf(static_cast<const QWidget*>(label));
}

QLabel* messageWordsOf(const QAbstractButton* button) {
    const QMessageBox* box = boxOf(button);
    return box && labelledButton(box) == button ? wordsOf(box) : nullptr;
}

MessageWordsAccessible::MessageWordsAccessible(QLabel* words)
    : QAccessibleWidget(words, QAccessible::StaticText) {}

QString MessageWordsAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const auto* label = static_cast<const QLabel*>(widget());
    const QString words = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(words)))
        return QTextDocumentFragment::fromHtml(words).toPlainText();
    return words;
}

void* MessageWordsAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString MessageWordsAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return text(QAccessible::Name).mid(startOffset, endOffset - startOffset);
}

int MessageWordsAccessible::characterCount() const {
    return int(text(QAccessible::Name).size());
}

void MessageWordsAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString MessageWordsAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run over the whole words, in the program's language: a reader that reads the text
    // picks its voice by it.
    *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
    *endOffset = *startOffset < 0 ? -1 : characterCount();
    return QStringLiteral("language:%1;").arg(QLocale().bcp47Name());
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
MessageWordsAccessible::relations(QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    if (match & QAccessible::Labelled)
        if (const QMessageBox* box = boxOf(widget()))
            if (QAbstractButton* button = labelledButton(box))
                if (QAccessibleInterface* labelled = QAccessible::queryAccessibleInterface(button))
                    found.append({labelled, QAccessible::Labelled});
    return found;
}

} // namespace qeva
