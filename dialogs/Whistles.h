#pragma once

#include <QDialog>

#include "SharedRecord.h"

namespace qeva {

class Whistles : public QDialog {
    Q_OBJECT
public:
    explicit Whistles(QWidget* parent = nullptr);

private:

};

} // namespace qeva
