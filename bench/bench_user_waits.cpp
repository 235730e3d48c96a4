// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for, with the main window shown: from the click on
// Calculate to the painted grid (and chart, when its window is open), from
// the click on Chart to the painted chart, and from the print command to the
// first painted page of the schedule report's preview; the report's pages
// saved as a PDF. Each schedule once with the sample loan, whose 32,767-month
// rows pay interest only, and once with a loan that is still being repaid at
// the last payment.

#include "bench/PageBenchMain.h"
#include "calculators/Amortization.h"
#include "reports/Preview.h"
#include "reports/Print.h"
#include "shell/Main.h"
#include "widgets/NumericEdit.h"
#include "widgets/charts/ScheduleChart.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

using namespace pellatra;

namespace {

TfrmMain* g_frm = nullptr;

AmortizationPage* showSchedule(int term, double rate)
{
    g_frm->gotoPage(QStringLiteral("Amort"));
    AmortizationPage* page = g_frm->amortizationPage();
    page->field(QStringLiteral("edtMortAmt"))->setValue(100000);
    page->field(QStringLiteral("edtIRate"))->setValue(rate);
    page->field(QStringLiteral("edtNumPmts"))->setValue(term);
    page->CalcAmortization();
    QApplication::processEvents();
    return page;
}

QPushButton* button(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(QLatin1String(name));
}

// Runs the events the click left (layouts, chart updates) and paints what
// they changed, as the window system would ask before the user sees it.
void paintNow(QWidget* w)
{
    QApplication::processEvents();
    w->repaint();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        area->viewport()->repaint();
}

double rateOf(const benchmark::State& state)
{
    return state.range(1) / 100.0;
}

void scheduleArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"payments", "rate_bp"});
    b->Args({360, 875});
    b->Args({32767, 875});
    b->Args({32767, 10}); // 0.1 %: repaid over all 32,767 months
    b->Unit(benchmark::kMillisecond);
}

void BM_CalculateToPaintedGrid(benchmark::State& state)
{
    AmortizationPage* page = showSchedule(static_cast<int>(state.range(0)), rateOf(state));
    if (page->chartWindow())
        page->chartWindow()->hide();
    QPushButton* calculate = button(page, "btnCalculate");
    for (auto _ : state) {
        calculate->click();
        paintNow(page->grid());
    }
}
BENCHMARK(BM_CalculateToPaintedGrid)->Apply(scheduleArgs);

void BM_CalculateWithChartOpen(benchmark::State& state)
{
    AmortizationPage* page = showSchedule(static_cast<int>(state.range(0)), rateOf(state));
    button(page, "btnChart")->click();
    paintNow(page->chartWindow()->chart());
    QPushButton* calculate = button(page, "btnCalculate");
    for (auto _ : state) {
        calculate->click();
        paintNow(page->grid());
        paintNow(page->chartWindow()->chart());
    }
    page->chartWindow()->hide();
}
BENCHMARK(BM_CalculateWithChartOpen)->Apply(scheduleArgs);

void BM_OpenChart(benchmark::State& state)
{
    AmortizationPage* page = showSchedule(static_cast<int>(state.range(0)), rateOf(state));
    QPushButton* chart = button(page, "btnChart");
    for (auto _ : state) {
        chart->click();
        paintNow(page->chartWindow()->chart());
        state.PauseTiming();
        page->chartWindow()->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChart)->Apply(scheduleArgs);

// Quits the modal preview once its page has been painted, and notes when.
class FirstPaint : public QObject {
public:
    QElapsedTimer clock;
    qint64 paintedNs = -1;
    int pages = 0;
    TfrmPreview* preview = nullptr;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && paintedNs < 0) {
            // After the paint event itself has been handled.
            QTimer::singleShot(0, preview, [this] {
                paintedNs = clock.nsecsElapsed();
                pages = preview->pageCount();
                preview->close();
            });
        }
        return QObject::eventFilter(watched, e);
    }
};

// The peak resident memory since the last reset, in MiB.
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void BM_PrintToFirstPreviewPage(benchmark::State& state)
{
    showSchedule(static_cast<int>(state.range(0)), rateOf(state));
    TfrmPreview& preview = PrintCenter::of(*g_frm).previewWindow();
    FirstPaint watch;
    watch.preview = &preview;
    preview.surface()->viewport()->installEventFilter(&watch);
    double peak = 0;
    int pages = 0;
    for (auto _ : state) {
        resetPeak();
        watch.paintedNs = -1;
        watch.clock.start();
        g_frm->Print();
        state.SetIterationTime(watch.paintedNs / 1e9);
        peak = std::max(peak, peakMiB());
        pages = watch.pages;
    }
    preview.surface()->viewport()->removeEventFilter(&watch);
    state.counters["peak_MiB"] = peak;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintToFirstPreviewPage)->Apply(scheduleArgs)->UseManualTime();

void BM_SchedulePdf(benchmark::State& state)
{
    showSchedule(static_cast<int>(state.range(0)), rateOf(state));
    PrintCenter& pc = PrintCenter::of(*g_frm);
    PreviewJob job;
    pc.setPreviewHook([&job](const PreviewJob& j) { job = j; });
    g_frm->Print();
    pc.setPreviewHook({});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("schedule.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(report::writePdf(file, job.caption, job.pages, job.setup));
    state.counters["pages"] = static_cast<double>(job.pages.size());
}
BENCHMARK(BM_SchedulePdf)
    ->ArgNames({"payments", "rate_bp"})
    ->Args({32767, 875})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return pellatra::bench::runPageBenchmarks(argc, argv, g_frm, true);
}
