#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace qeva {

// A short notice for a screen reader alone, such as "The results were copied.": a status
// object that shows nothing on screen. Each say() shows it anew, which a reader (Orca 43 and 48)
// speaks as a notification; Qt 6.4 has no announcements, and its bridge reports a changed name
// or description without the text.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent);

    void say(const QString& notice);
};

// Its interface: a notification that stands outside its window for a reader, which would
// otherwise read the whole window again before each notice (Orca 43 does).
class SpokenNoticeAccessible : public QAccessibleWidget {
public:
    explicit SpokenNoticeAccessible(SpokenNotice* notice);

    QAccessibleInterface* parent() const override;
};

} // namespace qeva
