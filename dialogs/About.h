#pragma once

#include <QDialog>

#include "SharedRecord.h"

namespace qeva {

class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);

private:

};

} // namespace qeva
