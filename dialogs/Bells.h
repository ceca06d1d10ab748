#pragma once

#include <QDialog>

#include "SharedRecord.h"

namespace qeva {

class Bells : public QDialog {
    Q_OBJECT
public:
    explicit Bells(QWidget* parent = nullptr);

private:

};

} // namespace qeva
