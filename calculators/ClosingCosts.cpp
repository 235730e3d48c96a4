#include "calculators/ClosingCosts.h"

#include "common/EventGuard.h"
#include "common/Mask.h"
#include "common/TextForms.h"
#include "finance/Lsc.h"
#include "widgets/HoverColour.h"
#include "widgets/NumericEdit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace pellatra {

namespace {

struct EccInput {
    const char* name;
    const char* picture;
    const char* caption;
    double sample;
    const char* note = nullptr; // a second caption line in small print
};

// The page's inputs in layout and Tab order; the last two share a row.
const EccInput kInputs[] = {
    {"edtECCIncome", masks::Amount, "Monthly Income", 4000},
    {"edtECCDebt", masks::Amount, "Monthly Debt", 450},
    {"edtEccInterest", masks::ShortRate, "Interest Rate", 7.0},
    {"edtEccOriginationPoints", masks::ShortRate, "Origination Points", 0},
    {"edtEccDiscountPoints", masks::ShortRate, "Discount Points", 0},
    {"edtEccTerm", masks::Whole, "Term (Years)", 30},
    {"edtEccDownPaymentPercent", masks::ShortRate, "Down Payment Percent", 20},
    {"edtECCTax", masks::Amount, "Real Estate Taxes", 1800, "(Annual Estimate)"},
    {"edtECCInsurance", masks::Amount, "Homeowner's Insurance", 360, "(Annual Estimate)"},
    {"edtECCAssociationFee", masks::Amount, "Association Fee", 0, "(MonthlyEstimate)"},
    {"edtEccHousingRatio", masks::Ratio, "Qualifying Ratios Housing", 28},
    {"edtEccDebtRatio", masks::Ratio, "Qualifying Ratios Debt", 40},
};

// The closing-costs panel from top to bottom. The typed fees come in the
// order of ClosingCostFees; the seller-paid costs belong to no value set.
struct ClosingLine {
    const char* name;
    const char* caption;
    bool computed;
    double sample;
};
const ClosingLine kClosingLines[] = {
    {"edtOriginationFee", "Loan Origination Fee", true, 0},
    {"edtLOF", "Discount Points", true, 0},
    {"edtAF", "Appraisal Fee", false, 275},
    {"edtCR", "Credit Report", false, 47},
    {"edtTSF", "Tax-related Service Fee", false, 275},
    {"edtLPF", "Lender's Inspection Fee", false, 525},
    {"edtTIF", "Title Insurance", false, 0},
    {"edtTS", "Title Search", false, 55},
    {"edtSTT", "Escrow Closing Fee", false, 0},
    {"edtRF", "Recording Fee", false, 125},
    {"edtClosingPMI", "PMI", true, 0},
    {"edtOF", "Other Fees", false, 25},
    {"edtSellerPaid", "Seller Paid Costs", false, 0},
};
const char* const kFeeFields[] = {"edtAF", "edtCR",  "edtTSF", "edtLPF", "edtTIF",
                                  "edtTS", "edtSTT", "edtRF",  "edtOF",  "edtSellerPaid"};
static_assert(std::size(kFeeFields) == std::tuple_size_v<ClosingCostFees>);

// The prepaids panel: amount on the left, count on the right.
struct EscrowLine {
    const char* amount;
    const char* count; // nullptr: no count
    const char* caption;
    const char* unit;
    int sampleCount;
};
const EscrowLine kEscrowLines[] = {
    {"edtII", "edtIIDays", "Prepaid Interest", "Days", 15},
    {"edtPTI", "edtPTIMonths", "Real Estate Taxes", "Months", 3},
    {"edtHOIP", "edtHOIPMonths", "Homeowner's Insurance (First Year)", "Months", 12},
    {"edtHOII", "edtHOIIMonths", "Homeowner's Insurance (Renewal)", "Months", 2},
    // Its months come only from the value sets and scenario files.
    {"edtPMII", "edtPMIIMonths", "PMI", nullptr, 2},
};

// Results of the page that no value set writes; zeroing all calculators
// clears them so that no stale figure stands beside zero inputs.
const char* const kComputedFields[] = {
    "edtEccCPurchasePrice",
    "edtEccCDownPayment",
    "edtEccCLoanAmount",
    "edtEccCPandI",
    "edtEccCMonthlyTax",
    "edtEccCMonthlyInsurance",
    "edtEccCpmi",
    "edtEccCMonthlyPayment",
    "edtEccCClosingCosts",
    "edtEccCEscrows",
    "edtEccCHousingRatio",
    "edtEccCDebtRatio",
    "edtEccCCashRequiredToClose",
    "edtOriginationFee",
    "edtLOF",
    "edtClosingPMI",
    "edtII",
    "edtPTI",
    "edtHOIP",
    "edtHOII",
    "edtPMII",
    "edtPMIPercent",
};

constexpr int kRowHeight = 27;
constexpr int kFieldHeight = 22;
constexpr int kInputLabelLeft = 6;
constexpr int kInputLabelWidth = 192;
constexpr int kInputFieldLeft = 200;
constexpr int kInputFieldWidth = 90;
constexpr int kResultLabelLeft = 298;
constexpr int kResultLabelWidth = 178;
constexpr int kResultFieldLeft = 478;
constexpr int kResultFieldWidth = 86;
constexpr int kKeyLeft = 566;
constexpr int kKeyWidth = 21;
constexpr int kPanelWidth = 292;

QLabel* label(const QString& text, QWidget* parent, const QRect& r,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

// The key buttons' pictures: a key where a click unlocks a value, an open
// padlock where a click locks it again.
QIcon keyIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 0), 1.2));
    p.setBrush(QColor(230, 185, 40));
    p.drawEllipse(QRectF(1.5, 4.5, 7, 7));
    p.drawRect(QRectF(8, 7, 7, 2));
    p.drawRect(QRectF(12, 9, 1.5, 3));
    p.drawRect(QRectF(14, 9, 1.5, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3.5, 6.5, 3, 3));
    return QIcon(pm);
}

QIcon padlockIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 80, 80), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(4.5, 7);
    shackle.lineTo(4.5, 4.5);
    shackle.arcTo(QRectF(4.5, 1, 7, 7), 180, -180);
    shackle.lineTo(11.5, 5);
    p.drawPath(shackle);
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(230, 185, 40));
    p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
    return QIcon(pm);
}

// A panel over the input area. While it is shown, Tab and Shift+Tab go
// round its own controls only.
class OverlayPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    bool focusNextPrevChild(bool next) override
    {
        QList<QWidget*> stops;
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
            if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(this))
                stops << w;
        if (stops.isEmpty())
            return QFrame::focusNextPrevChild(next);
        const qsizetype at = stops.indexOf(QApplication::focusWidget());
        qsizetype to = 0;
        if (at < 0)
            to = next ? 0 : stops.size() - 1;
        else
            to = (at + (next ? 1 : stops.size() - 1)) % stops.size();
        stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

QFrame* makePanel(QWidget* parent, const QString& name, const QString& title, int height)
{
    auto* panel = new OverlayPanel(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    panel->setPalette(pal);
    panel->setGeometry(2, 2, kPanelWidth, height);
    QLabel* t = label(title, panel, QRect(8, 6, kPanelWidth - 16, 22), Qt::AlignCenter);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    panel->hide();
    return panel;
}

} // namespace

double DeterminePMIPremium(std::int32_t term, double loanToValue, const PmiRates& rates)
{
    const std::size_t base = term > 15 ? 0 : 4;
    if (loanToValue <= 80 || loanToValue > 97)
        return 0;
    if (loanToValue <= 85)
        return rates[base];
    if (loanToValue <= 90)
        return rates[base + 1];
    if (loanToValue <= 95)
        return rates[base + 2];
    return rates[base + 3];
}

ClosingCostsPage::ClosingCostsPage(CalcHost& host, QWidget* parent)
    : CalcPage(host, QStringLiteral("ECC"), parent)
{
    buildInputs();
    buildResults();
    buildClosingPanel();
    buildEscrowPanel();
}

QPushButton* ClosingCostsPage::makeButton(QWidget* parent, const QString& name,
                                          const QString& caption, const QString& hint,
                                          void (ClosingCostsPage::*handler)())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAccessibleName(caption.isEmpty() ? hint : caption);
    connect(b, &QPushButton::clicked, this,
            [this, b, handler] { guarded(b, [this, handler] { (this->*handler)(); }); });
    return b;
}

void ClosingCostsPage::buildInputs()
{
    QList<QWidget*> tabOrder;
    int top = 6;
    for (int k = 0; k < 10; ++k) {
        const EccInput& in = kInputs[k];
        QString caption = QString::fromLatin1(in.caption);
        if (in.note) {
            label(caption, this, QRect(kInputLabelLeft, top - 4, kInputLabelWidth, 16));
            QLabel* note = label(QString::fromLatin1(in.note), this,
                                 QRect(kInputLabelLeft, top + 11, kInputLabelWidth, 13));
            QFont small = note->font();
            small.setPointSizeF(small.pointSizeF() - 1.5);
            note->setFont(small);
            caption += QLatin1Char(' ') + QString::fromLatin1(in.note);
        } else {
            label(caption, this, QRect(kInputLabelLeft, top, kInputLabelWidth, kFieldHeight));
        }
        NumericEdit* f =
            makeField(QString::fromLatin1(in.name), QString::fromLatin1(in.picture), caption);
        f->setGeometry(kInputFieldLeft, top, kInputFieldWidth, kFieldHeight);
        onExit(f, [this] { CalcECC(); });
        tabOrder << f;
        top += kRowHeight;
    }
    label(QStringLiteral("Qualifying Ratios"), this,
          QRect(kInputLabelLeft, top, 104, kFieldHeight));
    label(QStringLiteral("Housing"), this, QRect(110, top, 50, kFieldHeight),
          Qt::AlignRight | Qt::AlignVCenter);
    label(QStringLiteral("Debt"), this, QRect(200, top, 48, kFieldHeight),
          Qt::AlignRight | Qt::AlignVCenter);
    const int ratioLeft[] = {164, 252};
    for (int k = 0; k < 2; ++k) {
        const EccInput& in = kInputs[10 + k];
        NumericEdit* f = makeField(QString::fromLatin1(in.name), QString::fromLatin1(in.picture),
                                   QString::fromLatin1(in.caption));
        f->setGeometry(ratioLeft[k], top, 32, kFieldHeight);
        onExit(f, [this] { CalcECC(); });
        tabOrder << f;
    }
    top += kRowHeight + 4;
    label(QStringLiteral("Clicking on a key allows you to modify default values."), this,
          QRect(kInputLabelLeft, top, 288, 36), Qt::AlignLeft | Qt::AlignTop)
        ->setObjectName(QStringLiteral("lblEccKeys"));

    for (int k = 1; k < tabOrder.size(); ++k)
        QWidget::setTabOrder(tabOrder[k - 1], tabOrder[k]);
    m_income = field(QStringLiteral("edtECCIncome"));
    m_debt = field(QStringLiteral("edtECCDebt"));
    m_interest = field(QStringLiteral("edtEccInterest"));
    m_percent = field(QStringLiteral("edtEccDownPaymentPercent"));
}

ClosingCostsPage::KeyPair ClosingCostsPage::makeKeyPair(const QString& stem, const QString& what,
                                                        int top, void (ClosingCostsPage::*unlock)(),
                                                        void (ClosingCostsPage::*lock)())
{
    KeyPair keys;
    keys.unlock = makeButton(this, QStringLiteral("btnUnlock") + stem, {},
                             QStringLiteral("Click to unlock ") + what, unlock);
    keys.lock = makeButton(this, QStringLiteral("btnLock") + stem, {},
                           QStringLiteral("Click to lock ") + what, lock);
    keys.unlock->setIcon(keyIcon());
    keys.lock->setIcon(padlockIcon());
    for (QPushButton* b : {keys.unlock, keys.lock})
        b->setGeometry(kKeyLeft, top, kKeyWidth, kFieldHeight);
    keys.lock->hide();
    return keys;
}

void ClosingCostsPage::buildResults()
{
    struct Result {
        const char* name;
        const char* caption;
        const char* picture;
    };
    const Result results[] = {
        {"edtEccCPurchasePrice", "Purchase Price", masks::Amount},
        {"edtEccCDownPayment", "Down Payment Amount", masks::Amount},
        {"edtEccCLoanAmount", "Loan Amount", masks::Amount},
        {"edtEccCPandI", "Principal & Interest", masks::Amount},
        {"edtEccCMonthlyTax", "Real Estate Taxes", masks::Amount},
        {"edtEccCMonthlyInsurance", "Homeowner's Insurance", masks::Amount},
        {"edtEccCpmi", "Private Mortgage Insurance", masks::Amount},
        {"edtEccCMonthlyPayment", "Total Monthly Payment", masks::Amount},
        {"edtEccCClosingCosts", "Estimated Closing Costs", masks::Amount},
        {"edtEccCEscrows", "Estimated Escrows", masks::Amount},
        {"edtEccCHousingRatio", "Your Actual Housing Ratio", masks::Ratio},
        {"edtEccCDebtRatio", "Your Actual Debt Ratio", masks::Ratio},
        {"edtEccCCashRequiredToClose", "Cash Required at Closing", masks::Amount},
    };
    int top = 6;
    for (const Result& r : results) {
        const QString name = QString::fromLatin1(r.name);
        const QString caption = QString::fromLatin1(r.caption);
        const bool ratio = QLatin1String(r.picture) == QLatin1String(masks::Ratio);
        NumericEdit* f = makeField(name, QString::fromLatin1(r.picture), caption, true);
        f->setGeometry(ratio ? kResultFieldLeft + kResultFieldWidth - 32 : kResultFieldLeft, top,
                       ratio ? 32 : kResultFieldWidth, kFieldHeight);
        onExit(f, [this] { CalcECC(); });
        if (name == QLatin1String("edtEccCClosingCosts")) {
            m_btnCalcClosing = makeButton(this, QStringLiteral("btnCalcClosing"), caption,
                                          QStringLiteral("View line items"),
                                          &ClosingCostsPage::btnCalcClosingClick);
            m_btnCalcClosing->setGeometry(kResultLabelLeft - 4, top - 1, kResultLabelWidth,
                                          kFieldHeight + 2);
            installHoverColouring(m_btnCalcClosing);
        } else if (name == QLatin1String("edtEccCEscrows")) {
            m_btnCalcEscrows = makeButton(this, QStringLiteral("btnCalcEscrows"), caption,
                                          QStringLiteral("View line items"),
                                          &ClosingCostsPage::btnCalcEscrowsClick);
            m_btnCalcEscrows->setGeometry(kResultLabelLeft - 4, top - 1, kResultLabelWidth,
                                          kFieldHeight + 2);
            installHoverColouring(m_btnCalcEscrows);
        } else {
            label(caption, this, QRect(kResultLabelLeft, top, kResultLabelWidth, kFieldHeight));
        }
        top += kRowHeight;
    }
    m_price = field(QStringLiteral("edtEccCPurchasePrice"));
    m_down = field(QStringLiteral("edtEccCDownPayment"));
    m_loan = field(QStringLiteral("edtEccCLoanAmount"));
    m_priceKeys = makeKeyPair(QStringLiteral("PurchasePrice"), QStringLiteral("purchase price"),
                              m_price->y(), &ClosingCostsPage::btnUnlockPurchasePriceClick,
                              &ClosingCostsPage::btnLockPurchasePriceClick);
    m_downKeys = makeKeyPair(QStringLiteral("DownPayment"), QStringLiteral("down payment amount"),
                             m_down->y(), &ClosingCostsPage::btnUnlockDownPaymentClick,
                             &ClosingCostsPage::btnLockDownPaymentClick);
    m_loanKeys = makeKeyPair(QStringLiteral("LoanAmount"), QStringLiteral("loan amount"),
                             m_loan->y(), &ClosingCostsPage::btnUnlockLoanAmountClick,
                             &ClosingCostsPage::btnLockLoanAmountClick);
}

void ClosingCostsPage::buildClosingPanel()
{
    m_pnlClosing = makePanel(this, QStringLiteral("pnlClosing"),
                             QStringLiteral("Estimated Closing Costs"), 376);
    int top = 32;
    for (const ClosingLine& line : kClosingLines) {
        const QString caption = QString::fromLatin1(line.caption);
        label(caption, m_pnlClosing, QRect(12, top, 160, kFieldHeight));
        NumericEdit* f =
            makeField(QString::fromLatin1(line.name),
                      QString::fromLatin1(line.computed ? masks::PanelAmount : masks::Fee), caption,
                      line.computed);
        f->setParent(m_pnlClosing);
        f->setGeometry(178, top, 108, kFieldHeight);
        f->show();
        onExit(f, [this] { CalcECC(); });
        top += 24;
    }
    m_btnClosePnlClosing =
        makeButton(m_pnlClosing, QStringLiteral("btnClosePnlClosing"), QStringLiteral("OK"),
                   QStringLiteral("Click to close Estimated Closing Costs"),
                   &ClosingCostsPage::btnClosePnlClosingClick);
    m_btnClosePnlClosing->setGeometry(kPanelWidth / 2 - 40, top + 6, 80, 26);
    m_btnClosePnlClosing->installEventFilter(this);
}

void ClosingCostsPage::buildEscrowPanel()
{
    m_pnlEscrow = makePanel(this, QStringLiteral("pnlEscrow"),
                            QStringLiteral("Estimated Prepaids & Reserves"), 336);
    // Each item's caption above its amount and count, which leaves the
    // captions room to read in full.
    auto row = [this](const QString& caption, int top, const QString& amountName,
                      const char* picture) {
        label(caption, m_pnlEscrow, QRect(14, top, kPanelWidth - 28, 17));
        NumericEdit* amount = makeField(amountName, QString::fromLatin1(picture), caption, true);
        amount->setParent(m_pnlEscrow);
        amount->setGeometry(14, top + 18, 100, kFieldHeight);
        amount->show();
        onExit(amount, [this] { CalcECC(); });
    };
    int top = 32;
    for (const EscrowLine& line : kEscrowLines) {
        const QString caption = QString::fromLatin1(line.caption);
        const QString unit = line.unit ? QString::fromLatin1(line.unit) : QString();
        row(caption, top, QString::fromLatin1(line.amount), masks::PanelAmount);
        NumericEdit* count =
            makeField(QString::fromLatin1(line.count), QString::fromLatin1(masks::Whole),
                      unit.isEmpty() ? caption : caption + QStringLiteral(" / ") + unit);
        count->setParent(m_pnlEscrow);
        count->setGeometry(124, top + 18, 44, kFieldHeight);
        onExit(count, [this] { CalcECC(); });
        if (unit.isEmpty()) {
            count->hide();
        } else {
            count->show();
            label(unit, m_pnlEscrow, QRect(172, top + 18, 70, kFieldHeight));
        }
        top += 44;
    }
    row(QStringLiteral("PMI Premium Rate"), top, QStringLiteral("edtPMIPercent"), masks::ShortRate);
    top += 50;
    m_btnClosePnlEscrow =
        makeButton(m_pnlEscrow, QStringLiteral("btnClosePnlEscrow"), QStringLiteral("OK"),
                   QStringLiteral("Click to close Estimated Prepaids & Reserves"),
                   &ClosingCostsPage::btnClosePnlEscrowClick);
    m_btnClosePnlEscrow->setGeometry(kPanelWidth / 2 - 40, top, 80, 26);
    m_btnClosePnlEscrow->installEventFilter(this);
}

void ClosingCostsPage::setPanelPreferences(std::unique_ptr<PanelPreferences> prefs)
{
    m_prefs = std::move(prefs);
}

bool ClosingCostsPage::isShowing() const
{
    return host().activePageId() == pageId();
}

double ClosingCostsPage::DeterminePMIPremium(std::int32_t term, double loanToValue) const
{
    return pellatra::DeterminePMIPremium(term, loanToValue, host().state().Pmi);
}

// ------------------------------------------------------------ recalculation

void ClosingCostsPage::CalcECC()
{
    window()->update();
    host().AllowPrinting();

    auto fieldValue = [this](const char* name) {
        return field(QString::fromLatin1(name))->value();
    };
    auto write = [this](const char* name, double v) {
        field(QString::fromLatin1(name))->setValue(v);
    };

    const double income = m_income->value();
    const double debt = m_debt->value();
    const double monthlyTax = fieldValue("edtECCTax") / 12;
    const double monthlyInsurance = fieldValue("edtECCInsurance") / 12;
    const double housingRate = fieldValue("edtEccHousingRatio") / 100;
    const double debtRate = fieldValue("edtEccDebtRatio") / 100;
    const double association = fieldValue("edtECCAssociationFee");

    write("edtEccCMonthlyTax", monthlyTax);
    write("edtEccCMonthlyInsurance", monthlyInsurance);

    const double housingLimit = income * housingRate;
    const double debtLimit = income * debtRate - debt;
    const double budget = housingLimit > debtLimit ? debtLimit : housingLimit;

    const double rate = m_interest->value();
    const std::int32_t term = field(QStringLiteral("edtEccTerm"))->intValue();
    const std::int32_t n = 12 * term;
    const double percent = m_percent->value();
    double premium = DeterminePMIPremium(term, 100 - percent);
    const double p = percent / 100;

    double price = 0;
    double down = 0;
    double loan = 0;
    auto percentFromDown = [&] {
        const double newPercent = price == 0 ? 0 : down / price * 100;
        m_percent->setValue(newPercent);
        premium = DeterminePMIPremium(term, 100 - newPercent);
    };

    if (allLocked()) {
        // PMI is fitted into the budget once: the loan the budget carries
        // without it, its PMI charged, then the loan again.
        const double housingCosts = monthlyTax + monthlyInsurance + association;
        double available = budget - housingCosts;
        const double firstLoan = SolveLA(n, 0, rate, available);
        const double firstPmi = premium * firstLoan / 12;
        available = budget - (monthlyTax + monthlyInsurance + association + firstPmi);
        loan = SolveLA(n, 0, rate, available);
        if (!(loan > 0))
            loan = 0;
        price = p == 0 ? loan : (1 + p) * loan;
        price = roundHalfEven(price / 1000) * 1000;
        down = price * p;
        loan = price - down;
        m_price->setValue(price);
        m_loan->setValue(loan);
        m_down->setValue(down);
    } else if (!m_priceLocked && m_downLocked) {
        price = m_price->value();
        down = price * p;
        loan = price - down;
        m_down->setValue(down);
        m_loan->setValue(loan);
    } else if (!m_downLocked && m_loanLocked) {
        // Whether typed or last computed, the price stands as it is.
        price = m_price->value();
        down = m_down->value();
        loan = price - down;
        m_loan->setValue(loan);
        percentFromDown();
    } else if (!m_downLocked) {
        loan = m_loan->value();
        down = m_down->value();
        price = loan + down;
        m_price->setValue(price);
        percentFromDown();
    } else {
        loan = m_loan->value();
        // A down payment of 100 % divides by zero here; writing the price
        // refuses the result.
        price = p == 0 ? loan : loan / (1 - p);
        down = price * p;
        m_price->setValue(price);
        m_down->setValue(down);
    }

    const double pi = SolvePMT(n, loan, rate / 1200);
    const double pmi = premium * loan / 12;
    const double total = monthlyTax + monthlyInsurance + association + pmi + pi;
    write("edtEccCpmi", pmi);
    write("edtClosingPMI", pmi);
    write("edtEccCMonthlyPayment", total);
    write("edtEccCPandI", pi);

    if (income == 0) {
        write("edtEccCHousingRatio", 0);
        write("edtEccCDebtRatio", 0);
    } else {
        write("edtEccCHousingRatio", total / income * 100);
        write("edtEccCDebtRatio", (total + debt) / income * 100);
    }

    write("edtOriginationFee", fieldValue("edtEccOriginationPoints") * loan / 100);
    write("edtLOF", fieldValue("edtEccDiscountPoints") * loan / 100);

    const double closing = closingFromFields();
    write("edtEccCClosingCosts", closing);

    auto count = [this](const char* name) { return field(QString::fromLatin1(name))->intValue(); };
    write("edtPMII", count("edtPMIIMonths") * pmi);
    write("edtHOIP", monthlyInsurance > 0 ? count("edtHOIPMonths") * monthlyInsurance : 0);
    write("edtII", rate / 100 * loan / 365 * count("edtIIDays"));
    write("edtHOII", monthlyInsurance > 0 ? count("edtHOIIMonths") * monthlyInsurance : 0);
    write("edtPTI", monthlyTax > 0 ? count("edtPTIMonths") * monthlyTax : 0);

    const double escrows = escrowsFromFields();
    write("edtEccCEscrows", escrows);
    write("edtEccCCashRequiredToClose",
          (m_down->value() + closing + escrows) - fieldValue("edtSellerPaid"));
    write("edtPMIPercent", premium);
}

double ClosingCostsPage::closingFromFields() const
{
    // The seller-paid costs are no closing cost of the buyer's.
    double closing = 0;
    for (const char* name : {"edtLOF", "edtOriginationFee", "edtCR", "edtAF", "edtTSF", "edtLPF",
                             "edtSTT", "edtTS", "edtTIF", "edtRF", "edtOF", "edtEccCpmi"})
        closing += field(QString::fromLatin1(name))->value();
    return closing;
}

double ClosingCostsPage::escrowsFromFields() const
{
    double escrows = 0;
    for (const char* name : {"edtII", "edtPMII", "edtHOIP", "edtHOII", "edtPTI"})
        escrows += field(QString::fromLatin1(name))->value();
    return escrows;
}

// ---------------------------------------------------------------- key buttons

void ClosingCostsPage::asEntry(NumericEdit* f)
{
    f->setEnabled(true);
    f->setResult(false);
    f->setColors(QColor(), QColor());
}

void ClosingCostsPage::asLockedResult(NumericEdit* f)
{
    f->setResult(true);
    f->setColors(QColor(), QColor());
}

void ClosingCostsPage::setKeyShown(const KeyPair& keys, bool locked)
{
    keys.unlock->setVisible(locked);
    keys.lock->setVisible(!locked);
}

void ClosingCostsPage::setIncomeAndDebtEnabled(bool enabled)
{
    for (NumericEdit* f : {m_income, m_debt}) {
        f->setEnabled(enabled);
        f->setColors(QColor(), QColor());
    }
}

void ClosingCostsPage::btnUnlockPurchasePriceClick()
{
    asEntry(m_price);
    setKeyShown(m_priceKeys, false);
    m_priceLocked = false;
    setIncomeAndDebtEnabled(false);
    // Price and loan are never both typed: one is derived from the other.
    asLockedResult(m_loan);
    m_loanLocked = true;
    setKeyShown(m_loanKeys, true);
    m_price->setFocus(Qt::OtherFocusReason);
}

void ClosingCostsPage::btnUnlockLoanAmountClick()
{
    asEntry(m_loan);
    setKeyShown(m_loanKeys, false);
    m_loanLocked = false;
    setIncomeAndDebtEnabled(false);
    asLockedResult(m_price);
    m_priceLocked = true;
    setKeyShown(m_priceKeys, true);
    m_loan->setFocus(Qt::OtherFocusReason);
}

void ClosingCostsPage::btnUnlockDownPaymentClick()
{
    asEntry(m_down);
    // The percent becomes a result while the amount is typed.
    m_percent->setEnabled(false);
    m_percent->setColors(QColor(Qt::yellow), QColor(Qt::black));
    QPalette pal = m_percent->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    m_percent->setPalette(pal);
    setKeyShown(m_downKeys, false);
    setIncomeAndDebtEnabled(false);
    m_downLocked = false;
    m_down->setFocus(Qt::OtherFocusReason);
}

void ClosingCostsPage::btnLockPurchasePriceClick()
{
    asLockedResult(m_price);
    setKeyShown(m_priceKeys, true);
    m_priceLocked = true;
    afterLockAction();
}

void ClosingCostsPage::btnLockLoanAmountClick()
{
    asLockedResult(m_loan);
    setKeyShown(m_loanKeys, true);
    m_loanLocked = true;
    afterLockAction();
}

void ClosingCostsPage::btnLockDownPaymentClick()
{
    asLockedResult(m_down);
    setKeyShown(m_downKeys, true);
    m_percent->setEnabled(true);
    m_percent->setColors(QColor(), QColor());
    m_downLocked = true;
    afterLockAction();
}

void ClosingCostsPage::afterLockAction()
{
    if (allLocked()) {
        setIncomeAndDebtEnabled(true);
        if (isShowing())
            m_income->setFocus(Qt::OtherFocusReason);
    } else {
        setIncomeAndDebtEnabled(false);
    }
}

void ClosingCostsPage::setLocksLocked()
{
    m_priceLocked = true;
    m_downLocked = true;
    m_loanLocked = true;
}

// --------------------------------------------------------------------- panels

void ClosingCostsPage::btnCalcClosingClick()
{
    m_btnCalcClosing->setEnabled(false);
    m_btnCalcEscrows->setEnabled(false);
    m_pnlClosing->show();
    m_pnlClosing->raise();
    // Read all keys before writing any field, so a key that is no number
    // leaves the fields as they were.
    if (m_prefs) {
        const ClosingCostFees fees = m_prefs->readClosingCosts();
        for (std::size_t k = 0; k < fees.size(); ++k)
            field(QString::fromLatin1(kFeeFields[k]))->setValue(fees[k]);
    }
    field(QStringLiteral("edtAF"))->setFocus(Qt::OtherFocusReason);
}

void ClosingCostsPage::btnClosePnlClosingClick()
{
    const double closing = closingFromFields();
    if (m_prefs) {
        ClosingCostFees fees{};
        for (std::size_t k = 0; k < fees.size(); ++k)
            fees[k] = field(QString::fromLatin1(kFeeFields[k]))->value();
        m_prefs->writeClosingCosts(fees);
    }
    field(QStringLiteral("edtEccCClosingCosts"))->setValue(closing);
    m_btnCalcClosing->setEnabled(true);
    m_btnCalcEscrows->setEnabled(true);
    // Back to the button that opened the panel before the panel goes, or Qt
    // would hand the focus to some field first and leaving that field would
    // recalculate.
    m_btnCalcClosing->setFocus(Qt::OtherFocusReason);
    m_pnlClosing->hide();
}

void ClosingCostsPage::btnClosePnlClosingExit()
{
    if (m_pnlClosing->isVisible() && !m_pnlClosing->isAncestorOf(QApplication::focusWidget()))
        field(QStringLiteral("edtAF"))->setFocus(Qt::TabFocusReason);
}

void ClosingCostsPage::btnCalcEscrowsClick()
{
    m_btnCalcClosing->setEnabled(false);
    m_btnCalcEscrows->setEnabled(false);
    m_pnlEscrow->show();
    m_pnlEscrow->raise();
    const EscrowCounts& c = host().state().EscrowsAtStart;
    field(QStringLiteral("edtIIDays"))->setValue(c.InterimInterestDays);
    field(QStringLiteral("edtPTIMonths"))->setValue(c.PropertyTaxMonths);
    field(QStringLiteral("edtHOIPMonths"))->setValue(c.HomeownersFirstYear);
    field(QStringLiteral("edtHOIIMonths"))->setValue(c.HomeownersRenewalMonths);
    field(QStringLiteral("edtIIDays"))->setFocus(Qt::OtherFocusReason);
}

void ClosingCostsPage::btnClosePnlEscrowClick()
{
    const double escrows = escrowsFromFields();
    if (m_prefs) {
        // Saved for the next start; this run keeps showing the counts it
        // started with.
        EscrowCounts c;
        c.InterimInterestDays = field(QStringLiteral("edtIIDays"))->intValue();
        c.PropertyTaxMonths = field(QStringLiteral("edtPTIMonths"))->intValue();
        c.HomeownersFirstYear = field(QStringLiteral("edtHOIPMonths"))->intValue();
        c.HomeownersRenewalMonths = field(QStringLiteral("edtHOIIMonths"))->intValue();
        m_prefs->writeEscrows(c);
    }
    m_btnCalcClosing->setEnabled(true);
    m_btnCalcEscrows->setEnabled(true);
    m_btnCalcEscrows->setFocus(Qt::OtherFocusReason);
    m_pnlEscrow->hide();
    field(QStringLiteral("edtEccCEscrows"))->setValue(escrows);
}

void ClosingCostsPage::btnClosePnlEscrowExit()
{
    if (m_pnlEscrow->isVisible() && !m_pnlEscrow->isAncestorOf(QApplication::focusWidget()))
        field(QStringLiteral("edtIIDays"))->setFocus(Qt::TabFocusReason);
}

bool ClosingCostsPage::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusOut &&
        (watched == m_btnClosePnlClosing || watched == m_btnClosePnlEscrow)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        const bool leaves = reason != Qt::ActiveWindowFocusReason &&
                            reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
        if (leaves) {
            // After Qt has finished moving the focus.
            auto* button = static_cast<QPushButton*>(watched);
            QMetaObject::invokeMethod(
                this,
                [this, button] {
                    guarded(button, [this, button] {
                        if (button == m_btnClosePnlClosing)
                            btnClosePnlClosingExit();
                        else
                            btnClosePnlEscrowExit();
                    });
                },
                Qt::QueuedConnection);
        }
    }
    return CalcPage::eventFilter(watched, e);
}

// ------------------------------------------------------------------ value sets

void ClosingCostsPage::writeValueSet(bool sample)
{
    for (const EccInput& in : kInputs)
        field(QString::fromLatin1(in.name))->setValue(sample ? in.sample : 0);
    for (const ClosingLine& line : kClosingLines) {
        if (line.computed || QLatin1String(line.name) == QLatin1String("edtSellerPaid"))
            continue;
        field(QString::fromLatin1(line.name))->setValue(sample ? line.sample : 0);
    }
    for (const EscrowLine& line : kEscrowLines)
        field(QString::fromLatin1(line.count))->setValue(sample ? line.sampleCount : 0);
}

void ClosingCostsPage::zeroComputedFields()
{
    for (const char* name : kComputedFields)
        field(QString::fromLatin1(name))->setValue(0);
}

void ClosingCostsPage::resetValues(bool sample)
{
    setIncomeAndDebtEnabled(true);
    if (sample || !m_downLocked)
        btnLockDownPaymentClick();
    if (sample || !m_loanLocked)
        btnLockLoanAmountClick();
    if (sample || !m_priceLocked)
        btnLockPurchasePriceClick();
    writeValueSet(sample);
    if (sample && isShowing())
        m_income->setFocus(Qt::OtherFocusReason);
    CalcECC();
    host().DisallowPrinting();
}

void ClosingCostsPage::resetForAll(bool sample)
{
    if (sample)
        setIncomeAndDebtEnabled(true);
    if (!m_downLocked)
        btnLockDownPaymentClick();
    if (!m_loanLocked)
        btnLockLoanAmountClick();
    if (!m_priceLocked)
        btnLockPurchasePriceClick();
    writeValueSet(sample);
    if (!sample) {
        zeroComputedFields();
        setLocksLocked();
        return;
    }
    if (isShowing()) {
        CalcECC();
        m_income->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* ClosingCostsPage::entryFocus()
{
    return allLocked() ? static_cast<QWidget*>(m_income) : m_interest;
}

void ClosingCostsPage::onEnter()
{
    const MainState& s = host().state();
    field(QStringLiteral("edtEccHousingRatio"))->setValue(s.QualHousingRatio);
    field(QStringLiteral("edtEccDebtRatio"))->setValue(s.QualDebtRatio);
    entryFocus()->setFocus(Qt::OtherFocusReason);
    CalcECC();
}

} // namespace pellatra
