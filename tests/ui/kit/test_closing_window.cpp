#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ui/kit/ClosingWindow.h"

using namespace qeva;

class ClosingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void keptHiddenAMomentThenDeleted();
    void goesWithItsOwner();
    void withoutOwnerGoesAtOnce();
};

void ClosingWindowTest::keptHiddenAMomentThenDeleted() {
    QWidget owner;
    owner.show();
    QPointer<QDialog> closed;
    QElapsedTimer sinceClosed;
    {
        auto dialog = openWindow<QDialog>(&owner);
        closed = dialog.get();
        QTimer::singleShot(0, dialog.get(), &QDialog::accept);
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        sinceClosed.start();
    }
    QVERIFY(closed);
    QVERIFY(!closed->isVisible());
    // Still there while a screen reader may ask after it, and deleted soon after.
    QTest::qWait(500);
    QVERIFY(closed);
    const auto kept = DeleteWhenUnheard::KeptHidden.count();
    QTRY_VERIFY_WITH_TIMEOUT(!closed, int(kept) * 3);
    QVERIFY(sinceClosed.elapsed() >= kept - kept / 10); // a coarse timer's leeway
}

void ClosingWindowTest::goesWithItsOwner() {
    auto owner = std::make_unique<QWidget>();
    QPointer<QDialog> closed;
    {
        auto dialog = openWindow<QDialog>(owner.get());
        closed = dialog.get();
    }
    QVERIFY(closed);
    owner.reset();
    QVERIFY(!closed);
    // The timer went with it: nothing is left to run on a deleted window.
    QTest::qWait(int(DeleteWhenUnheard::KeptHidden.count()) + 200);
}

void ClosingWindowTest::withoutOwnerGoesAtOnce() {
    QPointer<QDialog> closed;
    {
        auto dialog = openWindow<QDialog>();
        closed = dialog.get();
    }
    QVERIFY(!closed);
}

QTEST_MAIN(ClosingWindowTest)
#include "test_closing_window.moc"
