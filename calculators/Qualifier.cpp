#include "calculators/Qualifier.h"

#include "common/EventGuard.h"
#include "common/Mask.h"
#include "finance/Rw_money.h"
#include "widgets/NumericEdit.h"

#include <QLabel>

namespace pellatra {

namespace {

struct MqValue {
    const char* name;
    double sample;
};

// Every field the page's own reset writes, in the order it writes them. The
// change handler of the first rate rewrites rates 2 and 3, which are written
// after it and so keep their own values.
const MqValue kResetOrder[] = {
    {"edtIncome1", 4000},
    {"edtOIncome1", 1000},
    {"edtNotes1", 50},
    {"edtAuto1", 450},
    {"edtCards1", 350},
    {"edtIncome2", 0},
    {"edtOIncome2", 0},
    {"edtNotes2", 0},
    {"edtAuto2", 0},
    {"edtCards2", 0},
    {"edtMQDownPayment", 20000},
    {"edtHousingRatio", 28},
    {"edtCalculatedHousingRatio", 19},
    {"edtDebtRatio", 36},
    {"edtCalculatedDebtRatio", 36},
    {"edtMQir1", 7.5},
    {"edtMQir2", 7.25},
    {"edtMQir3", 7.0},
    {"edtMQTerm1", 30},
    {"edtMQTerm2", 20},
    {"edtMQTerm3", 15},
    {"edtMQPayment1", 950},
    {"edtMQPayment2", 950},
    {"edtMQPayment3", 950},
    {"edtMQLoan1", 135866.75},
    {"edtMQLoan2", 120195.96},
    {"edtMQLoan3", 105693.16},
    {"edtMQPurchasePrice1", 155866.75},
    {"edtMQPurchasePrice2", 140195.96},
    {"edtMQPurchasePrice3", 125693.16},
};

// The input grid's columns, left to right.
struct MoneyColumn {
    const char* stem;
    const char* caption;
};
const MoneyColumn kMoneyColumns[] = {
    {"edtIncome", "Monthly Income"},
    {"edtOIncome", "Other Monthly Income"},
    {"edtCards", "Monthly Minimum Due on Credit Cards"},
    {"edtAuto", "Monthly Auto Loan Payment(s)"},
    {"edtNotes", "Monthly Due on Student Loan & Other Notes Payable"},
};

constexpr int kColumnLeft = 92;
constexpr int kColumnWidth = 96;
constexpr int kColumnStep = 98;
constexpr int kFieldHeight = 22;

int columnX(int k)
{
    return kColumnLeft + k * kColumnStep;
}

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

// Long captions over narrow columns: a size smaller than the page's.
void useSmallerFont(QWidget* w)
{
    QFont f = w->font();
    f.setPointSizeF(f.pointSizeF() - 1);
    w->setFont(f);
}

QLabel* columnCaption(const QString& text, QWidget* parent, int column, int top, int height)
{
    QLabel* l = label(text, parent, QRect(columnX(column) - 1, top, kColumnWidth + 2, height),
                      Qt::AlignHCenter | Qt::AlignBottom);
    useSmallerFont(l);
    return l;
}

} // namespace

QualifierPage::QualifierPage(CalcHost& host, QWidget* parent)
    : CalcPage(host, QStringLiteral("MQ"), parent)
{
    auto* heading = label(
        QStringLiteral("This calculator provides a 'starting point' to help you determine the "
                       "maximum monthly payment and loan amounts for which you may qualify under "
                       "the common underwriting guidelines."),
        this, QRect(10, 2, 567, 46), Qt::AlignCenter);
    heading->setObjectName(QStringLiteral("lblMQHeading"));
    useSmallerFont(heading);

    QList<NumericEdit*> tabOrder;
    auto add = [&](const QString& name, const char* picture, const QString& caption, const QRect& r,
                   bool result) {
        NumericEdit* f = makeField(name, QString::fromLatin1(picture), caption, result);
        f->setGeometry(r);
        onExit(f, [this] { CalcMQ(); });
        if (!result)
            tabOrder << f;
        return f;
    };

    // Borrower and co-borrower under the five money columns.
    for (int k = 0; k < 5; ++k)
        columnCaption(QString::fromLatin1(kMoneyColumns[k].caption), this, k, 48, 58);
    const char* const rows[] = {"Borrower", "Co-Borrower"};
    for (int row = 0; row < 2; ++row) {
        const int top = 108 + row * 26;
        const QString who = QString::fromLatin1(rows[row]);
        label(who, this, QRect(8, top, 82, kFieldHeight));
        for (int k = 0; k < 5; ++k) {
            const MoneyColumn& c = kMoneyColumns[k];
            add(QString::fromLatin1(c.stem) + QString::number(row + 1), masks::Amount7,
                who + QLatin1Char(' ') + QString::fromLatin1(c.caption),
                QRect(columnX(k), top, kColumnWidth, kFieldHeight), false);
        }
    }

    // Qualifying ratios and the cash for the down payment.
    const int ratiosTop = 168;
    label(QStringLiteral("Qualifying Ratios"), this, QRect(8, ratiosTop, 110, kFieldHeight));
    label(QStringLiteral("Housing"), this, QRect(118, ratiosTop, 52, kFieldHeight),
          Qt::AlignRight | Qt::AlignVCenter);
    add(QStringLiteral("edtHousingRatio"), masks::Ratio,
        QStringLiteral("Qualifying Ratios Housing"), QRect(174, ratiosTop, 32, kFieldHeight),
        false);
    label(QStringLiteral("%"), this, QRect(208, ratiosTop, 14, kFieldHeight));
    label(QStringLiteral("Debt"), this, QRect(222, ratiosTop, 36, kFieldHeight),
          Qt::AlignRight | Qt::AlignVCenter);
    add(QStringLiteral("edtDebtRatio"), masks::Ratio, QStringLiteral("Qualifying Ratios Debt"),
        QRect(262, ratiosTop, 32, kFieldHeight), false);
    label(QStringLiteral("%"), this, QRect(296, ratiosTop, 14, kFieldHeight));
    label(QStringLiteral("Cash You have Available for Down Payment"), this,
          QRect(320, ratiosTop - 7, columnX(4) - 326, 36), Qt::AlignRight | Qt::AlignVCenter);
    add(QStringLiteral("edtMQDownPayment"), masks::Amount7,
        QStringLiteral("Cash You have Available for Down Payment"),
        QRect(columnX(4), ratiosTop, kColumnWidth, kFieldHeight), false);

    // Three rates and terms with what they buy.
    const char* const resultCaptions[] = {"Interest Rate", "Term (Years)", "Monthly Payment (P&I)",
                                          "Loan Amount", "Purchase Price"};
    for (int k = 0; k < 5; ++k)
        columnCaption(QString::fromLatin1(resultCaptions[k]), this, k, 198, 36);
    for (int row = 1; row <= 3; ++row) {
        const int top = 236 + (row - 1) * 26;
        const QString n = QString::number(row);
        add(QStringLiteral("edtMQir") + n, masks::Rate, QStringLiteral("Interest Rate ") + n,
            QRect(columnX(0), top, kColumnWidth, kFieldHeight), false);
        add(QStringLiteral("edtMQTerm") + n, masks::Whole, QStringLiteral("Term (Years) ") + n,
            QRect(columnX(1), top, kColumnWidth, kFieldHeight), false);
        add(QStringLiteral("edtMQPayment") + n, masks::Amount,
            QStringLiteral("Monthly Payment (P&I) ") + n,
            QRect(columnX(2), top, kColumnWidth, kFieldHeight), true);
        add(QStringLiteral("edtMQLoan") + n, masks::Amount, QStringLiteral("Loan Amount ") + n,
            QRect(columnX(3), top, kColumnWidth, kFieldHeight), true);
        add(QStringLiteral("edtMQPurchasePrice") + n, masks::Amount,
            QStringLiteral("Purchase Price ") + n,
            QRect(columnX(4), top, kColumnWidth, kFieldHeight), true);
    }

    // The ratios the payment produces.
    const int yoursTop = 324;
    label(QStringLiteral("Your Ratios"), this, QRect(8, yoursTop, 110, kFieldHeight));
    label(QStringLiteral("Housing"), this, QRect(118, yoursTop, 52, kFieldHeight),
          Qt::AlignRight | Qt::AlignVCenter);
    add(QStringLiteral("edtCalculatedHousingRatio"), masks::Ratio,
        QStringLiteral("Your Ratios Housing"), QRect(174, yoursTop, 32, kFieldHeight), true);
    label(QStringLiteral("%"), this, QRect(208, yoursTop, 14, kFieldHeight));
    label(QStringLiteral("Debt"), this, QRect(222, yoursTop, 36, kFieldHeight),
          Qt::AlignRight | Qt::AlignVCenter);
    add(QStringLiteral("edtCalculatedDebtRatio"), masks::Ratio, QStringLiteral("Your Ratios Debt"),
        QRect(262, yoursTop, 32, kFieldHeight), true);
    label(QStringLiteral("%"), this, QRect(296, yoursTop, 14, kFieldHeight));

    for (int k = 1; k < tabOrder.size(); ++k)
        QWidget::setTabOrder(tabOrder[k - 1], tabOrder[k]);

    NumericEdit* ir1 = field(QStringLiteral("edtMQir1"));
    connect(ir1, &QLineEdit::textChanged, this,
            [this, ir1] { guarded(ir1, [this] { edtMQir1Change(); }); });
}

QWidget* QualifierPage::entryFocus()
{
    return field(QStringLiteral("edtIncome1"));
}

void QualifierPage::CalcMQ()
{
    window()->update();
    host().AllowPrinting();

    auto v = [this](const char* name) { return field(QString::fromLatin1(name))->value(); };

    const double housingPercent = v("edtHousingRatio");
    const double debtPercent = v("edtDebtRatio");
    const double housingRate = housingPercent / 100;
    const double debtRate = debtPercent / 100;
    // The closing-costs page picks these up on entry, even when a row below
    // fails.
    MainState& s = host().state();
    s.QualHousingRatio = housingPercent;
    s.QualDebtRatio = debtPercent;

    const double debts = v("edtNotes1") + v("edtAuto1") + v("edtCards1") + v("edtNotes2") +
                         v("edtAuto2") + v("edtCards2");
    const double income = v("edtIncome1") + v("edtIncome2") + v("edtOIncome1") + v("edtOIncome2");
    const double downPayment = v("edtMQDownPayment");

    const double housingLimit = income * housingRate;
    const double debtLimit = income * debtRate - debts;
    double payment = housingLimit > debtLimit ? debtLimit : housingLimit;

    for (int row = 1; row <= 3; ++row) {
        const QString n = QString::number(row);
        const double rate = field(QStringLiteral("edtMQir") + n)->value();
        const int years = field(QStringLiteral("edtMQTerm") + n)->intValue();
        // The first row sees the payment unclamped; a negative payment gives
        // a negative loan there, which the clamp below turns into 0.
        double loan = PresentValueOfPayments(payment, rate, years);
        if (!(payment > 0))
            payment = 0;
        if (!(loan > 0))
            loan = 0;
        field(QStringLiteral("edtMQPayment") + n)->setValue(payment);
        field(QStringLiteral("edtMQLoan") + n)->setValue(loan);
        field(QStringLiteral("edtMQPurchasePrice") + n)->setValue(loan + downPayment);
    }

    NumericEdit* housing = field(QStringLiteral("edtCalculatedHousingRatio"));
    NumericEdit* debt = field(QStringLiteral("edtCalculatedDebtRatio"));
    if (income == 0) {
        housing->setValue(0);
        debt->setValue(0);
    } else {
        housing->setValue(payment / income * 100);
        debt->setValue((payment + debts) / income * 100);
    }
}

void QualifierPage::edtMQir1Change()
{
    const double first = field(QStringLiteral("edtMQir1"))->value();
    field(QStringLiteral("edtMQir2"))->setValue(first - 0.25);
    field(QStringLiteral("edtMQir3"))->setValue(first - 0.5);
}

void QualifierPage::writeValueSet(bool sample, bool withCalculatedRatios)
{
    for (const MqValue& f : kResetOrder) {
        const QString name = QString::fromLatin1(f.name);
        if (!withCalculatedRatios && name.startsWith(QLatin1String("edtCalculated")))
            continue;
        field(name)->setValue(sample ? f.sample : 0);
    }
}

void QualifierPage::resetValues(bool sample)
{
    writeValueSet(sample, true);
    if (host().activePageId() == pageId())
        field(QStringLiteral("edtIncome1"))->setFocus(Qt::OtherFocusReason);
}

void QualifierPage::resetForAll(bool sample)
{
    if (!sample) {
        // Zeroing all calculators leaves "Your Ratios" and the focus alone.
        writeValueSet(false, false);
        return;
    }
    resetValues(true);
}

} // namespace pellatra
