// SPDX-License-Identifier: GPL-3.0-or-later
// Financial engine timings: the rate solver, one loan spread grid's worth of
// solver calls, and schedules up to the longest term the pages accept,
// against a plain loop doing the same arithmetic.

#include "finance/Lsc.h"
#include "finance/MortLib.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace pellatra;

namespace {

constexpr std::int32_t kLongestTerm = 32767;

// The most Newton steps found over terms of 1 to 32,767 months and rates of
// -99 % to 10^6 % (ten residual evaluations): a long term at about 105 %.
void BM_SolveIR_WorstCase(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveIR(10000, 100000, 0, 8726.0712337575496));
}
BENCHMARK(BM_SolveIR_WorstCase);

void BM_SolveIR_SampleLoan(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveIR(360, 100000, 0, 786.70));
}
BENCHMARK(BM_SolveIR_SampleLoan);

// One regeneration of the 11 x 7 loan spread grid around the sample loan in
// each mode: rows step the loan (or, for loan amounts, the payment), columns
// the rate (or the payment). Mode 2 is the rate grid.
void BM_LoanSpreadGrid(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        for (int r = -5; r <= 5; ++r) {
            for (int c = -3; c <= 3; ++c) {
                const double loan = 100000 + r * 1000.0;
                const double rate = 8.75 + c * 0.5;
                const double payment = 786.70 + c * 75.0;
                switch (mode) {
                case 0:
                    sum += SolvePMT(360, loan, rate / 1200);
                    break;
                case 1:
                    sum += SolveLA(360, 0, rate, 786.70 + r * 75.0);
                    break;
                case 2:
                    sum += SolveIR(360, loan, 0, payment);
                    break;
                default:
                    sum += SolveN(loan, payment, 8.75);
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 77);
}
BENCHMARK(BM_LoanSpreadGrid)->ArgName("mode")->DenseRange(0, 3);

// 77 calls cycling through the four solvers.
void BM_LoanSpreadMixed(benchmark::State& state)
{
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < 77; ++k) {
            const double loan = 95000 + k * 130.0;
            const double payment = 600 + k * 5.0;
            const double rate = 6 + (k % 7) * 0.5;
            switch (k % 4) {
            case 0:
                sum += SolvePMT(360, loan, rate / 1200);
                break;
            case 1:
                sum += SolveLA(360, 0, rate, payment);
                break;
            case 2:
                sum += SolveIR(360, loan, 0, payment);
                break;
            default:
                sum += SolveN(loan, payment, rate);
                break;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 77);
}
BENCHMARK(BM_LoanSpreadMixed);

// A page keeps its engine and re-initialises it for every calculation, so
// after the first run the records' storage is reused.
void BM_Initialize(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    TMortgage m;
    for (auto _ : state) {
        m.Initialize(n, 100000, 0.0875, 12);
        benchmark::DoNotOptimize(m.Payments().data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Initialize)->Arg(360)->Arg(kLongestTerm);

// A loan that is still being repaid at its last payment (0.1 %), where every
// record carries principal.
void BM_InitializeAmortizing(benchmark::State& state)
{
    TMortgage m;
    for (auto _ : state) {
        m.Initialize(kLongestTerm, 100000, 0.001, 12);
        benchmark::DoNotOptimize(m.Payments().data());
    }
}
BENCHMARK(BM_InitializeAmortizing);

// A fresh engine each time: the one allocation included.
void BM_InitializeFresh(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        TMortgage m;
        m.Initialize(n, 100000, 0.0875, 12);
        benchmark::DoNotOptimize(m.Payments().data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_InitializeFresh)->Arg(kLongestTerm);

void BM_SetExtraFrom(benchmark::State& state)
{
    TMortgage m;
    m.Initialize(kLongestTerm, 100000, 0.0875, 12);
    for (auto _ : state) {
        m.SetExtraFrom(1, 0.01);
        benchmark::DoNotOptimize(m.Payments().data());
    }
    state.SetItemsProcessed(state.iterations() * kLongestTerm);
}
BENCHMARK(BM_SetExtraFrom);

// The display texts of every record of the longest schedule, as the
// schedule grid and report read them.
void BM_PaymentTexts(benchmark::State& state)
{
    TMortgage m;
    m.Initialize(kLongestTerm, 100000, 0.0875, 12);
    for (auto _ : state) {
        for (const TPayment& p : m.Payments())
            benchmark::DoNotOptimize(PaymentTexts(p));
    }
    state.SetItemsProcessed(state.iterations() * kLongestTerm * 7);
}
BENCHMARK(BM_PaymentTexts);

// The schedule's arithmetic (cents rounding, extra principal, the payoff
// cap, a paid-off loan's zero records) as one bare loop over reused records:
// what Initialize would cost without the engine around it. The terms pass
// through DoNotOptimize so that the compiler cannot fold the loop away.
void BM_PlainScheduleLoop(benchmark::State& state)
{
    std::vector<TPayment> records(kLongestTerm);
    const auto cents = [](double x) { return std::trunc(x * 100.0 + 0.5) / 100.0; };
    for (auto _ : state) {
        double loan = 100000;
        double annualRate = 0.0875;
        std::int32_t n = kLongestTerm;
        benchmark::DoNotOptimize(loan);
        benchmark::DoNotOptimize(annualRate);
        benchmark::DoNotOptimize(n);
        const double i = annualRate / 12;
        const double payment = cents(loan * i / -std::expm1(-n * std::log1p(i)));
        double balance = loan;
        double principalToDate = 0;
        double interestToDate = 0;
        std::int32_t number = 0;
        for (TPayment& p : records) {
            const double interest = balance == 0 ? 0 : cents(balance * i);
            const double principal =
                balance == 0 ? 0 : std::min(payment - interest + p.ExtraPrincipal, balance);
            balance -= principal;
            principalToDate += principal;
            interestToDate += interest;
            p.Number = ++number;
            p.Principal = principal;
            p.Interest = interest;
            p.PrincipalToDate = principalToDate;
            p.InterestToDate = interestToDate;
            p.Balance = balance;
        }
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLongestTerm);
}
BENCHMARK(BM_PlainScheduleLoop);

} // namespace

BENCHMARK_MAIN();
