#pragma once

#include <QDialog>

namespace qeva {

// A picture of two bells and a button that closes it; no bearing on the questionnaire.
class Bells : public QDialog {
    Q_OBJECT
public:
    explicit Bells(QWidget* parent = nullptr);
};

} // namespace qeva
