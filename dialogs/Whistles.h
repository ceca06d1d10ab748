#pragma once

#include <QDialog>

namespace qeva {

// A picture of a duck, a caption and a button that closes it; no bearing on the questionnaire.
class Whistles : public QDialog {
    Q_OBJECT
public:
    explicit Whistles(QWidget* parent = nullptr);
};

} // namespace qeva
