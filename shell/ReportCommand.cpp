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

int fail(const QString& text)
{
    say(text);
    return 1;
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

int writeReportFromCommandLine(const QString& pageId, const QString& scenarioFile,
                               const QString& pdfFile)
{
    const CalculatorEntry* entry = calculatorEntry(pageId);
    if (!entry || !entry->make)
        return fail(QStringLiteral("'%1' is no calculator page.").arg(pageId));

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
        if (!loadScenarioFile(ws, path))
            return fail(QStringLiteral("Cannot open file %1").arg(path));
        // Entering the page runs its entry calculation, as Print follows it.
        ws.page(pageId)->onEnter();
        if (failed)
            return 1;

        PrintCenter& pc = PrintCenter::of(ws);
        pc.setPreviewHook([&jobs](const PreviewJob& job) { jobs << job; });
        pc.setShowsProgress(false);
        ws.state().CalcReportKind = entry->calcReportKind;
        if (entry->printReport)
            entry->printReport(ws);
        PrintCalcs(ws);
    } catch (...) {
        return fail(whatOf(std::current_exception()));
    }
    if (failed)
        return 1;
    if (jobs.isEmpty())
        return fail(QStringLiteral("The page %1 gives no report.").arg(pageId));

    QList<report::PreparedPage> pages;
    for (const PreviewJob& job : jobs)
        pages += job.pages;
    if (!report::writePdf(pdfFile, jobs.first().caption, pages, jobs.first().setup))
        return say(QStringLiteral("Cannot create file %1")
                       .arg(QFileInfo(pdfFile).absoluteFilePath())),
               1;
    return 0;
}

} // namespace pellatra
