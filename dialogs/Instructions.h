#pragma once

#include <QDialog>

namespace qeva {

// How to use the questionnaire: a paragraph and an annotated picture of its window.
class Instructions : public QDialog {
    Q_OBJECT
public:
    explicit Instructions(QWidget* parent = nullptr);
};

} // namespace qeva
