#include "calculators/RentVsBuy.h"

#include "common/Mask.h"
#include "common/TextForms.h"
#include "finance/FpError.h"
#include "finance/Lsc.h"
#include "finance/Rw_money.h"
#include "widgets/NumericEdit.h"

#include <QLabel>

#include <cmath>
#include <cstdint>

namespace pellatra {

namespace {

struct RvbField {
    const char* name;
    const char* caption;
    const char* picture;
    bool result;
    double sample;
};

// Left column, then right column: the order the reset writes them.
const RvbField kRvbFields[] = {
    {"edtRVBMonthlyRent", "Current Monthly Rent", masks::Amount7, false, 950},
    {"edtRVBRentIncrease", "Estimated Annual Rent Increase Percentage", masks::ShortRate, false,
     3.5},
    {"edtRVBTerm", "Years Before You Will Move", masks::Whole, false, 5},
    {"edtRVBRentSpent", "Total You Will Spend on Rent", masks::Amount7, true, 61132.11},
    {"edtRVBDownPayment", "Cash Available for Down Payment", masks::Amount7, false, 5000},
    {"edtRVBEstimatedReturn", "Estimated Annual Return if Invested (%)", masks::ShortRate, false,
     4.5},
    {"edtRVBInvestmentValue", "Value of Investment ($)", masks::Amount7, true, 6258.98},
    {"edtRVBInterestRate", "Interest Rate of Home Loan (%)", masks::ShortRate, false, 7.0},
    {"edtRVBLoanTerm", "Term of Home Loan in Years", masks::Whole, false, 30},
    {"edtRVBHousePrice", "Price of Home You Can Afford at Your Rent Payment", masks::Amount7, true,
     147793},
    {"edtRVBIncomeTax", "Personal Income Tax Rate (%) (Include Federal + State)", masks::ShortRate,
     false, 33},
    {"edtRVBPropertyTax", "Annual Real Estate Tax Rate (%)", masks::ShortRate, false, 1.2},
    {"edtRVBTaxDeductions", "Total of Interest Tax Deductions ($)", masks::Amount7, true, 20304.28},
    {"edtRVBPropertyAppreciation", "Property Appreciation Rate (%)", masks::ShortRate, false, 7.0},
    {"edtRVBAppreciation", "Appreciation of Property ($)", masks::Amount7, true, 57481.24},
    {"edtRVBAnnualMaintenance", "Estimated Annual Home Maintenance Expenses ($)", masks::Amount7,
     false, 500},
    {"edtRVBSellingCostPercent", "Estimated Selling Costs as % of House Value", masks::ShortRate,
     false, 7.0},
    {"edtRVBValueOfPurchase", "Effective Gain of Owning", masks::Amount7, true, 8870.38},
    {"edtRVBValueOfRenting", "Actual Cost of Renting", masks::Amount7, true, -59873.13},
    {"edtRVBGain", "Effective Gain of Owning vs. Renting", masks::Amount7, true, 68743.51},
};

constexpr int kRowsPerColumn = 10;
constexpr int kTop = 12;
constexpr int kPitch = 36;
constexpr int kColumnWidth = 290;
constexpr int kCaptionWidth = 188;
constexpr int kFieldWidth = 90;

// The largest magnitude a rounded house price can take as a whole number.
constexpr double kWholeLimit = 9223372036854775807.0;

} // namespace

RentVsBuyPage::RentVsBuyPage(CalcHost& host, QWidget* parent)
    : CalcPage(host, QStringLiteral("RVB"), parent)
{
    NumericEdit* previous = nullptr;
    for (int k = 0; k < static_cast<int>(std::size(kRvbFields)); ++k) {
        const RvbField& f = kRvbFields[k];
        const int x = 6 + (k / kRowsPerColumn) * kColumnWidth;
        const int y = kTop + (k % kRowsPerColumn) * kPitch;
        const QString caption = QString::fromLatin1(f.caption);
        auto* l = new QLabel(caption, this);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(x, y - 6, kCaptionWidth, 34);
        NumericEdit* e = makeField(QString::fromLatin1(f.name), QString::fromLatin1(f.picture),
                                   caption, f.result);
        e->setGeometry(x + kCaptionWidth + 4, y, kFieldWidth, 22);
        l->setBuddy(e);
        onExit(e, [this, e] { CalcRVB(e); });
        if (f.result)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, e);
        previous = e;
    }
    QFont bold = font();
    bold.setBold(true);
    field(QStringLiteral("edtRVBGain"))->setFont(bold);
}

QWidget* RentVsBuyPage::entryFocus()
{
    return field(QStringLiteral("edtRVBMonthlyRent"));
}

void RentVsBuyPage::CalcRVB(QObject* /*sender*/)
{
    window()->update();
    host().AllowPrinting();

    const std::int32_t years = field(QStringLiteral("edtRVBTerm"))->intValue();
    const double rent = field(QStringLiteral("edtRVBMonthlyRent"))->value();
    const double down = field(QStringLiteral("edtRVBDownPayment"))->value();
    const double estimatedReturn = field(QStringLiteral("edtRVBEstimatedReturn"))->value();
    const double loanRate = field(QStringLiteral("edtRVBInterestRate"))->value();
    const std::int32_t months = 12 * years;

    const double totalRent =
        TotalRent(rent, field(QStringLiteral("edtRVBRentIncrease"))->value(), years);

    // The down payment stays invested while renting; the money helpers have
    // no answer for a zero rate, and none is needed.
    const double investment =
        estimatedReturn == 0 ? down : FutureValue("Monthly", down, estimatedReturn, months, 0);

    // Buying means a loan that the rent pays off.
    const std::int32_t n = 12 * field(QStringLiteral("edtRVBLoanTerm"))->intValue();
    const double loan = loanRate == 0 ? n * rent : SolveLA(n, 0, loanRate, rent);

    // Any loan with cents buys the next whole dollar up.
    const double wholeLoan = roundHalfEven(loan + 0.5);
    if (!(std::fabs(wholeLoan) < kWholeLimit))
        throw FloatingPointError("house price out of range");
    field(QStringLiteral("edtRVBHousePrice"))->setValue(wholeLoan + down);
    field(QStringLiteral("edtRVBRentSpent"))->setValue(totalRent);
    field(QStringLiteral("edtRVBInvestmentValue"))->setValue(investment);

    const double equity = PrincipalPaid(months, loan, loanRate, rent);
    // Taxed and appreciating from the loan amount, not the price: the down
    // payment is counted separately in the gain of owning.
    const double propertyTaxes =
        TotalGrowth(loan, field(QStringLiteral("edtRVBPropertyTax"))->value(), years);

    const double taxRate = field(QStringLiteral("edtRVBIncomeTax"))->value() / 100;
    // The interest part of the payments is what the rent paid beyond equity.
    const double deductions = taxRate * (totalRent - equity) + taxRate * propertyTaxes;
    field(QStringLiteral("edtRVBTaxDeductions"))->setValue(deductions);

    const double appreciationRate = field(QStringLiteral("edtRVBPropertyAppreciation"))->value();
    const double appreciation =
        appreciationRate == 0 ? 0.0 : TotalGrowth(loan, appreciationRate, years);
    field(QStringLiteral("edtRVBAppreciation"))->setValue(appreciation);

    const double payments = months * rent;
    const double maintenance = field(QStringLiteral("edtRVBAnnualMaintenance"))->value() * years;
    const double sellingCosts =
        field(QStringLiteral("edtRVBSellingCostPercent"))->value() / 100 * (loan + appreciation);

    const double valueOfPurchase = (deductions + appreciation + equity + down) -
                                   (payments + maintenance + propertyTaxes + sellingCosts);
    field(QStringLiteral("edtRVBValueOfPurchase"))->setValue(valueOfPurchase);
    NumericEdit* valueOfRenting = field(QStringLiteral("edtRVBValueOfRenting"));
    valueOfRenting->setValue((investment - down) - totalRent);
    // Against the cost of renting as shown, so that the three results agree
    // to the cent on the page and on paper.
    field(QStringLiteral("edtRVBGain"))->setValue(valueOfPurchase - valueOfRenting->value());
}

void RentVsBuyPage::writeValues(bool sample)
{
    for (const RvbField& f : kRvbFields)
        field(QString::fromLatin1(f.name))->setValue(sample ? f.sample : 0);
}

void RentVsBuyPage::resetValues(bool sample)
{
    writeValues(sample);
    if (host().activePageId() == pageId())
        field(QStringLiteral("edtRVBMonthlyRent"))->setFocus(Qt::OtherFocusReason);
}

void RentVsBuyPage::resetForAll(bool sample)
{
    // Zeroing all calculators moves no focus.
    if (sample)
        resetValues(true);
    else
        writeValues(false);
}

} // namespace pellatra
