// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/RentVsBuyModel.h"

#include "common/Mask.h"
#include "common/TextForms.h"
#include "finance/FpCheck.h"
#include "finance/FpError.h"
#include "finance/Lsc.h"
#include "finance/Rw_money.h"

#include <cmath>

namespace pellatra {

namespace {

using F = RentVsBuyField;

const RentVsBuyFieldSpec kFields[] = {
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
static_assert(std::size(kFields) == kRentVsBuyFieldCount);

// The largest magnitude a rounded house price can take as a whole number.
constexpr double kWholeLimit = 9223372036854775807.0;

// v as its field holds it once written, so that the next step works with
// exactly the figure on the page.
double held(F f, double v)
{
    checkedFinite(v);
    return maskRound(parseMask(QString::fromLatin1(rentVsBuyField(f).picture)), v);
}

} // namespace

std::span<const RentVsBuyFieldSpec, kRentVsBuyFieldCount> rentVsBuyFields()
{
    return std::span<const RentVsBuyFieldSpec, kRentVsBuyFieldCount>(kFields);
}

const RentVsBuyFieldSpec& rentVsBuyField(RentVsBuyField f)
{
    return kFields[static_cast<std::size_t>(f)];
}

std::optional<double> RentVsBuyResults::operator[](RentVsBuyField f) const
{
    switch (f) {
    case F::HousePrice:
        return housePrice;
    case F::RentSpent:
        return rentSpent;
    case F::InvestmentValue:
        return investmentValue;
    case F::TaxDeductions:
        return taxDeductions;
    case F::Appreciation:
        return appreciation;
    case F::ValueOfPurchase:
        return valueOfPurchase;
    case F::ValueOfRenting:
        return valueOfRenting;
    case F::Gain:
        return gain;
    default:
        return std::nullopt;
    }
}

RentVsBuyResults calculateRentVsBuy(const RentVsBuyInputs& in)
{
    RentVsBuyResults r;
    try {
        const double rent = in.monthlyRent;
        const double down = in.downPayment;
        const std::int32_t months = 12 * in.years;

        const double totalRent = TotalRent(rent, in.rentIncrease, in.years);

        // The down payment stays invested while renting; the money helpers
        // have no answer for a zero rate, and none is needed.
        const double investment = in.estimatedReturn == 0
                                      ? down
                                      : FutureValue("Monthly", down, in.estimatedReturn, months, 0);

        // Buying means a loan that the rent pays off.
        const std::int32_t n = 12 * in.loanTerm;
        const double loan = in.interestRate == 0 ? n * rent : SolveLA(n, 0, in.interestRate, rent);

        // Any loan with cents buys the next whole dollar up.
        const double wholeLoan = roundHalfEven(loan + 0.5);
        if (!(std::fabs(wholeLoan) < kWholeLimit))
            throw FloatingPointError("house price out of range");
        r.housePrice = held(F::HousePrice, wholeLoan + down);
        r.rentSpent = held(F::RentSpent, totalRent);
        r.investmentValue = held(F::InvestmentValue, investment);

        const double equity = PrincipalPaid(months, loan, in.interestRate, rent);
        // Taxed and appreciating from the loan amount, not the price: the
        // down payment is counted separately in the gain of owning.
        const double propertyTaxes = TotalGrowth(loan, in.propertyTax, in.years);

        const double taxRate = in.incomeTax / 100;
        // The interest part of the payments is what the rent paid beyond
        // equity.
        const double deductions = taxRate * (totalRent - equity) + taxRate * propertyTaxes;
        r.taxDeductions = held(F::TaxDeductions, deductions);

        const double appreciation = in.propertyAppreciation == 0
                                        ? 0.0
                                        : TotalGrowth(loan, in.propertyAppreciation, in.years);
        r.appreciation = held(F::Appreciation, appreciation);

        const double payments = months * rent;
        const double maintenance = in.annualMaintenance * in.years;
        const double sellingCosts = in.sellingCostPercent / 100 * (loan + appreciation);

        const double valueOfPurchase = (deductions + appreciation + equity + down) -
                                       (payments + maintenance + propertyTaxes + sellingCosts);
        r.valueOfPurchase = held(F::ValueOfPurchase, valueOfPurchase);
        r.valueOfRenting = held(F::ValueOfRenting, (investment - down) - totalRent);
        // Against the cost of renting as shown, so that the three results
        // agree to the cent on the page and on paper.
        r.gain = held(F::Gain, valueOfPurchase - *r.valueOfRenting);
    } catch (const FloatingPointError&) {
        r.error = std::current_exception();
    }
    return r;
}

} // namespace pellatra
