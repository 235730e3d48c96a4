// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalcPage.h"
#include "calculators/QuickCalcModel.h"

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

namespace pellatra {

// The "QC" page: a loan-equation solver for whichever variable is missing,
// and a monthly payment from a price and a down payment.
class QuickCalcPage : public CalcPage {
    Q_OBJECT
public:
    using SolveFor = QuickCalcVariable;

    explicit QuickCalcPage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    void resetValues(bool sample) override;
    void onEnter() override;

    void btnCalcLAClick() { choose(SolveFor::LA); }
    void btnCalcIRClick() { choose(SolveFor::IR); }
    void btnCalcPMTClick() { choose(SolveFor::PMT); }
    void btnCalcNClick() { choose(SolveFor::N); }
    void btnCalcQuickCalcClick();
    void CalcMPI(QObject* sender);
    void nbkQuickCalcTabClick();

    SolveFor solveFor() const { return m_solveFor; }
    QTabWidget* tabs() const { return m_nbkQuickCalc; }

protected:
    // Zeroing all calculators touches only the values of this page.
    void zeroForAll() override { writeValues(false); }

private:
    // Both tabs' fields, in the order of the page's field table.
    enum Field {
        LA,
        IR,
        PMT,
        N,
        MPISalesPrice,
        MPIDownPaymentSum,
        MPIDownPaymentPercent,
        MPILoanAmount,
        MPIInterestRate,
        MPITermInMonths,
        MPIPayment,
        FieldCount
    };

    void choose(SolveFor which);
    NumericEdit* fieldFor(SolveFor which) const;
    QuickCalcInputs readVariables() const;
    void normalColours(NumericEdit* f, bool enabled);
    void writeValues(bool sample);
    NumericEdit* edit(Field which) const { return m_fields[which]; }
    // The four loan variables of the first tab.
    std::array<NumericEdit*, 4> variables() const
    {
        return {edit(LA), edit(IR), edit(PMT), edit(N)};
    }

    SolveFor m_solveFor = SolveFor::None;
    QTabWidget* m_nbkQuickCalc = nullptr;
    QPushButton* m_btnCalcLA = nullptr;
    QPushButton* m_btnCalcQuickCalc = nullptr;
    std::array<NumericEdit*, FieldCount> m_fields{};
};

} // namespace pellatra
