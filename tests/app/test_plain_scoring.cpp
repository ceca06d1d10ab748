// The program scores the plainest command lines without Qt's option parser: each one it takes
// must read exactly as the parser reads it, and it must leave every other one to the parser.
#include <QtTest>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Scoring.h"

using qeva::CommandLine;

class PlainScoringTest : public QObject {
    Q_OBJECT
private slots:
    void readsAsTheParserReads_data();
    void readsAsTheParserReads();
};

void PlainScoringTest::readsAsTheParserReads_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<bool>("plain"); // taken without the parser
    // Taking the list as a parameter lets each row write it in braces. The arguments are byte
    // arrays and not strings, so that names that are not valid UTF-8 reach both readers unchanged.
    const auto row = [](const char* name, QByteArrayList arguments, bool plain) {
        QTest::newRow(name) << arguments << plain;
    };
    row("one file", {"--score", "a.qev"}, true);
    row("files before and after", {"a.qev", "--score", "b.qev", "c d.qev"}, true);
    row("json", {"--json", "a.qev", "--score"}, true);
    row("twice", {"--score", "--score", "a.qev", "a.qev"}, true);
    row("not UTF-8", {"--score", "caf\xe9.qev", "\xff\xfe"}, true);
    row("an empty name", {"--score", ""}, true);
    row("no file", {"--score"}, false);
    row("json alone", {"--json", "a.qev"}, false);
    row("no score", {"a.qev"}, false);
    // From here on each row has an argument that starts with a dash but is neither "--score" nor
    // "--json" exactly. One is enough to hand over the whole line, even a lone "-".
    row("single dash", {"-score", "a.qev"}, false);
    row("a dash file", {"--score", "-"}, false);
    row("after --", {"--score", "--", "-x.qev"}, false);
    row("unknown option", {"--score", "--bogus", "a.qev"}, false);
    row("a value", {"--score=a.qev"}, false);
    row("Qt's option", {"--score", "-platform", "offscreen", "a.qev"}, false);
}

void PlainScoringTest::readsAsTheParserReads() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, plain);
    // The program's name takes the place of argv[0]. argv only borrows the bytes, so the list must
    // stay as it is while both readers run.
    arguments.prepend("qeva");
    std::vector<const char*> argv;
    for (const QByteArray& argument : arguments)
        argv.push_back(argument.constData());
    const auto scoring = qeva::PlainScoring(int(argv.size()), argv.data());
    QCOMPARE(scoring.has_value(), plain);
    // Where the line is left to the parser there is no second reading to compare.
    if (!scoring)
        return;
    const CommandLine parsed(int(argv.size()), argv.data());
    QCOMPARE(parsed.action(), CommandLine::Action::Score);
    QVERIFY(parsed.scoreFiles() == scoring->files);
    QCOMPARE(parsed.json(), scoring->json);
}

// No window is needed, so this main makes do with a QCoreApplication.
QTEST_GUILESS_MAIN(PlainScoringTest)
#include "test_plain_scoring.moc"
