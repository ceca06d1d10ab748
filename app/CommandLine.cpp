#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include "app/Scoring.h"
#include "core/ScoreReport.h"
#include "ui/language/ByteNames.h"
#include "ui/language/Language.h"
#include "ui/language/RefusalText.h"
#include "ui/language/SystemError.h"

namespace qeva {

namespace {

void printTo(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
}

void printTo(std::FILE* stream, const QString& text) {
    printTo(stream, text.toLocal8Bit().toStdString());
}

// Whether all that went to stdout reached it; if not (a full disk, a closed pipe), says so by
// `message`, whose %1 is the reason.
bool stdoutWritten(const QString& message) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    const QString why = systemErrorText(errno);
    printTo(stderr, message.arg(why) + QLatin1Char('\n'));
    return false;
}

// Qt's messages, as its parser words them (not texts of this program to translate). Qt 6.4 and
// 6.8 name no kind of error and an unknown option without its dashes, so its words are what
// tells one; not found reported; goes when Qt gives the kind (docs/workarounds.md).
const char* const qtUnknownOption = "Unknown option '%1'.";
const char* const qtUnknownOptions = "Unknown options: %1.";

// A Qt that words it otherwise stops a debug build here: the option would be named without
// its dashes again.
bool qtWordsAnUnknownOptionSo() {
    QCommandLineParser parser;
    parser.parse({QStringLiteral("qeva"), QStringLiteral("--no-such-option")});
    return parser.errorText() == QCoreApplication::translate("QCommandLineParser", qtUnknownOption)
                                     .arg(QStringLiteral("no-such-option"));
}

// Qt names an unknown option without its dashes ("x.qev" for "-x.qev"); a person looks for what
// they typed.
QString unknownOptionsText(const QStringList& names, const QStringList& arguments) {
    QStringList typed;
    for (const QString& name : names) {
        QString spelling = name;
        for (qsizetype i = 1; i < arguments.size() && arguments.at(i) != QLatin1String("--"); ++i) {
            const QString& argument = arguments.at(i);
            if (!argument.startsWith(u'-'))
                continue;
            const QString option = argument.section(u'=', 0, 0);
            const qsizetype dashes = option.startsWith(QLatin1String("--")) ? 2 : 1;
            if (option.mid(dashes) == name) {
                spelling = option;
                break;
            }
        }
        typed << QString::fromLocal8Bit(textAsBytes(spelling));
    }
    if (typed.size() == 1)
        return CommandLine::tr("Unknown option '%1'.").arg(typed.first());
    return CommandLine::tr("Unknown options: %1.").arg(typed.join(QLatin1String(", ")));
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
        tr("The answer file (.qev) to open in the questionnaire; with --score, the answer files to "
           "score."),
        tr("[FILE...]"));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << bytesAsText(argv[i]);
    if (!m_parser.parse(arguments)) {
        m_action = Action::UsageError;
        m_error = m_parser.errorText();
        // Only when Qt's message is about the unknown options, not about a missing value; in
        // the words of Qt's own translation, which may be installed by now.
        const QStringList unknown = m_parser.unknownOptionNames();
        const QString qtUnknown =
            unknown.size() == 1
                ? QCoreApplication::translate("QCommandLineParser", qtUnknownOption)
                      .arg(unknown.constFirst())
                : QCoreApplication::translate("QCommandLineParser", qtUnknownOptions)
                      .arg(unknown.join(QLatin1String(", ")));
        Q_ASSERT_X(unknown.isEmpty() || qtWordsAnUnknownOptionSo(), "CommandLine",
                   "Qt's parser words an unknown option otherwise");
        if (!unknown.isEmpty() && m_error == qtUnknown)
            m_error = unknownOptionsText(unknown, arguments);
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
        // The names exactly as given, even those that are not valid UTF-8.
        for (const QString& file : files)
            m_scoreFiles.push_back(textAsBytes(file));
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
    if (!files.isEmpty()) {
        // By the very bytes given, as --score reads them: a name that is not UTF-8 (from an
        // old disk) stays the same file.
        std::string file = textAsBytes(files.constFirst());
        if (!file.starts_with('/'))
            file = QFile::encodeName(QDir::currentPath()).toStdString() + '/' + file;
        m_startFile = bytesAsText(file.c_str());
    }
}

QString CommandLine::helpText() const {
    return m_parser.helpText();
}

int CommandLine::runWithoutDisplay() const {
    switch (m_action) {
    // Like scores, a help or version that never reached its reader is no success.
    case Action::Help:
        printTo(stdout, helpText());
        return stdoutWritten(tr("qeva: the help could not be written: %1.")) ? 0 : 1;
    case Action::Version:
        printTo(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                            QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return stdoutWritten(tr("qeva: the version could not be written: %1.")) ? 0 : 1;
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
    const auto texts = ScoringTexts{
        [](const SheetScore& score) { return refusalText(score).toLocal8Bit().toStdString(); },
        [](int error) {
            // Scoring may have no application object; tr() would answer in English.
            return programText("qeva::CommandLine",
                               QT_TRANSLATE_NOOP("qeva::CommandLine",
                                                 "qeva: the scores could not be written: %1."))
                .arg(systemErrorText(error))
                .toLocal8Bit()
                .toStdString();
        }};
    return ScoreFiles(m_scoreFiles, m_json, texts);
}

} // namespace qeva
