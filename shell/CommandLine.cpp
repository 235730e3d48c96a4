#include "shell/CommandLine.h"

#include "reports/Qrcalc.h"
#include "shell/CalculatorRegistry.h"
#include "shell/UpdateInfo.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

namespace pellatra {

namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and ends.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the program's version and ends.")};
    QCommandLineOption report{QStringLiteral("report"),
                              QStringLiteral("Writes the report that Print gives on the page PAGE "
                                             "(%1) for FILE.ktl, with no window, and ends.")
                                  .arg(reportPageIds().join(QLatin1String(", "))),
                              QStringLiteral("PAGE")};
    QCommandLineOption pdf{QStringLiteral("pdf"),
                           QStringLiteral("The PDF file that --report writes."),
                           QStringLiteral("OUT.pdf")};

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Pellatra: real estate and mortgage calculators. Starts the main window, and opens "
            "the scenario file FILE.ktl in it when one is given."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(report);
        parser.addOption(pdf);
        parser.addPositionalArgument(QStringLiteral("FILE.ktl"),
                                     QStringLiteral("A scenario file to open."),
                                     QStringLiteral("[FILE.ktl]"));
    }
};

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    Parser p;
    CommandLine line;
    if (!p.parser.parse(arguments)) {
        line.action = CommandLine::Action::Error;
        line.error = p.parser.errorText();
        return line;
    }
    if (p.parser.isSet(p.help)) {
        line.action = CommandLine::Action::Help;
        line.helpText = p.parser.helpText();
        return line;
    }
    if (p.parser.isSet(p.version)) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    const QStringList files = p.parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Error;
        line.error = QStringLiteral("Only one scenario file can be opened at a time.");
        return line;
    }
    if (!files.isEmpty())
        line.scenarioFile = files.first();
    if (p.parser.isSet(p.report) || p.parser.isSet(p.pdf)) {
        line.reportPage = p.parser.value(p.report);
        line.pdfFile = p.parser.value(p.pdf);
        line.action = CommandLine::Action::Error;
        if (!p.parser.isSet(p.report))
            line.error = QStringLiteral("--pdf goes with --report PAGE.");
        else if (!reportPageIds().contains(line.reportPage))
            line.error = QStringLiteral("'%1' is no page with a report; PAGE is one of %2.")
                             .arg(line.reportPage, reportPageIds().join(QLatin1String(", ")));
        else if (line.pdfFile.isEmpty())
            line.error = QStringLiteral("--report needs --pdf OUT.pdf.");
        else if (line.scenarioFile.isEmpty())
            line.error = QStringLiteral("--report needs the scenario file FILE.ktl.");
        else
            line.action = CommandLine::Action::Report;
    }
    return line;
}

QStringList reportPageIds()
{
    QStringList ids;
    for (const CalculatorEntry& e : calculatorRegistry())
        if (e.printReport || e.calcReportKind != TQRCalcs::KindNone)
            ids << e.nav.pageId;
    return ids;
}

namespace {

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

} // namespace

bool wantsReport(int argc, char** argv)
{
    return parseCommandLine(argumentList(argc, argv)).action == CommandLine::Action::Report;
}

bool wantsTextOnly(int argc, char** argv)
{
    const QStringList arguments = argumentList(argc, argv);
    // Qt's own options (-platform, -style …) belong to the window; a line
    // that holds one goes to the window, which takes them out first.
    for (int k = 1; k < arguments.size(); ++k) {
        const QString& a = arguments[k];
        if (a.startsWith(QLatin1Char('-')) && !a.startsWith(QLatin1String("--")) && a.size() > 2)
            return false;
        if (a == QLatin1String("--"))
            break;
    }
    const CommandLine::Action action = parseCommandLine(arguments).action;
    return action != CommandLine::Action::Window && action != CommandLine::Action::Report;
}

int answerOnTerminal(const CommandLine& line)
{
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(line.helpText.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(QStringLiteral("Pellatra %1\n").arg(programVersion()).toLocal8Bit().constData(),
                   stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fputs(QStringLiteral("pellatra: %1\nTry 'pellatra --help'.\n")
                       .arg(line.error)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 2;
    case CommandLine::Action::Window:
    case CommandLine::Action::Report:
        break;
    }
    return 0;
}

} // namespace pellatra
