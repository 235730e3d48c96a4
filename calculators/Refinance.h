// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalcPage.h"
#include "calculators/RefinanceModel.h"
#include "widgets/OverlayPanel.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace pellatra {

// The "RC" page: keeping the current loan against refinancing it, up to the
// month the owner expects to sell. The closing costs of the new loan are typed
// as one sum or itemized on an overlay panel.
class RefinancePage : public CalcPage {
    Q_OBJECT
public:
    static constexpr const char* kPageId = "RC";

    explicit RefinancePage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    void resetValues(bool sample) override;
    void afterRead() override;
    QWidget* entryFocus() override;

    void CalcRefi(QObject* sender);
    void CalcClosingCosts(QObject* sender);
    void btnCalcFeesClick();
    void btnCloseClosingCostsClick();
    void btnClearClosingCostsClick();
    void ResetRefiValues() { resetValues(); }

    QLabel* sellLabel() const { return m_lblSell; }
    OverlayPanel* closingCostsPanel() const { return m_pnlClosingCosts; }
    // "Break-even Month": computed with the page, never stored in a scenario.
    QLineEdit* breakEvenField() const { return m_edtBreakEvenMonth; }

protected:
    // Zeroing all calculators moves no focus.
    void zeroForAll() override { writeValues(false); }

private:
    NumericEdit* edit(RefinanceField f) const { return m_fields[static_cast<std::size_t>(f)]; }
    NumericEdit* fee(RefinanceFee f) const { return m_fees[static_cast<std::size_t>(f)]; }
    RefinanceInputs readInputs() const;
    void writeValues(bool sample);
    void buildClosingCostsPanel();
    void showBreakEven();
    void showSellText();

    std::array<NumericEdit*, kRefinanceFieldCount> m_fields{};
    std::array<NumericEdit*, kRefinanceFeeCount> m_fees{};
    NumericEdit* m_edtClosingFees = nullptr;

    QLabel* m_lblSell = nullptr;
    QToolButton* m_btnCalcFees = nullptr;
    OverlayPanel* m_pnlClosingCosts = nullptr;
    QPushButton* m_btnCloseClosingCosts = nullptr;
    QToolButton* m_btnClearClosingCosts = nullptr;
    QLineEdit* m_edtBreakEvenMonth = nullptr;
};

} // namespace pellatra
