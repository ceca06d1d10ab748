#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QAccessibleInterface;

namespace qeva {

// A horizontal bar of value 0..100: the part from its left end to value/100 of its width in
// the fill colour, the rest in the back colour. No frame, no text, no input. The filled part
// is fillWidth(width, value) = (width * value + 50) / 100 whole pixels, the fraction rounded
// half up, the same for every bar.
class Gauge : public QWidget {
    Q_OBJECT
public:
    // Which of the two parts a reader is told about: the one the window marks as the result.
    enum class Marked { Fill, Back };

    explicit Gauge(QWidget* parent = nullptr);

    // Presents the bar to a screen reader as a progress bar; installed at start-up.
    static QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

    static int fillWidth(int width, int value);

    int value() const { return m_value; }
    void setValue(int value); // clamped to 0..100

    QColor fillColour() const { return m_fill; }
    QColor backColour() const { return m_back; }
    void setFillColour(const QColor& colour);
    void setBackColour(const QColor& colour);

    // The accessible name becomes "<pole> <n>", n being the marked part's share in percent.
    void setPole(const QString& pole, Marked marked);
    const QString& pole() const { return m_pole; }
    int markedShare() const;
    void setMarkedShare(int share); // sets the value so that the marked part has this share

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleName();
    void announceLevel();

    int m_value = 0;
    QColor m_fill = Qt::white;
    QColor m_back = Qt::white;
    QString m_pole;
    Marked m_marked = Marked::Fill;
};

} // namespace qeva
