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
#include "widgets/MessageBox.h"

#include <QFileInfo>
#include <QHash>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace pellatra {

namespace {

// The calculators without the window: every page made from the registry
// under one hidden parent, which is never shown.
class ReportWorkspace final : public Workspace {
public:
    explicit ReportWorkspace(const QString& activePage)
        : m_parent(std::make_unique<QWidget>()), m_active(activePage), m_locale(programLocale())
    {
        m_parent->setAttribute(Qt::WA_DontShowOnScreen);
        for (const CalculatorEntry* e : calculatorsInOrder(&CalculatorEntry::notebookPlace)) {
            CalcPage* p = e->make(*this);
            p->setParent(m_parent.get());
            m_pages.push_back(p);
            m_byId.insert(p->pageId(), p);
        }
        bindDocument();
    }

    MainState& state() override { return m_state; }
    ScenarioDocument& document() override { return m_document; }
    void AllowPrinting() override {}
    void DisallowPrinting() override {}
    QString activePageId() const override { return m_active; }
    QWidget* dialogParent() override { return m_parent.get(); }
    QLocale locale() const override { return m_locale; }
    const QList<CalcPage*>& calculatorPages() const override { return m_pages; }
    CalcPage* page(const QString& pageId) const override { return m_byId.value(pageId); }
    std::vector<CalcPage*> pagesInResetOrder(bool sample) const override
    {
        return pagesInResetOrderOf(*this, sample);
    }
    void setCurrentFileName(const QString& path) override { m_state.CurrentFileName = path; }

private:
    // Declared first: the pages are its children and go with it, last.
    std::unique_ptr<QWidget> m_parent;
    MainState m_state;
    ScenarioDocument m_document;
    QList<CalcPage*> m_pages;
    QHash<QString, CalcPage*> m_byId;
    QString m_active;
    QLocale m_locale;
};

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

    ReportWorkspace ws(pageId);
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
