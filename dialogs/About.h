#pragma once

#include <QDialog>

namespace qeva {

// Who wrote the program and how to reach them; shown from the disclaimer and the Help menu.
class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);
};

} // namespace qeva
