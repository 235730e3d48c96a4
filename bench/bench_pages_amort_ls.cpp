// SPDX-License-Identifier: GPL-3.0-or-later
// Page timings of the loan spread and amortization pages, widgets included:
// one spread regeneration in each mode (77 solver calls, the centre fields
// and the 96 texts written into the grid), and a schedule calculated and put
// into its grid for 360 and 32,767 payments, then read back whole as a
// report would and painted at a scrolled position.

#include "bench/PageBenchMain.h"
#include "calculators/Amortization.h"
#include "calculators/LoanSpread.h"
#include "shell/Main.h"
#include "widgets/NumericEdit.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QImage>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <memory>

using namespace pellatra;

namespace {

TfrmMain* g_frm = nullptr;

void setSpreadFigures(LoanSpreadPage* ls, int mode)
{
    ls->field(QStringLiteral("edtLoan"))->setValue(100000);
    ls->field(QStringLiteral("edtInterest"))->setValue(8.75);
    ls->field(QStringLiteral("edtTerm"))->setValue(360);
    ls->field(QStringLiteral("edtPayment"))->setValue(786.7);
    ls->rgCalculate()->setItemIndex(mode);
}

void BM_LoanSpreadRegeneration(benchmark::State& state)
{
    g_frm->gotoPage(QStringLiteral("LS"));
    LoanSpreadPage* ls = g_frm->loanSpreadPage();
    setSpreadFigures(ls, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ls->ChooseLoanSpreadCalculator();
        benchmark::DoNotOptimize(ls->grid()->cell(4, 6));
    }
}
BENCHMARK(BM_LoanSpreadRegeneration)
    ->ArgName("mode")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

void setSchedule(AmortizationPage* page, int term, double rate = 8.75)
{
    page->field(QStringLiteral("edtMortAmt"))->setValue(100000);
    page->field(QStringLiteral("edtIRate"))->setValue(rate);
    page->field(QStringLiteral("edtNumPmts"))->setValue(term);
}

// Calculate: the engine's schedule, its texts read back to cents and the
// grid's new rows. The grid formats a row's currency texts when it is shown.
void BM_AmortizationCalculate(benchmark::State& state)
{
    g_frm->gotoPage(QStringLiteral("Amort"));
    AmortizationPage* page = g_frm->amortizationPage();
    setSchedule(page, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        page->CalcAmortization();
        benchmark::DoNotOptimize(page->grid()->rowCount());
    }
}
BENCHMARK(BM_AmortizationCalculate)
    ->ArgName("payments")
    ->Arg(360)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

// The same for a loan still being repaid at its last payment (0.1 %): at
// 8.75 % every row of a 32,767-month schedule pays interest only.
void BM_AmortizationCalculateAmortizing(benchmark::State& state)
{
    g_frm->gotoPage(QStringLiteral("Amort"));
    AmortizationPage* page = g_frm->amortizationPage();
    setSchedule(page, static_cast<int>(state.range(0)), 0.1);
    for (auto _ : state) {
        page->CalcAmortization();
        benchmark::DoNotOptimize(page->grid()->rowCount());
    }
}
BENCHMARK(BM_AmortizationCalculateAmortizing)
    ->ArgName("payments")
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

// Every text of the schedule, as the amortization schedule report reads it.
void BM_AmortizationReadAllTexts(benchmark::State& state)
{
    g_frm->gotoPage(QStringLiteral("Amort"));
    AmortizationPage* page = g_frm->amortizationPage();
    setSchedule(page, static_cast<int>(state.range(0)));
    page->CalcAmortization();
    const StringGrid* grid = page->grid();
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->colCount(); ++c)
                chars += grid->cell(c, r).size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_AmortizationReadAllTexts)
    ->ArgName("payments")
    ->Arg(360)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

// One screenful of the 32,767-payment schedule painted after a jump.
void BM_AmortizationScrollPaint(benchmark::State& state)
{
    g_frm->gotoPage(QStringLiteral("Amort"));
    AmortizationPage* page = g_frm->amortizationPage();
    setSchedule(page, 32767);
    page->CalcAmortization();
    StringGrid* grid = page->grid();
    QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
    int row = 1;
    for (auto _ : state) {
        row = row * 7919 % 32767 + 1;
        grid->scrollTo(grid->model()->index(row, 1), QAbstractItemView::PositionAtTop);
        grid->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_AmortizationScrollPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return pellatra::bench::runPageBenchmarks(argc, argv, g_frm, false);
}
