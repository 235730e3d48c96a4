#include "calculators/Biweekly.h"

#include "common/EventGuard.h"
#include "common/Mask.h"
#include "common/TextForms.h"
#include "finance/FpCheck.h"
#include "finance/FpError.h"
#include "finance/MortLib.h"
#include "widgets/NumericEdit.h"
#include "widgets/ScheduleChart.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pellatra {

namespace {

struct BwField {
    const char* name;
    const char* picture;
    const char* caption;
    double sample;
    bool result;
    bool recalculates; // leaving the field runs CalcBW
    int row;           // 0 input, 1 standard, 2 biweekly, 3 saved
    int column;
};

// In the order the reset writes them. The results are the stored figures of
// the sample loan, written as they are rather than recomputed.
const BwField kBwFields[] = {
    {"edtMortgageAmount", masks::Amount, "Loan Amount", 100000, false, true, 0, 0},
    {"edtMortgageInterest", masks::Rate, "Interest Rate", 8.75, false, true, 0, 1},
    {"edtMortgagePeriods", masks::Whole, "Term in Months", 360, false, true, 0, 2},
    {"edtMortgagePayments", masks::Amount, "Monthly Payment", 786.70, true, true, 1, 0},
    {"edtMortgageTotalPaid", masks::Amount, "Total Paid", 283212.00, true, true, 1, 1},
    {"edtMortgageCostOfLoan", masks::Amount, "Interest Paid", 183212.00, true, true, 1, 2},
    {"edtMortgageHalfPayments", masks::Amount, "Biweekly Payment", 393.35, true, true, 2, 0},
    {"edtMortgageHalfTotalPaid", masks::Amount, "Total Paid", 226540.72, true, true, 2, 1},
    {"edtMortgageHalfCostOfLoan", masks::Amount, "Interest Paid", 126540.72, true, true, 2, 2},
    {"edtTimeSavedMonths", masks::TimeSaved, "Months Saved", 94.19, true, false, 3, 0},
    {"edtTimeSavedYears", masks::TimeSaved, "Years Saved", 7.85, true, false, 3, 1},
    {"edtInterestSaved", masks::Amount, "Interest Saved", 56671.28, true, true, 3, 2},
};

// The table's geometry: a caption column at the left, three field columns,
// each field with its caption above it.
constexpr int kRowCaptionLeft = 8;
constexpr int kRowCaptionWidth = 124;
constexpr int kColumnLeft[] = {140, 300, 460};
constexpr int kFieldWidth = 120;
constexpr int kFieldHeight = 24;
constexpr int kCaptionHeight = 18;
constexpr int kRowTop[] = {78, 150, 214, 278};

QLabel* label(const QString& text, QWidget* parent, const QRect& r,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    l->setAlignment(align);
    return l;
}

} // namespace

QList<QPointF> balanceByMonth(double a, double r, double payment, int periodsPerYear,
                              int maxPayments)
{
    QList<QPointF> points;
    if (!(a > 0) || periodsPerYear <= 0)
        return points;
    const double i = r / periodsPerYear;
    double balance = a;
    points << QPointF(0, balance);
    for (int k = 1; k <= maxPayments && balance > 0; ++k) {
        balance = balance * (1 + i) - payment;
        points << QPointF(k * 12.0 / periodsPerYear, std::max(balance, 0.0));
    }
    return points;
}

BiweeklyPage::BiweeklyPage(CalcHost& host, QWidget* parent)
    : CalcPage(host, QStringLiteral("BW"), parent)
{
    auto* about = label(
        QStringLiteral("Bi-weekly mortgage payments let you build equity more quickly than with "
                       "monthly payments.  Making 26 bi-weekly payments each year, each of which "
                       "is 1/2 of the 'monthly' payment retires your debt sooner and reduces the "
                       "total interest you pay."),
        this, QRect(12, 6, 563, 56), Qt::AlignLeft | Qt::AlignTop);
    about->setObjectName(QStringLiteral("lblBWExplanation"));
    about->setWordWrap(true);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(12, kRowTop[1] - kCaptionHeight - 12, 563, 4);

    const char* const rowCaptions[] = {"Standard Payments", "Biweekly Payments",
                                       "Time and Money Saved"};
    for (int row = 1; row <= 3; ++row)
        label(QString::fromLatin1(rowCaptions[row - 1]), this,
              QRect(kRowCaptionLeft, kRowTop[row] - 6, kRowCaptionWidth, kFieldHeight + 12))
            ->setWordWrap(true);

    QList<QWidget*> inputs;
    for (const BwField& f : kBwFields) {
        const QString caption = QString::fromLatin1(f.caption);
        const int left = kColumnLeft[f.column];
        const int top = kRowTop[f.row];
        label(caption, this, QRect(left, top - kCaptionHeight - 2, kFieldWidth, kCaptionHeight));
        NumericEdit* e = makeField(QString::fromLatin1(f.name), QString::fromLatin1(f.picture),
                                   caption, f.result);
        e->setGeometry(left, top, kFieldWidth, kFieldHeight);
        if (f.recalculates)
            onExit(e, [this] { CalcBW(); });
        if (!f.result)
            inputs << e;
    }
    // The two time-saved fields are offered as alternatives.
    label(QStringLiteral(" .. or .."), this,
          QRect(kColumnLeft[0] + kFieldWidth, kRowTop[3],
                kColumnLeft[1] - kColumnLeft[0] - kFieldWidth, kFieldHeight),
          Qt::AlignCenter);

    m_btnBWChart = new QPushButton(QStringLiteral("Chart"), this);
    m_btnBWChart->setObjectName(QStringLiteral("btnBWChart"));
    m_btnBWChart->setToolTip(QStringLiteral("Show the monthly against the biweekly balance"));
    m_btnBWChart->setGeometry(kColumnLeft[2] + kFieldWidth - 76, kRowTop[3] + kFieldHeight + 12, 76,
                              25);
    connect(m_btnBWChart, &QPushButton::clicked, this,
            [this] { guarded(m_btnBWChart, [this] { btnBWChartClick(); }); });
    inputs << m_btnBWChart;
    for (int k = 1; k < inputs.size(); ++k)
        QWidget::setTabOrder(inputs[k - 1], inputs[k]);
}

void BiweeklyPage::btnBWChartClick()
{
    if (!m_chartWindow)
        m_chartWindow = new ChartWindow(QStringLiteral("Biweekly Payments"), this);
    m_chartWindow->show();
    refreshChart();
    m_chartWindow->raise();
    m_chartWindow->activateWindow();
}

void BiweeklyPage::refreshChart()
{
    if (!m_chartWindow || !m_chartWindow->isVisible())
        return;
    const double r = field(QStringLiteral("edtMortgageInterest"))->value() / 100;
    const double a = field(QStringLiteral("edtMortgageAmount"))->value();
    const int n = field(QStringLiteral("edtMortgagePeriods"))->intValue();
    const double monthly = field(QStringLiteral("edtMortgagePayments"))->value();
    if (n < 0)
        return;
    // The biweekly loan is paid off sooner; the extra payments only carry
    // a balance that does not shrink (a payment below its interest) to the
    // end of the monthly term.
    const int biweeklyMax = n <= 0 ? 0 : n * 26 / 12 + 26;
    // The monthly loan as the amortization engine schedules it, cent by cent.
    QList<QPointF> monthlyBalance;
    if (n > 0 && a > 0) {
        TMortgage engine;
        engine.Initialize(n, a, r, 12);
        monthlyBalance << QPointF(0, a);
        for (const TPayment& p : engine.Payments())
            monthlyBalance << QPointF(p.Number, std::max(p.Balance, 0.0));
    }
    QList<ChartLine> lines{
        {QStringLiteral("Monthly Balance"), QColor(0x1f, 0x5f, 0xbf), false, monthlyBalance},
        {QStringLiteral("Biweekly Balance"), QColor(0x2e, 0x8b, 0x3e), false,
         balanceByMonth(a, r, monthly / 2, 26, biweeklyMax)},
    };
    ScheduleChart* chart = m_chartWindow->chart();
    chart->setChartLocale(host().locale());
    chart->setTitles(QStringLiteral("Monthly against Biweekly Payments"), QStringLiteral("Month"));
    chart->setLines(lines);
}

QWidget* BiweeklyPage::entryFocus()
{
    return field(QStringLiteral("edtMortgageAmount"));
}

void BiweeklyPage::CalcBW()
{
    host().AllowPrinting();
    const double r = field(QStringLiteral("edtMortgageInterest"))->value() / 100;
    const double a = field(QStringLiteral("edtMortgageAmount"))->value();
    const int n = field(QStringLiteral("edtMortgagePeriods"))->intValue();

    if (!(r > 0)) {
        // Without interest nothing is saved by paying sooner; a negative
        // rate is taken as none.
        field(QStringLiteral("edtMortgageInterest"))->setValue(0);
        const double monthly = n == 0 ? 0.0 : a / n;
        field(QStringLiteral("edtMortgagePayments"))->setValue(monthly);
        field(QStringLiteral("edtMortgageTotalPaid"))->setValue(a);
        field(QStringLiteral("edtMortgageCostOfLoan"))->setValue(0);
        field(QStringLiteral("edtMortgageHalfPayments"))->setValue(n == 0 ? 0.0 : a / n / 2);
        field(QStringLiteral("edtMortgageHalfTotalPaid"))->setValue(a);
        field(QStringLiteral("edtMortgageHalfCostOfLoan"))->setValue(0);
        for (const char* name : {"edtTimeSavedMonths", "edtTimeSavedYears", "edtInterestSaved"})
            field(QString::fromLatin1(name))->setValue(0);
        refreshChart();
        return;
    }

    try {
        calculate(r, a, n);
    } catch (const FloatingPointError&) {
        // Figures the formulas cannot carry (a biweekly payment that does
        // not cover its interest, an overflow) leave no half-written page.
        resetValues();
    }
}

void BiweeklyPage::calculate(double r, double a, int n)
{
    // The engine takes a negative count as an empty schedule and would
    // answer with a zero payment; a negative term is no loan at all, and
    // the user is told so, with the page as it was.
    if (n < 0)
        throw std::out_of_range("The number of payments cannot be negative");

    double p = 0;
    {
        // Only the engine's rounded payment is used; the schedule goes.
        TMortgage engine;
        engine.Initialize(n, a, r, 12);
        p = engine.Payment();
    }

    const double total = n * p;
    const double cost = total - a;
    // The count of biweekly payments is left fractional: the last one is a
    // part payment.
    double m = 0;
    if (p != 0)
        m = checkedFinite(-std::log(1 - (a / (p / 2)) * (r / 26)) / std::log(1 + r / 26));
    const double halfTotal = (p / 2) * m;
    const double halfCost = halfTotal - a;

    field(QStringLiteral("edtMortgagePayments"))->setValue(p);
    field(QStringLiteral("edtMortgageTotalPaid"))->setValue(total);
    field(QStringLiteral("edtMortgageCostOfLoan"))->setValue(cost);
    field(QStringLiteral("edtMortgageHalfPayments"))->setValue(p / 2);
    field(QStringLiteral("edtMortgageHalfTotalPaid"))->setValue(halfTotal);
    field(QStringLiteral("edtMortgageHalfCostOfLoan"))->setValue(halfCost);
    NumericEdit* months = field(QStringLiteral("edtTimeSavedMonths"));
    months->setValue(n - (m / 26) * 12);
    // The years follow the months as shown, so the two always agree.
    field(QStringLiteral("edtTimeSavedYears"))->setValue(months->value() / 12);
    field(QStringLiteral("edtInterestSaved"))->setValue(cost - halfCost);
    refreshChart();
}

void BiweeklyPage::writeValues(bool sample)
{
    for (const BwField& f : kBwFields)
        field(QString::fromLatin1(f.name))->setValue(sample ? f.sample : 0);
}

void BiweeklyPage::resetValues(bool sample)
{
    writeValues(sample);
    if (host().activePageId() == pageId())
        entryFocus()->setFocus(Qt::OtherFocusReason);
}

void BiweeklyPage::resetForAll(bool sample)
{
    // Zeroing all calculators leaves the focus where it is.
    if (!sample) {
        writeValues(false);
        return;
    }
    resetValues(true);
}

} // namespace pellatra
