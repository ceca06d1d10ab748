#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/ScoreReport.h"

namespace qeva {

namespace {

void printTo(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
}

void printTo(std::FILE* stream, const QString& text) {
    printTo(stream, text.toLocal8Bit().toStdString());
}

} // namespace

CommandLine::CommandLine(int argc, const char* const* argv) {
    m_parser.setApplicationDescription(
        tr("QEVA asks 70 two-choice questions and shows your leaning on four type scales."));
    // Qt's own options are single-dash words; nothing here is a bundle of letters.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOptions({m_help, m_version, m_score, m_jsonOption});
    for (const char* name : {"platform", "display", "style"}) {
        QCommandLineOption qtOption(QString::fromLatin1(name), tr("Passed to Qt."),
                                    QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(qtOption);
    }
    m_parser.addPositionalArgument(
        tr("FILE"),
        tr("An answer file (.qev) to open in the questionnaire, or with --score, to score."),
        tr("[FILE...]"));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!m_parser.parse(arguments)) {
        m_action = Action::UsageError;
        m_error = m_parser.errorText();
        return;
    }
    if (m_parser.isSet(m_help)) {
        m_action = Action::Help;
        return;
    }
    if (m_parser.isSet(m_version)) {
        m_action = Action::Version;
        return;
    }
    const QStringList files = m_parser.positionalArguments();
    m_json = m_parser.isSet(m_jsonOption);
    if (m_parser.isSet(m_score)) {
        if (files.isEmpty()) {
            m_action = Action::UsageError;
            m_error = tr("--score needs at least one answer file.");
            return;
        }
        m_action = Action::Score;
        // The names exactly as given, even those that are not valid in the locale's encoding:
        // the positional arguments come in the order argv holds them.
        int next = 1;
        for (const QString& file : files) {
            while (next < argc && QString::fromLocal8Bit(argv[next]) != file)
                ++next;
            m_scoreFiles.emplace_back(next < argc ? argv[next++] : file.toLocal8Bit().data());
        }
        return;
    }
    if (m_json) {
        m_action = Action::UsageError;
        m_error = tr("--json goes with --score.");
        return;
    }
    if (files.size() > 1) {
        m_action = Action::UsageError;
        m_error = tr("The questionnaire opens one answer file at a time; --score takes several.");
        return;
    }
    if (!files.isEmpty())
        m_startFile = QFileInfo(files.constFirst()).absoluteFilePath();
}

QString CommandLine::helpText() const {
    return m_parser.helpText();
}

int CommandLine::runWithoutDisplay() const {
    switch (m_action) {
    case Action::Help:
        printTo(stdout, helpText());
        return 0;
    case Action::Version:
        printTo(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                            QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    case Action::Score:
        return score();
    case Action::UsageError:
        printTo(stderr, tr("qeva: %1 Try 'qeva --help'.").arg(m_error) + QLatin1Char('\n'));
        return 2;
    case Action::Run:
        break;
    }
    return 0;
}

int CommandLine::score() const {
    std::vector<SheetScore> scores;
    bool refused = false;
    for (const std::string& file : m_scoreFiles) {
        SheetScore score = ScoreAnswerFile(file);
        if (score.scored()) {
            if (!m_json)
                printTo(stdout, ScoreLine(score) + '\n');
        } else {
            refused = true;
            printTo(stderr, "qeva: " + ScoreLine(score) + '\n');
        }
        scores.push_back(std::move(score));
    }
    if (m_json)
        printTo(stdout, ScoreJson(scores));
    // Scores that never reached their reader (a full disk, a closed pipe) are no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        printTo(stderr,
                tr("qeva: the scores could not be written: %1.").arg(why) + QLatin1Char('\n'));
        return 1;
    }
    return refused ? 1 : 0;
}

} // namespace qeva
