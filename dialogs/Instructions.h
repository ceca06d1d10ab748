#pragma once

#include <QDialog>

#include "SharedRecord.h"

namespace qeva {

class Instructions : public QDialog {
    Q_OBJECT
public:
    explicit Instructions(QWidget* parent = nullptr);

private:

};

} // namespace qeva
