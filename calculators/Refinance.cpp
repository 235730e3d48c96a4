#include "calculators/Refinance.h"

#include "common/EventGuard.h"
#include "common/Mask.h"
#include "finance/Lsc.h"
#include "finance/Rw_money.h"
#include "widgets/NumericEdit.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pellatra {

namespace {

struct RefiField {
    const char* name;
    const char* caption;
    const char* picture;
    bool result;
    double sample;
};

// The page's fields in the order the reset writes them: the current loan,
// the new loan, then the savings.
const RefiField kRefiFields[] = {
    {"edtOldLoan", "Current Balance", masks::Amount, false, 100000},
    {"edtOldTerm", "Term in Months", masks::Whole, false, 360},
    {"edtOldInterestRate", "Interest Rate", masks::Rate, false, 8.75},
    {"edtOldPaymentsMade", "Payments Made", masks::Whole, false, 0},
    {"edtOldPaymentsRemaining", "Payments Remaining", masks::Whole, true, 360},
    {"edtOldPayment", "Payment", masks::Amount, true, 786.70},
    {"edtNewLoan", "New Balance", masks::Amount, false, 100000},
    {"edtNewTerm", "Term in Months", masks::Whole, false, 240},
    {"edtNewInterestRate", "Interest Rate", masks::Rate, false, 7.25},
    {"edtRefiClosingCosts", "Closing Costs", masks::Amount, false, 0},
    {"edtMonthsUntilSell", "Months Until You Will Sell", masks::Whole, false, 240},
    {"edtNewPayment", "Payment", masks::Amount, true, 790.38},
    {"edtPaymentSaved", "Monthly Payment Savings", masks::Amount, true, -3.68},
    {"edtTotalPaymentSaved", "Total Monthly Payment Savings", masks::Amount, true, -882.14},
    {"edtOldEquity", "Equity in Old Loan", masks::Amount, true, 37228.05},
    {"edtNewEquity", "Equity in New Loan", masks::Amount, true, 100000},
    {"edtEquitySavings", "Total Equity Savings", masks::Amount, true, 62771.95},
    {"edtTotalSaved", "Total Saved", masks::Amount, true, 61889.81},
};

// Where each of kRefiFields goes: caption and field rectangles.
struct Place {
    QRect caption;
    QRect field;
};

constexpr int kRowTop = 30;
constexpr int kRowPitch = 27;
constexpr int kSavingsTop = 250;

QRect leftCaption(int row, int top = kRowTop)
{
    return {10, top + row * kRowPitch, 148, 22};
}
QRect leftField(int row, int top = kRowTop)
{
    return {160, top + row * kRowPitch, 120, 22};
}
QRect rightCaption(int row, int top = kRowTop)
{
    return {300, top + row * kRowPitch, 155, 22};
}
QRect rightField(int row, int top = kRowTop)
{
    return {457, top + row * kRowPitch, 100, 22};
}

const Place kRefiPlaces[] = {
    {leftCaption(0), leftField(0)},
    {leftCaption(1), leftField(1)},
    {leftCaption(2), leftField(2)},
    {leftCaption(3), leftField(3)},
    {leftCaption(4), leftField(4)},
    {leftCaption(5), leftField(5)},
    {rightCaption(0), rightField(0)},
    {rightCaption(1), rightField(1)},
    {rightCaption(2), rightField(2)},
    {rightCaption(3), rightField(3)},
    {rightCaption(4), rightField(4)},
    {rightCaption(5), rightField(5)},
    {{10, kSavingsTop, 195, 22}, {205, kSavingsTop, 88, 22}},
    {{10, kSavingsTop + kRowPitch, 195, 22}, {205, kSavingsTop + kRowPitch, 88, 22}},
    {rightCaption(0, kSavingsTop), rightField(0, kSavingsTop)},
    {rightCaption(1, kSavingsTop), rightField(1, kSavingsTop)},
    {rightCaption(2, kSavingsTop), rightField(2, kSavingsTop)},
    {{10, kSavingsTop + 3 * kRowPitch + 8, 195, 22},
     {205, kSavingsTop + 3 * kRowPitch + 8, 88, 22}},
};

static_assert(std::size(kRefiFields) == std::size(kRefiPlaces));

struct Fee {
    const char* name;
    const char* caption;
};

// The itemized fees in the order they are added up.
const Fee kFees[] = {
    {"edtDiscountPoints", "Discount Fee"},
    {"edtOriginationPoints", "Origination Fee"},
    {"edtCreditCheck", "Credit Check"},
    {"edtAttyFeeY", "Attorney Fee (yours)"},
    {"edtAttyFeeL", "Attorney Fee (lender's)"},
    {"edtTitleSearchFee", "Title Search Fee"},
    {"edtTitleInsuranceFee", "Title Insurance Fee"},
    {"edtAppraisalFee", "Appraisal Fee"},
    {"edtInspections", "Inspections (Insects, etc.)"},
    {"edtLocalFees", "Local Fees (Taxes, etc.)"},
    {"edtOtherFees", "Other Fees"},
    {"edtPrepaymentPenalty", "Prepayment Penalty"},
};

QLabel* label(const QString& text, QWidget* parent, const QRect& r,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    l->setAlignment(align);
    return l;
}

void setBold(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

} // namespace

std::optional<long long> breakEvenMonth(double monthlySaving, double closingCosts)
{
    // In whole cents, as the fields show them, so that $100.00 at $10.00 a
    // month is month 10 and not 11 through a tenth of a cent of binary noise.
    const long long saving = std::llround(monthlySaving * 100);
    const long long costs = std::llround(closingCosts * 100);
    if (saving <= 0)
        return std::nullopt;
    if (costs <= 0)
        return 1;
    return (costs + saving - 1) / saving;
}

QString breakEvenText(std::optional<long long> month, const QLocale& loc)
{
    return month ? loc.toString(*month) : QStringLiteral("never");
}

RefinancePage::RefinancePage(CalcHost& host, QWidget* parent)
    : CalcPage(host, QStringLiteral("RC"), parent)
{
    setBold(label(QStringLiteral("Current Loan"), this, QRect(10, 4, 270, 22)));
    setBold(label(QStringLiteral("New Loan"), this, QRect(300, 4, 257, 22)));

    QList<QWidget*> tabOrder;
    NumericEdit* closingCosts = nullptr;
    for (std::size_t k = 0; k < std::size(kRefiFields); ++k) {
        const RefiField& f = kRefiFields[k];
        const QString caption = QString::fromLatin1(f.caption);
        QLabel* l = label(caption, this, kRefiPlaces[k].caption);
        NumericEdit* e = makeField(QString::fromLatin1(f.name), QString::fromLatin1(f.picture),
                                   caption, f.result);
        e->setGeometry(kRefiPlaces[k].field);
        l->setBuddy(e);
        onExit(e, [this, e] { CalcRefi(e); });
        if (!f.result)
            tabOrder << e;
        if (e->objectName() == QLatin1String("edtRefiClosingCosts"))
            closingCosts = e;
        if (e->objectName() == QLatin1String("edtTotalSaved")) {
            setBold(l);
            setBold(e);
        }
    }

    // A picture button takes no focus, so clicking it leaves the closing
    // costs field where it is.
    m_btnCalcFees = new QToolButton(this);
    m_btnCalcFees->setObjectName(QStringLiteral("btnCalcFees"));
    m_btnCalcFees->setText(QStringLiteral("..."));
    m_btnCalcFees->setToolTip(QStringLiteral("Itemize the closing costs"));
    m_btnCalcFees->setStatusTip(m_btnCalcFees->toolTip());
    m_btnCalcFees->setAccessibleName(m_btnCalcFees->toolTip());
    m_btnCalcFees->setFocusPolicy(Qt::NoFocus);
    m_btnCalcFees->setGeometry(closingCosts->geometry().right() + 3, closingCosts->y(), 24, 22);
    connect(m_btnCalcFees, &QToolButton::clicked, this,
            [this] { guarded(m_btnCalcFees, [this] { btnCalcFeesClick(); }); });

    // Beside the savings it is measured by. A plain read-only text, not an
    // entry field: it shows "never" as readily as a month, and the scenario
    // file, which saves the page's entry fields, knows nothing of it.
    {
        const QRect captionRect(10, kSavingsTop + 2 * kRowPitch, 195, 22);
        const QRect fieldRect(205, kSavingsTop + 2 * kRowPitch, 88, 22);
        QLabel* l = label(QStringLiteral("Break-even Month"), this, captionRect);
        m_edtBreakEvenMonth = new QLineEdit(this);
        m_edtBreakEvenMonth->setObjectName(QStringLiteral("edtBreakEvenMonth"));
        m_edtBreakEvenMonth->setAccessibleName(QStringLiteral("Break-even Month"));
        m_edtBreakEvenMonth->setToolTip(
            QStringLiteral("The first month in which the monthly payment savings "
                           "have paid for the closing costs"));
        m_edtBreakEvenMonth->setReadOnly(true);
        m_edtBreakEvenMonth->setFocusPolicy(Qt::ClickFocus);
        m_edtBreakEvenMonth->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_edtBreakEvenMonth->setGeometry(fieldRect);
        QPalette pal = m_edtBreakEvenMonth->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, QColor(Qt::yellow));
            pal.setColor(group, QPalette::Text, QColor(Qt::black));
        }
        m_edtBreakEvenMonth->setPalette(pal);
        l->setBuddy(m_edtBreakEvenMonth);
    }

    m_lblSell = label(QStringLiteral("If you sell in 240 months,"), this, QRect(0, 196, 587, 20),
                      Qt::AlignHCenter | Qt::AlignVCenter);
    m_lblSell->setObjectName(QStringLiteral("lblSell"));
    setBold(m_lblSell);
    QLabel* rest =
        label(QStringLiteral("your new loan will have saved you money as indicated below."), this,
              QRect(0, 215, 587, 20), Qt::AlignHCenter | Qt::AlignVCenter);
    rest->setObjectName(QStringLiteral("lblSell2"));
    setBold(rest);

    buildClosingCostsPanel();
    showBreakEven();

    // The panel's controls sit between the closing costs and the sale month
    // in the Tab chain: hidden they are skipped, shown they are next.
    const int closingAt = static_cast<int>(tabOrder.indexOf(closingCosts));
    QList<QWidget*> chain = tabOrder.mid(0, closingAt + 1);
    for (NumericEdit* fee : m_fees)
        chain << fee;
    chain << m_btnCloseClosingCosts;
    chain << tabOrder.mid(closingAt + 1);
    for (int k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

void RefinancePage::buildClosingCostsPanel()
{
    m_pnlClosingCosts = new QFrame(this);
    m_pnlClosingCosts->setObjectName(QStringLiteral("pnlClosingCosts"));
    m_pnlClosingCosts->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_pnlClosingCosts->setLineWidth(2);
    m_pnlClosingCosts->setAutoFillBackground(true);
    m_pnlClosingCosts->setGeometry(20, 20, 547, 340);
    QPalette pal = m_pnlClosingCosts->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Button));
    m_pnlClosingCosts->setPalette(pal);

    QLabel* title = label(QStringLiteral("Itemized Closing Costs"), m_pnlClosingCosts,
                          QRect(0, 10, 547, 24), Qt::AlignCenter);
    setBold(title);
    QFont tf = title->font();
    tf.setPointSizeF(tf.pointSizeF() * 1.2);
    title->setFont(tf);

    const int rows = static_cast<int>(std::size(kFees)) / 2;
    for (int k = 0; k < static_cast<int>(std::size(kFees)); ++k) {
        const int col = k / rows;
        const int row = k % rows;
        const int x = 14 + col * 266;
        const int y = 48 + row * 30;
        const QString caption = QString::fromLatin1(kFees[k].caption);
        QLabel* l = label(caption, m_pnlClosingCosts, QRect(x, y, 160, 22));
        NumericEdit* e = makeField(QString::fromLatin1(kFees[k].name),
                                   QString::fromLatin1(masks::Amount7), caption);
        e->setParent(m_pnlClosingCosts);
        e->setGeometry(x + 162, y, 92, 22);
        l->setBuddy(e);
        onExit(e, [this, e] { CalcClosingCosts(e); });
        m_fees << e;
    }

    label(QStringLiteral("Closing Costs"), m_pnlClosingCosts, QRect(280, 240, 160, 22));
    NumericEdit* sum = makeField(QStringLiteral("edtClosingFees"), QStringLiteral("$##,###.##"),
                                 QStringLiteral("Closing Costs"), true);
    sum->setParent(m_pnlClosingCosts);
    sum->setGeometry(442, 240, 92, 22);
    onExit(sum, [this, sum] { CalcRefi(sum); });

    m_btnClearClosingCosts = new QToolButton(m_pnlClosingCosts);
    m_btnClearClosingCosts->setObjectName(QStringLiteral("btnClearClosingCosts"));
    m_btnClearClosingCosts->setIcon(QIcon(QStringLiteral(":/icons/reset.svg")));
    m_btnClearClosingCosts->setIconSize(QSize(20, 20));
    m_btnClearClosingCosts->setToolTip(QStringLiteral("Zero all Closing Costs"));
    m_btnClearClosingCosts->setStatusTip(m_btnClearClosingCosts->toolTip());
    m_btnClearClosingCosts->setAccessibleName(m_btnClearClosingCosts->toolTip());
    m_btnClearClosingCosts->setFocusPolicy(Qt::NoFocus);
    m_btnClearClosingCosts->setGeometry(14, 290, 30, 30);
    connect(m_btnClearClosingCosts, &QToolButton::clicked, this,
            [this] { guarded(m_btnClearClosingCosts, [this] { btnClearClosingCostsClick(); }); });

    m_btnCloseClosingCosts = new QPushButton(QStringLiteral("OK"), m_pnlClosingCosts);
    m_btnCloseClosingCosts->setObjectName(QStringLiteral("btnCloseClosingCosts"));
    m_btnCloseClosingCosts->setToolTip(QStringLiteral("Click to close Itemized Closing Costs"));
    m_btnCloseClosingCosts->setStatusTip(m_btnCloseClosingCosts->toolTip());
    m_btnCloseClosingCosts->setGeometry(442, 292, 92, 27);
    connect(m_btnCloseClosingCosts, &QPushButton::clicked, this,
            [this] { guarded(m_btnCloseClosingCosts, [this] { btnCloseClosingCostsClick(); }); });

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_pnlClosingCosts);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this,
            [this] { guarded(m_btnCloseClosingCosts, [this] { btnCloseClosingCostsClick(); }); });

    m_pnlClosingCosts->hide();
}

QWidget* RefinancePage::entryFocus()
{
    return field(QStringLiteral("edtOldLoan"));
}

void RefinancePage::CalcRefi(QObject* /*sender*/)
{
    window()->update();
    host().AllowPrinting();

    const std::int32_t oldTerm = field(QStringLiteral("edtOldTerm"))->intValue();
    const std::int32_t paymentsMade = field(QStringLiteral("edtOldPaymentsMade"))->intValue();
    const double oldLoan = field(QStringLiteral("edtOldLoan"))->value();
    const double oldRate = field(QStringLiteral("edtOldInterestRate"))->value();
    const std::int32_t newTerm = field(QStringLiteral("edtNewTerm"))->intValue();
    const double newLoan = field(QStringLiteral("edtNewLoan"))->value();
    const std::int32_t monthsUntilSell = field(QStringLiteral("edtMonthsUntilSell"))->intValue();
    const double newRate = field(QStringLiteral("edtNewInterestRate"))->value();

    const std::int32_t remaining = oldTerm - paymentsMade;
    // Once the new loan is repaid there is nothing left to compare.
    const std::int32_t horizon = std::min(monthsUntilSell, newTerm);
    field(QStringLiteral("edtOldPaymentsRemaining"))->setValue(remaining);

    // The current balance is repaid over the payments that remain.
    const double oldPayment = SolvePMT(remaining, oldLoan, oldRate / 1200);
    field(QStringLiteral("edtOldPayment"))->setValue(oldPayment);

    // The old loan counts only while it would still be running.
    const std::int32_t oldMonths = std::min(horizon, remaining);
    const double oldEquity = PrincipalPaid(oldMonths, oldLoan, oldRate, oldPayment);
    field(QStringLiteral("edtOldEquity"))->setValue(oldEquity);

    const double newPayment = SolvePMT(newTerm, newLoan, newRate / 1200);
    field(QStringLiteral("edtNewPayment"))->setValue(newPayment);
    const double newEquity = PrincipalPaid(horizon, newLoan, newRate, newPayment);
    field(QStringLiteral("edtNewEquity"))->setValue(newEquity);

    const double saved = oldPayment - newPayment;
    field(QStringLiteral("edtPaymentSaved"))->setValue(saved);
    NumericEdit* totalPaymentSaved = field(QStringLiteral("edtTotalPaymentSaved"));
    totalPaymentSaved->setValue(oldMonths * saved);
    NumericEdit* equitySavings = field(QStringLiteral("edtEquitySavings"));
    equitySavings->setValue(newEquity - oldEquity);

    // The total is made of what the user sees in the three fields.
    field(QStringLiteral("edtTotalSaved"))
        ->setValue(totalPaymentSaved->value() + equitySavings->value() -
                   field(QStringLiteral("edtRefiClosingCosts"))->value());

    m_lblSell->setText(QStringLiteral("If you sell in %1 months,").arg(horizon));
    m_lblSell->repaint();
    showBreakEven();
}

void RefinancePage::showBreakEven()
{
    m_edtBreakEvenMonth->setText(
        breakEvenText(breakEvenMonth(field(QStringLiteral("edtPaymentSaved"))->value(),
                                     field(QStringLiteral("edtRefiClosingCosts"))->value()),
                      host().locale()));
}

void RefinancePage::CalcClosingCosts(QObject* sender)
{
    double sum = 0;
    for (NumericEdit* fee : m_fees)
        sum += fee->value();
    field(QStringLiteral("edtClosingFees"))->setValue(sum);
    field(QStringLiteral("edtRefiClosingCosts"))->setValue(sum);
    if (sender == field(QStringLiteral("edtPrepaymentPenalty")))
        m_btnCloseClosingCosts->setFocus(Qt::TabFocusReason);
}

void RefinancePage::btnCalcFeesClick()
{
    m_pnlClosingCosts->show();
    m_pnlClosingCosts->raise();
    field(QStringLiteral("edtDiscountPoints"))->setFocus(Qt::OtherFocusReason);
}

void RefinancePage::btnCloseClosingCostsClick()
{
    m_pnlClosingCosts->hide();
    m_btnCalcFees->setEnabled(true);
    CalcRefi(m_btnCloseClosingCosts);
    field(QStringLiteral("edtMonthsUntilSell"))->setFocus(Qt::OtherFocusReason);
}

void RefinancePage::btnClearClosingCostsClick()
{
    // The page's own closing costs follow when the fee field is left.
    for (NumericEdit* fee : m_fees)
        fee->setValue(0);
    field(QStringLiteral("edtClosingFees"))->setValue(0);
    field(QStringLiteral("edtDiscountPoints"))->setFocus(Qt::OtherFocusReason);
}

void RefinancePage::writeValues(bool sample)
{
    for (const RefiField& f : kRefiFields)
        field(QString::fromLatin1(f.name))->setValue(sample ? f.sample : 0);
    showBreakEven();
}

void RefinancePage::resetValues(bool sample)
{
    writeValues(sample);
    if (host().activePageId() == pageId())
        field(QStringLiteral("edtOldLoan"))->setFocus(Qt::OtherFocusReason);
}

void RefinancePage::resetForAll(bool sample)
{
    // Zeroing all calculators moves no focus.
    if (sample)
        resetValues(true);
    else
        writeValues(false);
}

} // namespace pellatra
