// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/QrPpc.h"

namespace pellatra {

using namespace report;

namespace {

struct Row {
    double top;
    const char* caption;
    const char* secondLine; // nullptr for a one-line caption
    const char* label;
};

const Row kLeft[] = {
    {159, "Amount Borrowed", nullptr, "qrlblAmountBorrowed"},
    {191, "Interest Rate", nullptr, "qrlblInterestRate"},
    {223, "Term in Months", nullptr, "qrlblTermInMonths"},
    {255, "Annual Property Taxes", nullptr, "qrlblAnnualPropertyTaxes"},
    {287, "Annual Insurance", nullptr, "qrlblAnnualInsurance"},
    {319, "Annual PMI Premiums", nullptr, "qrlblAnnualPMIPremiums"},
    {351, "Monthly Payment (P&I)", nullptr, "qrlblMonthlyPayment"},
    {383, "Regular Payment Amount", "with Taxes and Insurance", "qrlblFullMonthlyPayment"},
    {432, "Total Interest Paid Over Term", nullptr, "qrlblTotalInterest"},
    {464, "Total Interest and Principal", nullptr, "qrlblInterestAndPrincipal"},
};

const Row kRight[] = {
    {159, "New Monthly Payment", nullptr, "qrlblNewPayment"},
    {191, "New Payment Amount", "with Taxes and Insurance", "qrlblNewFullPayment"},
    {238, "New Interest Over Term", nullptr, "qrlblNewInterest"},
    {270, "Total Interest and Principal", nullptr, "qrlblNewInterestAndPrincipal"},
    {302, "New Term in Months", nullptr, "qrlblNewTerm"},
    {334, "Amount Saved by Prepaying", nullptr, "qrlblSavings"},
};

// Where a second caption line stands below the first.
constexpr double kSecondLine = 14;

void addColumn(Band& h, const Row* rows, int count, double captionRight, double valueRight)
{
    for (int i = 0; i < count; ++i) {
        const Row& r = rows[i];
        h.add(rightAt(captionRight, r.top, QLatin1String(r.caption), pt(9, true)));
        if (r.secondLine)
            h.add(rightAt(captionRight, r.top + kSecondLine, QLatin1String(r.secondLine),
                          pt(9, true)));
        h.add(rightAt(valueRight, r.top, QString(), pt(9), QLatin1String(r.label)));
    }
}

} // namespace

const std::vector<FieldText>& TQrPrepaymentResults::fieldTexts()
{
    static const std::vector<FieldText> table = {
        {"qrlblAmountBorrowed", Line::edtPPCAmountBorrowed, TextForm::Currency},
        {"qrlblInterestRate", Line::edtPPCInterest, TextForm::Fixed3Percent},
        {"qrlblTermInMonths", Line::edtPPCTerm, TextForm::Whole},
        {"qrlblAnnualPropertyTaxes", Line::edtPPCPropertyTaxes, TextForm::Currency},
        {"qrlblAnnualInsurance", Line::edtPPCInsurance, TextForm::Currency},
        {"qrlblAnnualPMIPremiums", Line::edtPPCPMI, TextForm::Currency},
        {"qrlblMonthlyPayment", Line::edtPPCPayment, TextForm::Currency},
        {"qrlblFullMonthlyPayment", Line::edtPPCTotalPayment, TextForm::Currency},
        {"qrlblTotalInterest", Line::edtPPCTotalInterest, TextForm::Currency},
        {"qrlblInterestAndPrincipal", Line::edtPPCTotalPrincipalAndInterest, TextForm::Currency},
        {"qrlblNewPayment", Line::edtPPCNewPayment, TextForm::Currency},
        {"qrlblNewFullPayment", Line::edtPPCNewTotalPayment, TextForm::Currency},
        {"qrlblNewInterest", Line::edtPPCTotalInterestWithPrepayments, TextForm::Currency},
        {"qrlblNewInterestAndPrincipal", Line::edtPPCTotalInterestAndPrincipalWithPrepayments,
         TextForm::Currency},
        {"qrlblNewTerm", Line::edtPPCNewTerm, TextForm::Whole},
        {"qrlblSavings", Line::edtPPCSavings, TextForm::Currency},
    };
    return table;
}

TQrPrepaymentResults::TQrPrepaymentResults() : Report(QStringLiteral("Prepayment Results"))
{
    jobTitle = QString();
    progressCaption = QStringLiteral("Preparing Mortgage Prepayment Results");

    addTitleBand(*this, 120, 45, 42, 665, QStringLiteral("Mortgage Prepayment Results"));

    Band& h = addBand(Band::Type::PageHeader, QStringLiteral("PageHeader"), 706);
    h.add(textAt(191, 18, QStringLiteral("Based upon your prepayment amount of "), pt(9)));
    h.add(textAt(415, 18, QString(), pt(9), QStringLiteral("qrlblPrepayDetails")));
    h.add(textAt(191, 36,
                 QStringLiteral("your mortgage details will be changed as indicated below."),
                 pt(9)));
    h.add(hline(45, 68, 695));
    h.add(rightAt(315, 120, QStringLiteral("Loan Information"), pt(12, true)));
    h.add(rightAt(657, 120, QStringLiteral("Prepayment Results"), pt(12, true)));
    addColumn(h, kLeft, int(std::size(kLeft)), 246, 347);
    addColumn(h, kRight, int(std::size(kRight)), 590, 691);

    addPageFooter(*this);
}

} // namespace pellatra
