#include <QtTest>
class NoveltyTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(NoveltyTest)
#include "test_novelty.moc"
