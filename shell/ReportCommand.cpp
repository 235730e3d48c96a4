// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ReportCommand.h"

#include "calculators/Workspace.h"
#include "common/EventGuard.h"
#include "common/ProgramPaths.h"
#include "common/TextForms.h"
#include "persistence/Resets.h"
#include "persistence/Scenario.h"
#include "reports/Print.h"
#include "reports/Qrcalc.h"
#include "reports/ReportEngine.h"
#include "shell/CalculatorRegistry.h"
#include "shell/HiddenWorkspace.h"
#include "widgets/MessageBox.h"

#include <QFileInfo>
#include <QHash>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace pellatra {

namespace {

void say(const QString& text)
{
    std::fputs(QStringLiteral("pellatra: %1\n").arg(text).toLocal8Bit().constData(), stderr);
}

// What a box would have said, on one line.
QString oneLine(const QString& text, const QString& cause)
{
    QString line = displayLineBreaks(text).simplified();
    if (!cause.isEmpty())
        line += QStringLiteral(" (%1)").arg(displayLineBreaks(cause).simplified());
    return line;
}

QString whatOf(std::exception_ptr error)
{
    const QString text = exceptionText(error);
    return text.isEmpty() ? QStringLiteral("An unidentified error has occurred.") : text;
}

} // namespace

CommandReport reportFromCommandLine(const QString& pageId, const QString& scenarioFile)
{
    CommandReport out;
    const auto refuse = [&out](const QString& why) {
        say(why);
        out.failed = true;
        return out;
    };
    const CalculatorEntry* entry = calculatorEntry(pageId);
    if (!entry || !entry->make)
        return refuse(QStringLiteral("'%1' is no calculator page.").arg(pageId));

    // Any message the pages would show is a failure of the run: said on the
    // terminal, never waited for in a box nobody sees.
    bool failed = false;
    setBoxSink([&failed](const QString& text, const QString& cause) {
        say(oneLine(text, cause));
        failed = true;
    });
    const ExceptionHandler previousHandler =
        setExceptionHandler([&failed](QObject*, std::exception_ptr error) {
            say(whatOf(error));
            failed = true;
        });
    struct Restore {
        ExceptionHandler handler;
        ~Restore()
        {
            setBoxSink({});
            setExceptionHandler(handler);
        }
    } restore{previousHandler};

    HiddenWorkspace ws(pageId);
    QList<PreviewJob> jobs;
    try {
        // As the window starts: its preferences, then its start-up resets.
        ws.state().ProgramFolder = programFolder();
        LoadStartValues(ws);

        const QString path = QFileInfo(scenarioFile).absoluteFilePath();
        try {
            if (!loadScenarioFile(ws, path))
                return refuse(QStringLiteral("Cannot open file %1").arg(path));
        } catch (...) {
            // A bad line's message names the line, not the file it is in.
            const QString what = whatOf(std::current_exception());
            return refuse(what.contains(path) ? what : QStringLiteral("%1: %2").arg(path, what));
        }
        // Entering the page runs its entry calculation, as Print follows it.
        ws.page(pageId)->onEnter();
        if (failed) {
            out.failed = true;
            return out;
        }
        const QString nothing = ws.page(pageId)->nothingToPrint();
        if (!nothing.isEmpty())
            return refuse(nothing);

        PrintCenter& pc = PrintCenter::of(ws);
        pc.setPreviewHook([&jobs](const PreviewJob& job) { jobs << job; });
        pc.setShowsProgress(false);
        ws.state().CalcReportKind = entry->calcReportKind;
        if (entry->printReport)
            entry->printReport(ws);
        PrintCalcs(ws);
    } catch (...) {
        return refuse(whatOf(std::current_exception()));
    }
    if (failed) {
        out.failed = true;
        return out;
    }
    if (jobs.isEmpty())
        return refuse(QStringLiteral("The page %1 gives no report.").arg(pageId));
    out.jobs = jobs;
    return out;
}

int writeReportFromCommandLine(const QString& pageId, const QString& scenarioFile,
                               const QString& pdfFile)
{
    const CommandReport report = reportFromCommandLine(pageId, scenarioFile);
    if (report.failed)
        return 1;
    const QList<PreviewJob>& jobs = report.jobs;
    QList<report::PreparedPage> pages;
    for (const PreviewJob& job : jobs)
        pages += job.pages;
    QString error;
    if (!report::writePdf(pdfFile, jobs.first().caption, pages, jobs.first().setup, &error)) {
        say(QStringLiteral("Cannot create file %1: %2")
                .arg(QFileInfo(pdfFile).absoluteFilePath(), error));
        return 1;
    }
    return 0;
}

} // namespace pellatra
