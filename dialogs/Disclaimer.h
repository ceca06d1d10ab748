#pragma once

#include <QDialog>

#include "core/SharedRecord.h"

namespace qeva {

// The disclaimer the user accepts (OK, or closing it) or refuses (Cancel) before anything else.
class Disclaimer : public QDialog {
    Q_OBJECT
public:
    explicit Disclaimer(SharedRecord& record, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void acceptTerms();
    void refuseTerms();
    void showAbout();
    void finishStart();

    SharedRecord& m_record;
    bool m_painted = false;
};

} // namespace qeva
