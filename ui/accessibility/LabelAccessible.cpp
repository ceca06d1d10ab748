#include "ui/accessibility/LabelAccessible.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTextDocumentFragment>

#include "ui/kit/AccessKeys.h"

namespace qeva {

namespace {
constexpr char Name[] = "qevaLabelFor";

// The widgets a label goes with, kept on the label.
class Belonging : public QObject { // clazy:exclude=missing-qobject-macro
public:
    Belonging(QLabel* label, const QList<QWidget*>& widgets, QAccessible::Relation related)
        : QObject(label), m_related(related) {
        setObjectName(QLatin1String(Name));
        for (QWidget* w : widgets)
            m_widgets.append(w);
    }

    QList<QPointer<QWidget>> m_widgets;
    QAccessible::Relation m_related;
};

Belonging* belongingOf(const QObject* label) {
    return static_cast<Belonging*>(
        label->findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
}
} // namespace

void setLabelFor(QLabel* label, const QList<QWidget*>& widgets, QAccessible::Relation related) {
    delete belongingOf(label);
    new Belonging(label, widgets, related);
    // Qt keeps the interface it first made for the label (already when the label got its first
    // text, with accessibility on or not): the next one asked for is this program's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label))
        if (!dynamic_cast<LabelAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void nameFieldsByTheirLabels(QWidget* window) {
    static const QLatin1String handOverName("qevaFocusHandOver");
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        QWidget* field = label->buddy();
        if (!field || field->objectName() == handOverName)
            continue;
        // Not told of the hidden widget, which goes with the window while a reader may still
        // hold what it was told of it.
        setLabelFor(label, {field}, QAccessible::Labelled);
        if (field->accessibleName().isEmpty())
            field->setAccessibleName(withoutAccessKeys(label->text()));
        auto* handOver = new QWidget(label->parentWidget());
        handOver->setObjectName(handOverName);
        handOver->hide();
        // A label passes its access key only to a buddy that takes the focus.
        handOver->setFocusPolicy(Qt::StrongFocus);
        handOver->setFocusProxy(field);
        label->setBuddy(handOver);
    }
}

bool LabelAccessible::goesWithWidgets(const QObject* label) {
    return belongingOf(label) != nullptr;
}

LabelAccessible::LabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString LabelAccessible::words() const {
    const auto* label = static_cast<const QLabel*>(widget());
    const QString words = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(words)))
        return QTextDocumentFragment::fromHtml(words).toPlainText();
    return words;
}

QString LabelAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? words() : name;
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
LabelAccessible::relations(QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    if (const Belonging* belonging = belongingOf(widget());
        belonging && (match & belonging->m_related))
        for (const QPointer<QWidget>& w : belonging->m_widgets)
            if (QAccessibleInterface* other =
                    w ? QAccessible::queryAccessibleInterface(w.data()) : nullptr)
                found.append({other, belonging->m_related});
    return found;
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString LabelAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return words().mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const {
    return int(words().size());
}

void LabelAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString LabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run over the whole words, in the program's language: a reader that reads the text
    // picks its voice by it.
    *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
    *endOffset = *startOffset < 0 ? -1 : characterCount();
    return QStringLiteral("language:%1;").arg(QLocale().bcp47Name());
}

} // namespace qeva
