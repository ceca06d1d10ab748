#pragma once

#include <QDialog>

#include "SharedRecord.h"

namespace qeva {

class Disclaimer : public QDialog {
    Q_OBJECT
public:
    explicit Disclaimer(SharedRecord& record, QWidget* parent = nullptr);

private:
    SharedRecord& m_record;
};

} // namespace qeva
