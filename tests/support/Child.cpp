/*
 * Records a failed child lookup against the caller's line and owns the blank widgets handed out in
 * its place, until the application object goes.
 */
#include "tests/support/Child.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QtTest>

namespace qeva::test::detail {

namespace {

QList<QPointer<QObject>>& standIns() {
    static QList<QPointer<QObject>> kept;
    return kept;
}

// Runs as the application object goes, while widgets can still be deleted.
void deleteStandIns() {
    for (const QPointer<QObject>& o : std::as_const(standIns()))
        delete o.data();
    standIns().clear();
}

} // namespace

void reportMissing(const QObject* parent, const QString& name, const char* className,
                   const char* file, int line) {
    const QString where = parent ? parent->objectName() : QStringLiteral("nothing");
    const QString message =
        QStringLiteral("no %1 named %2 in %3").arg(QLatin1String(className), name, where);
    QTest::qFail(qPrintable(message), file, line);
}

void keepStandIn(QObject* standIn) {
    if (standIns().isEmpty())
        qAddPostRoutine(deleteStandIns);
    standIns().append(standIn);
}

} // namespace qeva::test::detail
