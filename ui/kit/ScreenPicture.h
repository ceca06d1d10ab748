#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;

namespace qeva {

// Shows the program's picture `fileName` through `show` at the density of the screen `widget`
// is on, and again whenever its window comes to a screen of another density (a desktop of
// mixed screens): the application's own ratio is that of one screen only.
void followScreen(QWidget* widget, const QString& fileName,
                  std::function<void(const QPixmap&)> show);

} // namespace qeva
