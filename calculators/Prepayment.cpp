#include "calculators/Prepayment.h"

#include "calculators/ScheduleLines.h"
#include "common/EventGuard.h"
#include "common/Mask.h"
#include "finance/FpError.h"
#include "finance/Lsc.h"
#include "finance/WholeNumber.h"
#include "widgets/NumericEdit.h"
#include "widgets/ScheduleChart.h"
#include "widgets/WaitCursor.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <charconv>
#include <stdexcept>
#include <string>

namespace pellatra {

namespace {

struct PpcField {
    const char* name;
    const char* picture;
    const char* caption;
    double sample;
    bool result;
    int column; // 0 loan information, 1 prepayment results
    int row;
};

// In the order the reset writes them. The results are the stored figures of
// the sample loan with a prepayment of 100.00, written as they are.
const PpcField kPpcFields[] = {
    {"edtPPCAmountBorrowed", masks::Amount, "Amount Borrowed", 100000, false, 0, 0},
    {"edtPPCInterest", masks::ShortRate, "Interest Rate", 8.75, false, 0, 1},
    {"edtPPCTerm", masks::Whole, "Term in Months", 360, false, 0, 2},
    {"edtPPCPropertyTaxes", masks::Amount, "Annual Property Taxes", 1200, false, 0, 3},
    {"edtPPCInsurance", masks::Amount, "Annual Insurance", 580, false, 0, 4},
    {"edtPPCPMI", masks::Amount, "Annual PMI Payments", 600, false, 0, 5},
    {"edtPPCPayment", masks::Amount, "Monthly Payment ( P&I )", 786.70, true, 0, 6},
    {"edtPPCTotalPayment", masks::Amount, "Regular Payment Amount w/ Taxes and Insurance", 985.03,
     true, 0, 7},
    {"edtPPCTotalInterest", masks::Amount, "Total Interest Over Term", 183212.97, true, 0, 8},
    {"edtPPCTotalPrincipalAndInterest", masks::Amount, "Total Interest and Principal", 283212.97,
     true, 0, 9},
    {"edtPPCExtraAmount", masks::Amount, "Amount of Monthly Prepayment", 100, false, 1, 0},
    {"edtPPCNewPayment", masks::Amount, "New Monthly Payment ( P&I )", 886.70, true, 1, 1},
    {"edtPPCNewTotalPayment", masks::Amount, "New Payment Amount w/ Taxes and Insurance", 1085.03,
     true, 1, 2},
    {"edtPPCTotalInterestWithPrepayments", masks::Amount, "New Interest Over Term", 110882.68, true,
     1, 3},
    {"edtPPCTotalInterestAndPrincipalWithPrepayments", masks::Amount,
     "Total Interest and Principal", 210882.68, true, 1, 4},
    {"edtPPCNewTerm", masks::Whole, "New Term in Months", 238, true, 1, 5},
    {"edtPPCSavings", masks::Amount, "Amount Saved by Prepaying", 72330.29, true, 1, 6},
};

const char* const kExtraAmount = "edtPPCExtraAmount";

// The results with prepayment, which "Clear" sets to 0 when there is no
// schedule to show them from.
const char* const kPrepaymentResults[] = {
    "edtPPCNewPayment",
    "edtPPCNewTotalPayment",
    "edtPPCTotalInterestWithPrepayments",
    "edtPPCTotalInterestAndPrincipalWithPrepayments",
    "edtPPCNewTerm",
    "edtPPCSavings",
};

// Two columns, captions at the left of their fields.
struct ColumnGeometry {
    int captionLeft;
    int captionWidth;
    int fieldLeft;
};
constexpr ColumnGeometry kColumns[] = {{4, 172, 180}, {280, 157, 441}};
constexpr int kFieldWidth = 92;
constexpr int kFieldHeight = 24;
constexpr int kFirstRowTop = 34;
constexpr int kRowPitch = 34;

QLabel* label(const QString& text, QWidget* parent, const QRect& r,
              Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

} // namespace

PrepaymentPage::PrepaymentPage(CalcHost& host, QWidget* parent)
    : CalcPage(host, QStringLiteral("PPC"), parent)
{
    const char* const headings[] = {"Loan Information", "Prepayment Results"};
    for (int c = 0; c < 2; ++c) {
        const ColumnGeometry& g = kColumns[c];
        QLabel* h = label(QString::fromLatin1(headings[c]), this,
                          QRect(g.captionLeft, 6, g.fieldLeft + kFieldWidth - g.captionLeft, 20),
                          Qt::AlignCenter);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
    }

    QList<QWidget*> inputs;
    for (const PpcField& f : kPpcFields) {
        const ColumnGeometry& g = kColumns[f.column];
        const int top = kFirstRowTop + f.row * kRowPitch;
        const QString caption = QString::fromLatin1(f.caption);
        // The long captions break before their second half, and "( P&I )"
        // stays in one piece.
        QString shown = caption;
        shown.replace(QStringLiteral(" w/ "), QStringLiteral("\nw/ "));
        shown.replace(QStringLiteral("( P&I )"), QStringLiteral("(\u00A0P&I\u00A0)"));
        label(shown, this, QRect(g.captionLeft, top - 5, g.captionWidth, kFieldHeight + 10));
        NumericEdit* e = makeField(QString::fromLatin1(f.name), QString::fromLatin1(f.picture),
                                   caption, f.result);
        e->setGeometry(g.fieldLeft, top, kFieldWidth, kFieldHeight);
        // The new term is the one field whose exit recalculates nothing.
        if (e->objectName() != QLatin1String("edtPPCNewTerm"))
            onExit(e, [this] { CalcPPC(); });
        if (!f.result)
            inputs << e;
    }

    m_btnPPCClear = new QPushButton(QStringLiteral("Clear"), this);
    m_btnPPCClear->setObjectName(QStringLiteral("btnPPCClear"));
    m_btnPPCClear->setGeometry(kColumns[1].fieldLeft + kFieldWidth + 4, kFirstRowTop - 1, 46,
                               kFieldHeight + 2);
    connect(m_btnPPCClear, &QPushButton::clicked, this,
            [this] { guarded(m_btnPPCClear, [this] { btnPPCClearClick(); }); });
    inputs << m_btnPPCClear;
    m_btnPPCChart = new QPushButton(QStringLiteral("Chart"), this);
    m_btnPPCChart->setObjectName(QStringLiteral("btnPPCChart"));
    m_btnPPCChart->setToolTip(QStringLiteral("Show the loan with and without the prepayment"));
    m_btnPPCChart->setGeometry(m_btnPPCClear->x(), kFirstRowTop + kRowPitch - 1,
                               m_btnPPCClear->width(), kFieldHeight + 2);
    connect(m_btnPPCChart, &QPushButton::clicked, this,
            [this] { guarded(m_btnPPCChart, [this] { btnPPCChartClick(); }); });
    inputs << m_btnPPCChart;
    for (int k = 1; k < inputs.size(); ++k)
        QWidget::setTabOrder(inputs[k - 1], inputs[k]);
}

QWidget* PrepaymentPage::entryFocus()
{
    return field(QStringLiteral("edtPPCAmountBorrowed"));
}

double PrepaymentPage::monthlyEscrow() const
{
    return (field(QStringLiteral("edtPPCInsurance"))->value() +
            field(QStringLiteral("edtPPCPMI"))->value() +
            field(QStringLiteral("edtPPCPropertyTaxes"))->value()) /
           12;
}

void PrepaymentPage::CalcPPC()
{
    repaint();
    host().AllowPrinting();
    try {
        const int n = field(QStringLiteral("edtPPCTerm"))->intValue();
        const double a = field(QStringLiteral("edtPPCAmountBorrowed"))->value();
        const double rate = field(QStringLiteral("edtPPCInterest"))->value();
        const double e = monthlyEscrow();

        const double i = rate / 1200;
        const double p0 = SolvePMT(n, a, i);
        field(QStringLiteral("edtPPCPayment"))->setValue(p0);
        field(QStringLiteral("edtPPCTotalPayment"))->setValue(p0 + e);
        if (n == 0)
            return;

        // A new schedule drops any earlier prepayment.
        m_engine.Initialize(n, a, i * 1200 / 100, 12);
        const double ti = PaymentTextValue(PaymentTexts(m_engine.payment(n))[4]);
        field(QStringLiteral("edtPPCTotalInterest"))->setValue(ti);
        field(QStringLiteral("edtPPCTotalPrincipalAndInterest"))->setValue(ti + a);

        m_engine.SetExtraFrom(1, field(QString::fromLatin1(kExtraAmount))->value());
        InitPPC();
    } catch (const FloatingPointError&) {
        resetValues();
    } catch (const std::out_of_range&) {
        // A negative term leaves the engine without the payment asked for.
        resetValues();
    }
}

void PrepaymentPage::InitPPC()
{
    WaitCursor wait;
    const double e = monthlyEscrow();
    NumericEdit* newPayment = field(QStringLiteral("edtPPCNewPayment"));
    newPayment->setValue(field(QString::fromLatin1(kExtraAmount))->value() + m_engine.Payment());
    field(QStringLiteral("edtPPCNewTotalPayment"))->setValue(newPayment->value() + e);

    // The payoff is the first payment that leaves nothing owing, or less
    // than its own extra; a schedule that never gets there ends at the term.
    const std::vector<TPayment>& records = m_engine.Payments();
    if (!records.empty()) {
        double newTerm = field(QStringLiteral("edtPPCTerm"))->value();
        for (const TPayment& record : records) {
            const auto texts = PaymentTexts(record);
            const double balance = PaymentTextValue(texts[6]);
            if (!(balance > 0) || balance < PaymentTextValue(texts[5])) {
                newTerm = wholeFromText(texts[0]);
                break;
            }
        }
        field(QStringLiteral("edtPPCNewTerm"))->setValue(newTerm);
    }

    const double tn = PaymentTextValue(PaymentTexts(m_engine.payment(m_engine.NumPayments()))[4]);
    field(QStringLiteral("edtPPCTotalInterestWithPrepayments"))->setValue(tn);
    NumericEdit* newTotal = field(QStringLiteral("edtPPCTotalInterestAndPrincipalWithPrepayments"));
    newTotal->setValue(tn + field(QStringLiteral("edtPPCAmountBorrowed"))->value());
    field(QStringLiteral("edtPPCSavings"))
        ->setValue(field(QStringLiteral("edtPPCTotalPrincipalAndInterest"))->value() -
                   newTotal->value());
    refreshChart();
}

void PrepaymentPage::btnPPCChartClick()
{
    // Before the first calculation there is no schedule to draw; leaving a
    // field would calculate the page's loan just the same.
    if (m_engine.NumPayments() == 0)
        CalcPPC();
    if (!m_chartWindow)
        m_chartWindow = new ChartWindow(QStringLiteral("Prepayment"), this);
    m_chartWindow->show();
    refreshChart();
    m_chartWindow->raise();
    m_chartWindow->activateWindow();
}

void PrepaymentPage::refreshChart()
{
    if (!m_chartWindow || !m_chartWindow->isVisible())
        return;
    ScheduleChart* chart = m_chartWindow->chart();
    chart->setChartLocale(host().locale());
    chart->setTitles(QStringLiteral("Loan with Prepayment"), QStringLiteral("Payment Number"));
    bool prepaid = false;
    for (const TPayment& p : m_engine.Payments())
        prepaid = prepaid || p.ExtraPrincipal != 0;
    if (!prepaid) {
        chart->setLines(scheduleLines(m_engine, nullptr, QString(), host().locale()));
        return;
    }
    TMortgage without;
    without.Initialize(m_engine.NumPayments(), m_engine.LoanAmount(), m_engine.AnnualRate(),
                       m_engine.PaymentsPerYear());
    chart->setLines(
        scheduleLines(m_engine, &without, QStringLiteral("without prepayment"), host().locale()));
}

void PrepaymentPage::btnPPCClearClick()
{
    NumericEdit* extra = field(QString::fromLatin1(kExtraAmount));
    if (m_engine.NumPayments() == 0) {
        // Before the first calculation, or after a reset, there is no
        // schedule to take the results from.
        for (const char* name : kPrepaymentResults)
            field(QString::fromLatin1(name))->setValue(0);
        extra->setValue(0);
        entryFocus()->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_engine.ClearExtraPayments();
    InitPPC();
    extra->setValue(0);
    entryFocus()->setFocus(Qt::OtherFocusReason);
    field(QStringLiteral("edtPPCNewPayment"))
        ->setValue(field(QStringLiteral("edtPPCPayment"))->value());
    field(QStringLiteral("edtPPCNewTotalPayment"))
        ->setValue(field(QStringLiteral("edtPPCTotalPayment"))->value());
}

void PrepaymentPage::writeValues(bool sample, bool withExtraAmount)
{
    for (const PpcField& f : kPpcFields) {
        if (!withExtraAmount && qstrcmp(f.name, kExtraAmount) == 0)
            continue;
        field(QString::fromLatin1(f.name))->setValue(sample ? f.sample : 0);
    }
}

void PrepaymentPage::resetValues(bool sample)
{
    m_engine = TMortgage{};
    writeValues(sample, true);
    refreshChart();
    if (host().activePageId() == pageId())
        entryFocus()->setFocus(Qt::OtherFocusReason);
}

void PrepaymentPage::resetForAll(bool sample)
{
    // Zeroing all calculators keeps the engine, the prepayment amount and
    // the focus.
    if (!sample) {
        writeValues(false, false);
        return;
    }
    resetValues(true);
}

} // namespace pellatra
