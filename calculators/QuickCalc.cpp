#include "calculators/QuickCalc.h"

#include "common/EventGuard.h"
#include "common/Mask.h"
#include "common/TextForms.h"
#include "finance/FpCheck.h"
#include "finance/Lsc.h"
#include "widgets/NumericEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace pellatra {

namespace {

struct QcField {
    const char* name;
    const char* picture;
    double sample;
};

// Both tabs' fields in the order the reset writes them.
const QcField kQcFields[] = {
    {"edtLA", masks::Amount, 100000},
    {"edtIR", masks::Rate, 8.75},
    {"edtPMT", masks::Amount, 786.7},
    {"edtN", masks::Whole, 360},
    {"edtMPISalesPrice", masks::Amount, 125000},
    {"edtMPIDownPaymentSum", masks::Amount, 25000},
    {"edtMPIDownPaymentPercent", masks::Rate, 20},
    {"edtMPILoanAmount", masks::Amount, 100000},
    {"edtMPIInterestRate", masks::Rate, 8.75},
    {"edtMPITermInMonths", masks::Whole, 360},
    {"edtMPIPayment", masks::Amount, 786.7},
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

} // namespace

QuickCalcPage::QuickCalcPage(CalcHost& host, QWidget* parent)
    : CalcPage(host, QStringLiteral("QC"), parent)
{
    auto* heading = label(QStringLiteral("These calculators give fast answers to basic questions "
                                         "about loan variables and payments, without all the "
                                         "variables that the detailed calculators need."),
                          this, QRect(20, 6, 547, 44), Qt::AlignCenter);
    heading->setObjectName(QStringLiteral("lblQCHeading"));
    heading->setWordWrap(true);
    QFont hf = heading->font();
    hf.setBold(true);
    heading->setFont(hf);

    m_nbkQuickCalc = new QTabWidget(this);
    m_nbkQuickCalc->setObjectName(QStringLiteral("nbkQuickCalc"));
    m_nbkQuickCalc->setGeometry(20, 56, 547, 310);

    // Tab "Missing Loan Variables".
    auto* tab1 = new QWidget;
    tab1->setObjectName(QStringLiteral("tabMissingLoanVariables"));
    m_nbkQuickCalc->addTab(tab1, QStringLiteral("Missing Loan Variables"));
    label(QStringLiteral("Click the variable you wish to calculate"), tab1, QRect(60, 16, 170, 36),
          Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);
    label(QStringLiteral("Enter 3 known values, using the Tab key to move among fields."), tab1,
          QRect(250, 16, 280, 36), Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);

    struct Variable {
        const char* button;
        const char* caption;
        const char* hint;
        SolveFor which;
    };
    const Variable vars[] = {
        {"btnCalcLA", "&Loan Amount", "Click to calculate loan amount", SolveFor::LA},
        {"btnCalcIR", "&Interest Rate ", "Click to calculate interest rate", SolveFor::IR},
        {"btnCalcPMT", "&Payment (P&&I)", "Click to calculate payment amount", SolveFor::PMT},
        {"btnCalcN", "&Number Payments", "Click to calculate number of payments", SolveFor::N},
    };
    QList<QWidget*> tabOrder;
    int top = 60;
    for (const Variable& v : vars) {
        auto* b = new QPushButton(QString::fromLatin1(v.caption), tab1);
        b->setObjectName(QString::fromLatin1(v.button));
        b->setToolTip(QString::fromLatin1(v.hint));
        b->setStatusTip(b->toolTip());
        b->setGeometry(60, top, 160, 27);
        const SolveFor which = v.which;
        connect(b, &QPushButton::clicked, this,
                [this, b, which] { guarded(b, [this, which] { choose(which); }); });
        tabOrder << b;
        top += 40;
    }
    QString accessible[] = {QStringLiteral("Loan Amount"), QStringLiteral("Interest Rate"),
                            QStringLiteral("Payment (P&I)"), QStringLiteral("Number Payments")};
    top = 60;
    for (int k = 0; k < 4; ++k) {
        const QcField& f = kQcFields[k];
        NumericEdit* e =
            makeField(QString::fromLatin1(f.name), QString::fromLatin1(f.picture), accessible[k]);
        e->setParent(tab1);
        e->setGeometry(250, top + 1, 150, 25);
        e->show();
        tabOrder << e;
        top += 40;
    }
    m_edtLA = field(QStringLiteral("edtLA"));
    m_edtIR = field(QStringLiteral("edtIR"));
    m_edtPMT = field(QStringLiteral("edtPMT"));
    m_edtN = field(QStringLiteral("edtN"));

    m_btnCalcQuickCalc = new QPushButton(QStringLiteral("Calculate"), tab1);
    m_btnCalcQuickCalc->setObjectName(QStringLiteral("btnCalcQuickCalc"));
    m_btnCalcQuickCalc->setToolTip(QStringLiteral("Click to calculate results ..."));
    m_btnCalcQuickCalc->setStatusTip(m_btnCalcQuickCalc->toolTip());
    m_btnCalcQuickCalc->setGeometry(250, 230, 150, 27);
    m_btnCalcQuickCalc->setEnabled(false);
    connect(m_btnCalcQuickCalc, &QPushButton::clicked, this,
            [this] { guarded(m_btnCalcQuickCalc, [this] { btnCalcQuickCalcClick(); }); });
    label(QStringLiteral("Click 'Calculate'"), tab1, QRect(410, 230, 120, 27));
    tabOrder << m_btnCalcQuickCalc;
    for (int k = 1; k < tabOrder.size(); ++k)
        QWidget::setTabOrder(tabOrder[k - 1], tabOrder[k]);

    // Tab "Monthly Payment (P&I)".
    auto* tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("tabMonthlyPayment"));
    m_nbkQuickCalc->addTab(tab2, QStringLiteral("Monthly Payment (P&&I)"));
    struct Mpi {
        const char* caption;
        bool result;
        QRect labelRect;
        QRect fieldRect;
    };
    const Mpi mpi[] = {
        {"Sales Price", false, QRect(40, 30, 150, 25), QRect(200, 30, 150, 25)},
        {"Down Payment  $", false, QRect(40, 65, 150, 25), QRect(200, 65, 150, 25)},
        {"or  %", false, QRect(360, 65, 40, 25), QRect(400, 65, 90, 25)},
        {"Loan Amount", true, QRect(40, 100, 150, 25), QRect(200, 100, 150, 25)},
        {"Interest Rate", false, QRect(40, 135, 150, 25), QRect(200, 135, 150, 25)},
        {"Term in Months", false, QRect(40, 170, 150, 25), QRect(200, 170, 150, 25)},
        {"Monthly Payment (P&I)", true, QRect(40, 205, 150, 25), QRect(200, 205, 150, 25)},
    };
    NumericEdit* previous = nullptr;
    for (int k = 0; k < 7; ++k) {
        const QcField& f = kQcFields[4 + k];
        QString caption = QString::fromLatin1(mpi[k].caption);
        label(caption, tab2, mpi[k].labelRect, Qt::AlignRight | Qt::AlignVCenter);
        NumericEdit* e = makeField(QString::fromLatin1(f.name), QString::fromLatin1(f.picture),
                                   caption.trimmed(), mpi[k].result);
        e->setParent(tab2);
        e->setGeometry(mpi[k].fieldRect);
        e->show();
        onExit(e, [this, e] { CalcMPI(e); });
        if (previous && !mpi[k].result)
            QWidget::setTabOrder(previous, e);
        if (!mpi[k].result)
            previous = e;
    }

    connect(m_nbkQuickCalc, &QTabWidget::tabBarClicked, this, [this] {
        // Focus after the tab has changed.
        QMetaObject::invokeMethod(
            this, [this] { guarded(m_nbkQuickCalc, [this] { nbkQuickCalcTabClick(); }); },
            Qt::QueuedConnection);
    });
}

void QuickCalcPage::normalColours(NumericEdit* f, bool enabled)
{
    f->setEnabled(enabled);
    f->setColors(QColor(), QColor());
}

NumericEdit* QuickCalcPage::fieldFor(SolveFor which) const
{
    switch (which) {
    case SolveFor::LA:
        return m_edtLA;
    case SolveFor::IR:
        return m_edtIR;
    case SolveFor::PMT:
        return m_edtPMT;
    case SolveFor::N:
        return m_edtN;
    case SolveFor::None:
        break;
    }
    return nullptr;
}

void QuickCalcPage::choose(SolveFor which)
{
    m_solveFor = which;
    m_btnCalcQuickCalc->setEnabled(true);
    NumericEdit* chosen = fieldFor(which);
    chosen->setValue(0);
    chosen->setEnabled(false);
    chosen->setColors(QColor(), QColor());
    for (NumericEdit* f : {m_edtLA, m_edtIR, m_edtPMT, m_edtN}) {
        if (f == chosen)
            continue;
        f->setValue(0);
        normalColours(f, true);
    }
    (chosen == m_edtLA ? m_edtIR : m_edtLA)->setFocus(Qt::OtherFocusReason);
}

void QuickCalcPage::solve()
{
    switch (m_solveFor) {
    case SolveFor::LA: {
        const double r = m_edtIR->value();
        const std::int32_t n = m_edtN->intValue();
        const double p = m_edtPMT->value();
        const double raw = r == 0 ? n * p : SolveLA(n, 0, r, p);
        // Round(raw + 0.5): any amount with cents goes up to the next whole
        // dollar, halves to even as Round always does.
        m_edtLA->setValue(static_cast<double>(roundToWhole(raw + 0.5)));
        break;
    }
    case SolveFor::IR: {
        const double l = m_edtLA->value();
        const std::int32_t n = m_edtN->intValue();
        const double p = m_edtPMT->value();
        m_edtIR->setValue(SolveIR(n, l, 0, p));
        break;
    }
    case SolveFor::PMT: {
        const double l = m_edtLA->value();
        const double r = m_edtIR->value();
        const std::int32_t n = roundToWhole(m_edtN->value());
        // A zero term at a zero rate divides by zero; writing the field
        // refuses the infinity.
        m_edtPMT->setValue(r == 0 ? l / n : SolvePMT(n, l, r / 1200));
        break;
    }
    case SolveFor::N: {
        const double l = m_edtLA->value();
        const double p = m_edtPMT->value();
        const double r = m_edtIR->value();
        const double raw = r == 0 ? checkedFinite(l / p) : SolveN(l, p, r);
        m_edtN->setValue(static_cast<double>(roundToWhole(raw)));
        break;
    }
    case SolveFor::None:
        return;
    }
    NumericEdit* solved = fieldFor(m_solveFor);
    solved->setEnabled(true);
    solved->setColors(QColor(Qt::yellow), QColor(Qt::black));
}

void QuickCalcPage::btnCalcQuickCalcClick()
{
    try {
        solve();
    } catch (const std::exception&) {
        for (NumericEdit* f : {m_edtLA, m_edtIR, m_edtPMT, m_edtN}) {
            normalColours(f, true);
            f->setValue(0);
        }
        m_btnCalcQuickCalc->setEnabled(false);
        inform(QStringLiteral("Cannot calculate using the values you entered.  Please try again."));
    }
    m_nbkQuickCalc->setFocus(Qt::OtherFocusReason);
}

void QuickCalcPage::CalcMPI(QObject* sender)
{
    NumericEdit* price = field(QStringLiteral("edtMPISalesPrice"));
    NumericEdit* sum = field(QStringLiteral("edtMPIDownPaymentSum"));
    NumericEdit* percent = field(QStringLiteral("edtMPIDownPaymentPercent"));
    NumericEdit* loanField = field(QStringLiteral("edtMPILoanAmount"));
    NumericEdit* paymentField = field(QStringLiteral("edtMPIPayment"));

    const double p = price->value();
    if (p == 0) {
        for (NumericEdit* f : {percent, sum, loanField, paymentField})
            f->setValue(0);
        return;
    }
    if (sender == sum)
        percent->setValue(sum->value() / p * 100);
    if (sender == percent)
        sum->setValue(percent->value() / 100 * p);
    const double loan = p - sum->value();
    loanField->setValue(loan);
    const double r = field(QStringLiteral("edtMPIInterestRate"))->value();
    const std::int32_t n = field(QStringLiteral("edtMPITermInMonths"))->intValue();
    double payment = 0;
    if (n == 0)
        payment = 0;
    else if (r == 0)
        payment = loan / n;
    else
        payment = SolvePMT(n, loan, r / 1200);
    paymentField->setValue(payment);
}

void QuickCalcPage::nbkQuickCalcTabClick()
{
    if (m_nbkQuickCalc->currentIndex() == 0)
        findChild<QPushButton*>(QStringLiteral("btnCalcLA"))->setFocus(Qt::OtherFocusReason);
    else
        field(QStringLiteral("edtMPISalesPrice"))->setFocus(Qt::OtherFocusReason);
}

void QuickCalcPage::writeValues(bool sample)
{
    for (const QcField& f : kQcFields)
        field(QString::fromLatin1(f.name))->setValue(sample ? f.sample : 0);
}

void QuickCalcPage::resetValues(bool sample)
{
    writeValues(sample);
    for (NumericEdit* f : {m_edtLA, m_edtIR, m_edtPMT, m_edtN})
        normalColours(f, true);
    m_btnCalcQuickCalc->setEnabled(false);
    if (host().activePageId() == pageId())
        m_nbkQuickCalc->setFocus(Qt::OtherFocusReason);
}

void QuickCalcPage::resetForAll(bool sample)
{
    if (!sample) {
        // Zeroing all calculators touches only the values of this page.
        writeValues(false);
        return;
    }
    resetValues(true);
}

void QuickCalcPage::onEnter()
{
    m_nbkQuickCalc->setFocus(Qt::OtherFocusReason);
}

} // namespace pellatra
