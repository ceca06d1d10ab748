#include "ui/kit/ScreenPicture.h"

#include <QEvent>
#include <QWidget>

#include "assets/Pictures.h"

namespace qeva {

namespace {

class PictureFollower : public QObject {
public:
    PictureFollower(QWidget* widget, const QString& fileName,
                    std::function<void(const QPixmap&)> show)
        : QObject(widget), m_widget(widget), m_fileName(fileName), m_show(std::move(show)) {
        widget->installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt 6.4 tells a widget that its window changed screens by ScreenChangeInternal only;
        // from 6.6 on, a change of density on the same screen comes as DevicePixelRatioChange,
        // which alone will do once 6.6 is the oldest Qt supported (docs/workarounds.md).
        const QEvent::Type type = event->type();
        if (watched == m_widget && (type == QEvent::Show || type == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                                    || type == QEvent::DevicePixelRatioChange
#endif
                                    ))
            update();
        return false;
    }

private:
    void update() {
        const qreal ratio = m_widget->devicePixelRatioF();
        if (ratio == m_ratio)
            return;
        m_ratio = ratio;
        m_show(picture(m_fileName, ratio));
    }

    QWidget* m_widget;
    QString m_fileName;
    std::function<void(const QPixmap&)> m_show;
    qreal m_ratio = 0;
};

} // namespace

void followScreen(QWidget* widget, const QString& fileName,
                  std::function<void(const QPixmap&)> show) {
    new PictureFollower(widget, fileName, std::move(show));
}

} // namespace qeva
