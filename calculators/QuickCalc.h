#pragma once

#include "calculators/CalcPage.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace pellatra {

// The "QC" page: a loan-equation solver for whichever variable is missing,
// and a monthly payment from a price and a down payment.
class QuickCalcPage : public CalcPage {
    Q_OBJECT
public:
    enum class SolveFor { None, LA, IR, PMT, N };

    explicit QuickCalcPage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    void resetValues(bool sample) override;
    void resetForAll(bool sample) override;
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

private:
    void choose(SolveFor which);
    void solve();
    NumericEdit* fieldFor(SolveFor which) const;
    void normalColours(NumericEdit* f, bool enabled);
    void writeValues(bool sample);

    SolveFor m_solveFor = SolveFor::None;
    QTabWidget* m_nbkQuickCalc = nullptr;
    QPushButton* m_btnCalcQuickCalc = nullptr;
    NumericEdit* m_edtLA = nullptr;
    NumericEdit* m_edtIR = nullptr;
    NumericEdit* m_edtPMT = nullptr;
    NumericEdit* m_edtN = nullptr;
};

} // namespace pellatra
