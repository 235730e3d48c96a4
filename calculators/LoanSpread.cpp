#include "calculators/LoanSpread.h"

#include "calculators/GridExport.h"
#include "common/EventGuard.h"
#include "common/Mask.h"
#include "common/TextForms.h"
#include "finance/Lsc.h"
#include "widgets/NumericEdit.h"
#include "widgets/StringGrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pellatra {

// ------------------------------------------------------------ radio groups

SpreadRadioGroup::SpreadRadioGroup(const QString& name, const QString& title,
                                   const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent)
{
    setObjectName(name);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, title.isEmpty() ? 4 : 2, 4, 4);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(0);
    const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int k = 0; k < items.size(); ++k) {
        auto* rb = new QRadioButton(items[k], this);
        rb->setObjectName(name + QLatin1Char('_') + QString::number(k));
        layout->addWidget(rb, k % perColumn, k / perColumn);
        m_buttons << rb;
        connect(rb, &QRadioButton::toggled, this, [this, k](bool checked) {
            if (checked)
                Q_EMIT itemChanged(k);
        });
    }
}

int SpreadRadioGroup::itemIndex() const
{
    for (int k = 0; k < m_buttons.size(); ++k)
        if (m_buttons[k]->isChecked())
            return k;
    return -1;
}

void SpreadRadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < m_buttons.size()) {
        m_buttons[index]->setChecked(true);
        return;
    }
    // No item chosen: radio buttons refuse to uncheck the last one of a
    // group, so lift the exclusivity for that moment.
    for (QRadioButton* rb : m_buttons) {
        if (!rb->isChecked())
            continue;
        rb->setAutoExclusive(false);
        rb->setChecked(false);
        rb->setAutoExclusive(true);
    }
}

QString SpreadRadioGroup::itemText(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index]->text() : QString();
}

// ------------------------------------------------------------------- page

namespace {

struct Step {
    const char* caption;
    double value;
    const char* reportText; // the rate steps are reported as fractions
};

const Step kLoanSteps[] = {
    {"$100", 100, nullptr},   {"$250", 250, nullptr},   {"$500", 500, nullptr},
    {"$1000", 1000, nullptr}, {"$2000", 2000, nullptr}, {"$2500", 2500, nullptr},
    {"$3000", 3000, nullptr}, {"$4000", 4000, nullptr}, {"$5000", 5000, nullptr},
};
const Step kRateSteps[] = {
    {" .125", 0.125, "1/8%"}, {" .25", 0.25, "1/4%"},   {" .375", 0.375, "3/8%"},
    {" .5", 0.5, "1/2%"},     {" .625", 0.625, "5/8%"}, {" .75", 0.75, "3/4%"},
    {" .875", 0.875, "7/8%"}, {"1.0", 1.0, "1%"},
};
const Step kPaymentSteps[] = {
    {"$10", 10, nullptr},   {"$25", 25, nullptr},   {"$50", 50, nullptr},
    {"$75", 75, nullptr},   {"$100", 100, nullptr}, {"$125", 125, nullptr},
    {"$150", 150, nullptr}, {"$175", 175, nullptr}, {"$200", 200, nullptr},
};
constexpr int kStartLoanStep = 3;
constexpr int kStartRateStep = 3;
constexpr int kStartPaymentStep = 3;

template <std::size_t N> QStringList captions(const Step (&steps)[N])
{
    QStringList list;
    for (const Step& s : steps)
        list << QString::fromLatin1(s.caption);
    return list;
}

enum class Group { Loan, Interest, Payments };

struct ModeSpec {
    const char* caption;  // the rgCalculate item
    const char* computed; // the field the mode computes
    const char* corner;
    Group left;
    Group right;
    Group hidden;
    const char* leftLabel;
    const char* rightLabel;
    const char* focus;
    const char* gridHint;
};

const ModeSpec kModes[] = {
    {"PMT (P && I)", "edtPayment", " Loan / Rate", Group::Loan, Group::Interest, Group::Payments,
     "Increment Loan Amounts By", "Increment Interest Rates By", "edtLoan",
     " Grid is displaying Payment Amounts"},
    {"Loan Amount", "edtLoan", " Pmt / Rate", Group::Payments, Group::Interest, Group::Loan,
     "Increment Payments By", "Increment Interest Rates By", "edtInterest",
     " Grid is displaying Loan Amounts"},
    {"Rates", "edtInterest", " Loan / Pmt", Group::Loan, Group::Payments, Group::Interest,
     "Increment Loan Amounts By", "Increment Payments By", "edtLoan",
     " Grid is displaying Interest Rates"},
    {"Term (Months)", "edtTerm", " Loan / Pmt", Group::Loan, Group::Payments, Group::Interest,
     "Increment Loan Amounts By", "Increment Payments By", "edtLoan",
     " Grid is displaying Term in Months"},
};

// The four figures, with what their hint calls them.
struct Figure {
    const char* name;
    const char* hintName;
};
const Figure kFigures[] = {
    {"edtPayment", "Monthly Payment"},
    {"edtLoan", "Loan Amount"},
    {"edtTerm", "Term in Months"},
    {"edtInterest", "Interest Rate"},
};

constexpr int kCols = 8;
constexpr int kRows = 12;
constexpr int kCentreCol = 4;
constexpr int kCentreRow = 6;
constexpr int kLeftGroupX = 251;
constexpr int kRightGroupX = 419;
constexpr int kGroupY = 13;
constexpr int kGroupWidth = 160;
constexpr int kGroupHeight = 66;

double roundSignificant(double v, int digits)
{
    if (v == 0.0 || !std::isfinite(v))
        return v;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    return std::strtod(buf, nullptr);
}

// currency(p, d): p significant digits, d decimals.
QString currency(double v, int precision, int decimals, const QLocale& loc)
{
    return currencyText(roundSignificant(v, precision), loc, decimals);
}

// Row r (1 to 11) or column c (1 to 7) around the centre; exactly the
// centre figure on the centre line.
double axisValue(double centre, int offset, double step)
{
    if (offset < 0)
        return centre - (-offset) * step;
    if (offset > 0)
        return centre + offset * step;
    return centre;
}

QLabel* label(const QString& text, QWidget* parent, const QRect& r,
              Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    l->setAlignment(align);
    return l;
}

} // namespace

LoanSpreadPage::LoanSpreadPage(CalcHost& host, QWidget* parent)
    : CalcPage(host, QStringLiteral("LS"), parent)
{
    // The layout is fixed in pixels (the grid's widths, the step groups'
    // places), so the page is set in a compact face with Arial's metrics.
    QFont compact(QStringLiteral("Arial"));
    compact.setPixelSize(11);
    setFont(compact);
    QStringList modeItems;
    for (const ModeSpec& m : kModes)
        modeItems << QString::fromLatin1(m.caption);
    m_rgCalculate = new SpreadRadioGroup(QStringLiteral("rgCalculate"),
                                         QStringLiteral("Calculate:"), modeItems, 1, this);
    m_rgCalculate->setGeometry(2, 2, 112, 110);
    m_rgCalculate->setItemIndex(0);

    struct FieldSpec {
        const char* name;
        const char* picture;
        const char* caption;
        QRect labelRect;
        QRect fieldRect;
        bool result;
    };
    const FieldSpec fields[] = {
        {"edtLoan", masks::Amount, "Loan", QRect(116, 8, 46, 23), QRect(166, 8, 80, 23), false},
        {"edtInterest", masks::Rate, "Rate", QRect(116, 35, 46, 23), QRect(166, 35, 80, 23), false},
        {"edtTerm", masks::Whole, "Months", QRect(116, 62, 46, 23), QRect(166, 62, 80, 23), false},
        {"edtPayment", masks::Amount7, "Payment", QRect(116, 89, 46, 23), QRect(166, 89, 80, 23),
         false},
        {"edtTotalPaid", masks::Amount7, "Total Amount Paid", QRect(251, 87, 112, 23),
         QRect(367, 87, 100, 23), true},
        {"edtInterestPaid", masks::Amount7, "Interest Paid", QRect(251, 113, 112, 23),
         QRect(367, 113, 100, 23), true},
    };
    for (const FieldSpec& f : fields) {
        const QString caption = QString::fromLatin1(f.caption);
        label(caption, this, f.labelRect);
        NumericEdit* e = makeField(QString::fromLatin1(f.name), QString::fromLatin1(f.picture),
                                   caption, f.result);
        e->setGeometry(f.fieldRect);
        onExit(e, [this] { ChooseLoanSpreadCalculator(); });
    }
    m_edtLoan = field(QStringLiteral("edtLoan"));
    m_edtInterest = field(QStringLiteral("edtInterest"));
    m_edtTerm = field(QStringLiteral("edtTerm"));
    m_edtPayment = field(QStringLiteral("edtPayment"));
    m_edtTotalPaid = field(QStringLiteral("edtTotalPaid"));
    m_edtInterestPaid = field(QStringLiteral("edtInterestPaid"));
    // As the form starts: the payment looks computed but can still be typed
    // into; the first click on a radio group applies the mode fully.
    m_edtPayment->setColors(Qt::yellow, Qt::black);
    m_edtPayment->setFocusPolicy(Qt::ClickFocus);

    m_rgLoan =
        new SpreadRadioGroup(QStringLiteral("rgLoan"), QString(), captions(kLoanSteps), 3, this);
    m_rgInterest = new SpreadRadioGroup(QStringLiteral("rgInterest"), QString(),
                                        captions(kRateSteps), 3, this);
    m_rgPayments = new SpreadRadioGroup(QStringLiteral("rgPayments"), QString(),
                                        captions(kPaymentSteps), 3, this);
    m_rgLoan->setItemIndex(kStartLoanStep);
    m_rgInterest->setItemIndex(kStartRateStep);
    m_rgPayments->setItemIndex(kStartPaymentStep);
    m_rgLoan->setGeometry(kLeftGroupX, kGroupY, kGroupWidth, kGroupHeight);
    m_rgInterest->setGeometry(kRightGroupX, kGroupY, kGroupWidth, kGroupHeight);
    m_rgPayments->setGeometry(kRightGroupX, kGroupY, kGroupWidth, kGroupHeight);
    m_rgPayments->hide();
    // The groups have no title of their own; the label above says what they step.
    m_rgLoan->setAccessibleName(QStringLiteral("Loan Amount Increment"));
    m_rgInterest->setAccessibleName(QStringLiteral("Interest Rate Increment"));
    m_rgPayments->setAccessibleName(QStringLiteral("Payment Increment"));

    m_lblLeft = label(QStringLiteral("Loan Amount Increment:"), this,
                      QRect(kLeftGroupX, 0, kGroupWidth, 14), Qt::AlignLeft | Qt::AlignVCenter);
    m_lblLeft->setObjectName(QStringLiteral("lblLeft"));
    m_lblRight = label(QStringLiteral("Interest Rate Increment:"), this,
                       QRect(kRightGroupX, 0, kGroupWidth, 14), Qt::AlignLeft | Qt::AlignVCenter);
    m_lblRight->setObjectName(QStringLiteral("lblRight"));

    for (SpreadRadioGroup* g : {m_rgCalculate, m_rgLoan, m_rgInterest, m_rgPayments})
        connect(g, &SpreadRadioGroup::itemChanged, this,
                [this, g] { guarded(g, [this] { rgCalculateClick(); }); });

    m_grdLS = new StringGrid(this);
    m_grdLS->setObjectName(QStringLiteral("grdLS"));
    m_grdLS->setAccessibleName(QStringLiteral("Loan spread"));
    m_grdLS->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grdLS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grdLS->setDefaultAlignment(Qt::AlignHCenter);
    m_grdLS->setSelectionColors(Qt::yellow, Qt::red);
    m_grdLS->beginUpdate();
    m_grdLS->setFixedRows(1);
    m_grdLS->setFixedCols(1);
    m_grdLS->setColCount(kCols);
    m_grdLS->setRowCount(kRows);
    m_grdLS->setRowHeight(19);
    m_grdLS->setColWidth(0, 69);
    for (int c = 1; c < kCols; ++c)
        m_grdLS->setColWidth(c, 73);
    m_grdLS->endUpdate();
    const int frame = m_grdLS->frameWidth();
    m_grdLS->setGeometry(2, 143, 69 + 7 * 73 + 2 * frame, kRows * 19 + 2 * frame);
    m_grdLS->viewport()->setMouseTracking(true);
    m_grdLS->viewport()->installEventFilter(this);
    connect(m_grdLS, &StringGrid::cellClicked, this,
            [this] { guarded(m_grdLS, [this] { grdLSClick(); }); });
    selectCentre();
    m_export = new GridExport(host, m_grdLS, QStringLiteral("Loan Spread"));
    {
        // The centre lines are always yellow, so the cells keep dark text on
        // a light ground under any desktop palette.
        QPalette pal = m_grdLS->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, Qt::white);
            pal.setColor(group, QPalette::Text, Qt::black);
        }
        m_grdLS->setPalette(pal);
    }

    QWidget* order[] = {m_edtLoan, m_edtInterest, m_edtTerm,    m_edtPayment, m_rgCalculate,
                        m_rgLoan,  m_rgInterest,  m_rgPayments, m_grdLS};
    for (std::size_t k = 1; k < std::size(order); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

bool LoanSpreadPage::showing() const
{
    return host().activePageId() == pageId();
}

QWidget* LoanSpreadPage::entryFocus()
{
    return m_rgCalculate->itemIndex() == LoanMode ? m_edtPayment : m_edtLoan;
}

void LoanSpreadPage::onEnter()
{
    ChooseLoanSpreadCalculator();
    entryFocus()->setFocus(Qt::OtherFocusReason);
}

bool LoanSpreadPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grdLS->viewport() && event->type() == QEvent::MouseMove)
        guarded(m_grdLS, [this] { grdLSMouseMove(); });
    return CalcPage::eventFilter(watched, event);
}

double LoanSpreadPage::loanStep()
{
    const int k = std::max(m_rgLoan->itemIndex(), 0);
    m_loanIncrementText = QString::fromLatin1(kLoanSteps[k].caption);
    return kLoanSteps[k].value;
}

double LoanSpreadPage::rateStep()
{
    const int k = std::max(m_rgInterest->itemIndex(), 0);
    m_rateIncrementText = QString::fromLatin1(kRateSteps[k].reportText);
    return kRateSteps[k].value;
}

double LoanSpreadPage::paymentStep()
{
    const int k = std::max(m_rgPayments->itemIndex(), 0);
    m_paymentIncrementText = QString::fromLatin1(kPaymentSteps[k].caption);
    return kPaymentSteps[k].value;
}

void LoanSpreadPage::ChooseLoanSpreadCalculator()
{
    switch (m_spreadMode) {
    case LoanMode:
        FillLoanSpread();
        break;
    case RateMode:
        FillRateSpread();
        break;
    case TermMode:
        FillTermSpread();
        break;
    default:
        FillPaymentSpread();
        break;
    }
}

void LoanSpreadPage::FillPaymentSpread()
{
    fill(PaymentMode);
}

void LoanSpreadPage::FillLoanSpread()
{
    fill(LoanMode);
}

void LoanSpreadPage::FillRateSpread()
{
    fill(RateMode);
}

void LoanSpreadPage::FillTermSpread()
{
    fill(TermMode);
}

// One generator for the four kinds of grid; `kind` says which variable the
// cells hold. Cells are written column by column and the centre case goes
// into the fields right after the centre cell, so an error part-way leaves
// exactly what was written before it.
void LoanSpreadPage::fill(int kind)
{
    m_spreadMode = std::max(m_rgCalculate->itemIndex(), 0);
    const QLocale loc = host().locale();

    double loan = 0;
    double rate = 0;
    double payment = 0;
    std::int32_t term = 0;
    switch (kind) {
    case PaymentMode:
        loan = m_edtLoan->value();
        rate = m_edtInterest->value();
        term = m_edtTerm->intValue();
        break;
    case LoanMode:
        rate = m_edtInterest->value();
        term = m_edtTerm->intValue();
        payment = m_edtPayment->value();
        break;
    case RateMode:
        loan = m_edtLoan->value();
        term = m_edtTerm->intValue();
        payment = m_edtPayment->value();
        break;
    default:
        loan = m_edtLoan->value();
        rate = m_edtInterest->value();
        payment = m_edtPayment->value();
        break;
    }

    // Rows: the loan, or the payment when the loan is computed. Columns: the
    // rate, or the payment when the rate or the term is computed.
    double rowCentre = 0;
    double rowStep = 0;
    double colCentre = 0;
    double colStep = 0;
    if (kind == LoanMode) {
        rowCentre = payment;
        rowStep = paymentStep();
    } else {
        rowCentre = loan;
        rowStep = loanStep();
    }
    if (kind == PaymentMode || kind == LoanMode) {
        colCentre = rate;
        colStep = rateStep();
    } else {
        colCentre = payment;
        colStep = paymentStep();
    }
    std::array<double, kRows> rowValue{};
    std::array<double, kCols> colValue{};
    for (int r = 1; r < kRows; ++r)
        rowValue[r] = axisValue(rowCentre, r - kCentreRow, rowStep);
    for (int c = 1; c < kCols; ++c)
        colValue[c] = axisValue(colCentre, c - kCentreCol, colStep);

    if (kind == PaymentMode)
        m_grdLS->setCell(0, 0, QString::fromLatin1(kModes[PaymentMode].corner));
    const QString blank = QStringLiteral(" ");
    const QString twoBlanks = QStringLiteral("  ");
    const QString percent = QStringLiteral("%");
    for (int c = 1; c < kCols; ++c) {
        const QString text = kind == PaymentMode || kind == LoanMode
                                 ? generalText(colValue[c], 5, loc) + percent
                                 : currency(colValue[c], 5, 2, loc);
        m_grdLS->setCell(c, 0, twoBlanks + text);
    }
    for (int r = 1; r < kRows; ++r) {
        const QString text = kind == LoanMode ? currency(rowValue[r], 10, 2, loc)
                                              : currency(rowValue[r], 10, 0, loc);
        m_grdLS->setCell(0, r, blank + text);
    }

    for (int c = 1; c < kCols; ++c) {
        for (int r = 1; r < kRows; ++r) {
            QString text;
            switch (kind) {
            case PaymentMode:
                text =
                    blank + currency(SolvePMT(term, rowValue[r], colValue[c] / 1200), 10, 2, loc);
                break;
            case LoanMode:
                text = blank + currency(SolveLA(term, 0, colValue[c], rowValue[r]), 10, 0, loc);
                break;
            case RateMode:
                text = blank + fixedText(SolveIR(term, rowValue[r], 0, colValue[c]), 5, 3, loc) +
                       percent;
                break;
            default:
                text = fixedText(SolveN(rowValue[r], colValue[c], rate), 5, 2, loc);
                if (c > 1)
                    text.prepend(blank);
                break;
            }
            m_grdLS->setCell(c, r, text);
            if (c != kCentreCol || r != kCentreRow)
                continue;
            switch (kind) {
            case PaymentMode: {
                const double p = SolvePMT(term, loan, rate / 1200);
                m_edtPayment->setValue(p);
                m_edtTotalPaid->setValue(p * term);
                m_edtInterestPaid->setValue(p * term - loan);
                break;
            }
            case LoanMode: {
                const double l = SolveLA(term, 0, rate, payment);
                m_edtLoan->setValue(l);
                m_edtTotalPaid->setValue(term * payment);
                m_edtInterestPaid->setValue(term * payment - l);
                break;
            }
            case RateMode:
                m_edtInterest->setValue(SolveIR(term, loan, 0, payment));
                m_edtTotalPaid->setValue(term * payment);
                m_edtInterestPaid->setValue(term * payment - loan);
                break;
            default: {
                const double n = SolveN(loan, payment, rate);
                // Through the whole-number conversion: a term beyond 32 bits
                // is a conversion error, not a silently wrapped number.
                m_edtTerm->setValue(toWhole(std::trunc(n)));
                m_edtTotalPaid->setValue(n * payment);
                m_edtInterestPaid->setValue(n * payment - loan);
                break;
            }
            }
        }
    }

    selectCentre();
    // The error handler regenerates this grid on every page; only this
    // page has a report to print.
    if (showing())
        host().AllowPrinting();
}

void LoanSpreadPage::selectCentre()
{
    m_grdLS->setSelectedCell(kCentreCol, kCentreRow);
    m_grdLS->setColColor(kCentreCol, Qt::yellow);
    m_grdLS->setRowColor(kCentreRow, Qt::yellow);
}

void LoanSpreadPage::applyMode(int mode)
{
    m_spreadMode = mode;
    const ModeSpec& layout = kModes[mode];
    for (const Figure& f : kFigures) {
        NumericEdit* e = field(QString::fromLatin1(f.name));
        const bool computed = qstrcmp(f.name, layout.computed) == 0;
        e->setColors(QColor(), QColor());
        e->setResult(computed);
        const QString hint = (computed ? QStringLiteral("Calculated ") : QStringLiteral("Enter ")) +
                             QString::fromLatin1(f.hintName);
        e->setToolTip(hint);
        e->setStatusTip(hint);
    }
    auto group = [this](Group g) {
        switch (g) {
        case Group::Loan:
            return m_rgLoan;
        case Group::Interest:
            return m_rgInterest;
        case Group::Payments:
            break;
        }
        return m_rgPayments;
    };
    group(layout.hidden)->hide();
    group(layout.left)->move(kLeftGroupX, kGroupY);
    group(layout.left)->show();
    group(layout.right)->move(kRightGroupX, kGroupY);
    group(layout.right)->show();
    m_lblLeft->setText(QString::fromLatin1(layout.leftLabel));
    m_lblRight->setText(QString::fromLatin1(layout.rightLabel));
    // A reset of all calculators can change the mode from another page; the
    // focus stays where the user is.
    if (showing())
        field(QString::fromLatin1(layout.focus))->setFocus(Qt::OtherFocusReason);
}

void LoanSpreadPage::rgCalculateClick()
{
    applyMode(std::max(m_rgCalculate->itemIndex(), 0));
    CleanGrid();
    ChooseLoanSpreadCalculator();
}

void LoanSpreadPage::CleanGrid()
{
    const QLocale loc = host().locale();
    StringGrid* g = m_grdLS;
    g->beginUpdate();
    g->setRowCount(kRows);
    g->clearCells();
    selectCentre();
    g->setColWidth(0, 69);
    for (int c = 1; c < kCols; ++c)
        g->setColWidth(c, 73);
    g->setCell(0, 0, QString::fromLatin1(kModes[m_spreadMode].corner));

    const QString blank = QStringLiteral(" ");
    const QString percent = QStringLiteral("%");
    if (m_spreadMode == LoanMode) {
        for (int r = 1; r < kRows; ++r) {
            const QString text = fixedText(4.0 + 0.5 * r, 10, 2, loc) + percent;
            g->setCell(0, r, r < kRows - 1 ? blank + text : text);
        }
    } else {
        for (int r = 1; r < kRows; ++r)
            g->setCell(0, r, blank + currencyText(94000.0 + 1000.0 * r, loc, 0));
    }
    for (int c = 1; c < kCols; ++c) {
        const QString text = m_spreadMode == PaymentMode
                                 ? fixedText(5.0 + 0.5 * c, 10, 2, loc) + percent
                                 : currencyText(600.0 + 50.0 * c, loc, 2);
        g->setCell(c, 0, text);
    }
    g->endUpdate();
}

void LoanSpreadPage::grdLSMouseMove()
{
    const int k = std::max(m_rgCalculate->itemIndex(), 0);
    const QString hint = QString::fromLatin1(kModes[k].gridHint);
    m_grdLS->setToolTip(hint);
    m_grdLS->setStatusTip(hint);
}

void LoanSpreadPage::grdLSClick()
{
    selectCentre();
}

void LoanSpreadPage::writeFields(bool sample)
{
    m_edtPayment->setValue(sample ? 786.7 : 0);
    m_edtLoan->setValue(sample ? 100000 : 0);
    m_edtInterest->setValue(sample ? 8.75 : 0);
    m_edtTerm->setValue(sample ? 360 : 0);
}

void LoanSpreadPage::chooseFirstMode()
{
    if (m_rgCalculate->itemIndex() == PaymentMode)
        return;
    {
        // The mode change runs here, inside the reset, so that its errors
        // reach the reset's caller once.
        const QSignalBlocker block(m_rgCalculate);
        m_rgCalculate->setItemIndex(PaymentMode);
    }
    rgCalculateClick();
}

void LoanSpreadPage::resetValues(bool sample)
{
    writeFields(sample);
    chooseFirstMode();
    if (!sample)
        CleanGrid();
    ChooseLoanSpreadCalculator();
    if (showing())
        m_edtLoan->setFocus(Qt::OtherFocusReason);
}

void LoanSpreadPage::resetForAll(bool sample)
{
    if (sample) {
        resetValues(true);
        return;
    }
    // No grid of its own: the reset regenerates the page that is showing
    // once all calculators are done.
    writeFields(false);
    chooseFirstMode();
}

void LoanSpreadPage::restoreSampleLoan()
{
    m_edtLoan->setValue(100000);
    m_edtInterest->setValue(8.75);
    m_edtTerm->setValue(360);
    m_edtPayment->setValue(786.7);
    m_edtLoan->setFocus(Qt::OtherFocusReason);
}

} // namespace pellatra
