#pragma once

#include "calculators/CalcPage.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace pellatra {

// The "RC" page: keeping the current loan against refinancing it, up to the
// month the owner expects to sell. The closing costs of the new loan are typed
// as one sum or itemized on an overlay panel.
class RefinancePage : public CalcPage {
    Q_OBJECT
public:
    explicit RefinancePage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    void resetValues(bool sample) override;
    void resetForAll(bool sample) override;
    QWidget* entryFocus() override;

    void CalcRefi(QObject* sender);
    void CalcClosingCosts(QObject* sender);
    void btnCalcFeesClick();
    void btnCloseClosingCostsClick();
    void btnClearClosingCostsClick();
    void ResetRefiValues() { resetValues(); }

    QLabel* sellLabel() const { return m_lblSell; }
    QFrame* closingCostsPanel() const { return m_pnlClosingCosts; }

private:
    void writeValues(bool sample);
    void buildClosingCostsPanel();

    QLabel* m_lblSell = nullptr;
    QToolButton* m_btnCalcFees = nullptr;
    QFrame* m_pnlClosingCosts = nullptr;
    QPushButton* m_btnCloseClosingCosts = nullptr;
    QToolButton* m_btnClearClosingCosts = nullptr;
    QList<NumericEdit*> m_fees;
};

} // namespace pellatra
