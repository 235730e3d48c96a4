// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The loan spread as plain data: one loan variable over an 11 x 7 grid of
// the two others, stepped around the user's figures in the centre cell. The
// page fills its grid and fields from these results; a report can take the
// same texts without a window.

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>

namespace pellatra {

// What the grid holds: the items of rgCalculate, in their order.
enum class LoanSpreadMode { Payment = 0, Loan = 1, Rate = 2, Term = 3 };

// The page's six figures, in the order of its field table.
enum class LoanSpreadField { Loan, Interest, Term, Payment, TotalPaid, InterestPaid, Count };
inline constexpr std::size_t kLoanSpreadFieldCount =
    static_cast<std::size_t>(LoanSpreadField::Count);

// The picture mask a figure is held with.
const char* loanSpreadPicture(LoanSpreadField f);
// The figure a mode computes; the other three of the first four are read.
LoanSpreadField loanSpreadComputedField(LoanSpreadMode mode);

// The four loan figures as the fields hold them.
struct LoanSpreadFigures {
    double loan = 0;
    double rate = 0;       // annual percent
    std::int32_t term = 0; // months
    double payment = 0;
};

// The sample loan: the value reset's sample set, and what a calculation
// error puts back.
inline constexpr LoanSpreadFigures kLoanSpreadSamples{100000, 8.75, 360, 786.7};

// One item of a step group.
struct LoanSpreadStep {
    const char* caption;
    double value;
    const char* reportText; // how the payment chart names it, if not by the caption
};
enum class LoanSpreadAxis { Loan, Rate, Payment };
// The items of rgLoan, rgInterest or rgPayments, in order.
std::span<const LoanSpreadStep> loanSpreadSteps(LoanSpreadAxis axis);
// The item every step group starts with.
inline constexpr int kLoanSpreadStartStep = 3;

inline constexpr int kLoanSpreadCols = 8;  // the header column and seven steps
inline constexpr int kLoanSpreadRows = 12; // the header row and eleven steps
inline constexpr int kLoanSpreadCentreCol = 4;
inline constexpr int kLoanSpreadCentreRow = 6;

// Cell texts by column, then row. A cell without a text is one the
// calculation leaves as it was.
using LoanSpreadTexts =
    std::array<std::array<std::optional<QString>, kLoanSpreadRows>, kLoanSpreadCols>;

struct LoanSpreadInputs {
    LoanSpreadMode mode = LoanSpreadMode::Payment;
    // The three figures the mode reads; the computed one is ignored.
    LoanSpreadFigures figures;
    // The chosen items of the step groups; one out of range is the first.
    int loanStep = kLoanSpreadStartStep;
    int rateStep = kLoanSpreadStartStep;
    int paymentStep = kLoanSpreadStartStep;
};

struct LoanSpreadResults {
    // The corner (payment mode only: the other modes keep the emptied
    // grid's), the headers and the cells that were reached.
    LoanSpreadTexts grid;
    // The centre case as the fields hold it: the mode's computed figure
    // (a rate of 0 where none exists), the total amount paid and the
    // interest paid.
    std::optional<double> computed;
    std::optional<double> totalPaid;
    std::optional<double> interestPaid;
    // The texts of the steps the mode uses, as the payment chart names them.
    std::optional<QString> loanIncrementText;
    std::optional<QString> rateIncrementText;
    std::optional<QString> paymentIncrementText;
    // What stopped the calculation (a solver's FloatingPointError, a
    // ConversionError for a term beyond whole numbers); everything before
    // it is set, nothing after it.
    std::exception_ptr error;
};

// The row value (rows 1 to 11) and the column value (columns 1 to 7); the
// centre row and column hold the user's figures exactly.
double loanSpreadRowValue(const LoanSpreadInputs& in, int row);
double loanSpreadColValue(const LoanSpreadInputs& in, int col);

// The text of one body cell (columns 1 to 7, rows 1 to 11), calculated on
// its own. Throws what its solver throws, except in the rates mode: a cell
// for which no rate exists has an empty text.
QString loanSpreadCellText(const LoanSpreadInputs& in, int col, int row, const QLocale& loc);

// The whole spread in the order the grid is filled: the step texts, the
// headers, then the cells column by column, with the centre case right
// after the centre cell. An error stops it where it happens.
LoanSpreadResults calculateLoanSpread(const LoanSpreadInputs& in, const QLocale& loc);

// What the emptied grid shows for a mode: the corner and sample axes. The
// body cells have no text.
LoanSpreadTexts loanSpreadSampleAxes(LoanSpreadMode mode, const QLocale& loc);

} // namespace pellatra
