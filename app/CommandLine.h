#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace qeva {

// What qeva was asked to do on its command line:
//   qeva [FILE]                 the windows as always; the questionnaire then opens FILE
//   qeva --score [--json] FILE...  no window: each file's type and bar shares
//   qeva --help | --version
// Qt's own -platform, -display and -style pass through to the application object unchanged.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(qeva::CommandLine)

public:
    enum class Action { Run, Help, Version, Score, UsageError };

    // `arguments` are argv's entries; the first is the program's own name. The help and the
    // usage errors are in the language in use when it is made.
    explicit CommandLine(int argc, const char* const* argv);

    Action action() const { return m_action; }
    // Run: the file to open, as an absolute path, or empty for a fresh sheet.
    QString startFile() const { return m_startFile; }
    // Score: the files as they were given, byte for byte.
    const std::vector<std::string>& scoreFiles() const { return m_scoreFiles; }
    bool json() const { return m_json; }
    // UsageError: what was wrong, as one sentence.
    QString usageError() const { return m_error; }

    // Everything but Run: prints what was asked for and returns the exit status (0 done, 1 a
    // file refused, 2 a usage error). Needs a QCoreApplication, but no display.
    int runWithoutDisplay() const;

    // The options and their descriptions, as --help prints them.
    QString helpText() const;

private:
    int score() const;
    QCommandLineParser m_parser;
    QCommandLineOption m_help{{QStringLiteral("h"), QStringLiteral("help")},
                              tr("Show this help and exit.")};
    QCommandLineOption m_version{{QStringLiteral("v"), QStringLiteral("version")},
                                 tr("Show the program's version and exit.")};
    QCommandLineOption m_score{
        QStringLiteral("score"),
        tr("Score each answer FILE without opening a window: print its type and the strength of "
           "each of the eight preferences that the result bars show.")};
    QCommandLineOption m_jsonOption{QStringLiteral("json"),
                                    tr("With --score, print the scores as one JSON array.")};
    Action m_action = Action::Run;
    QString m_startFile;
    std::vector<std::string> m_scoreFiles;
    bool m_json = false;
    QString m_error;
};

} // namespace qeva
