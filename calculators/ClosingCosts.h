#pragma once

#include "calculators/CalcPage.h"
#include "calculators/MainState.h"

#include <array>
#include <cstdint>
#include <memory>

class QFrame;
class QPushButton;

namespace pellatra {

// The closing-costs panel's typed fees in the order of its fields: appraisal,
// credit report, tax-related service, lender's inspection, title insurance,
// title search, escrow closing, recording, other fees, seller-paid costs.
using ClosingCostFees = std::array<double, 10>;

// Where the two panels keep their preferred values between runs. The page
// only knows this interface; the preferences file implements it.
class PanelPreferences {
public:
    virtual ~PanelPreferences() = default;
    virtual ClosingCostFees readClosingCosts() = 0;
    virtual void writeClosingCosts(const ClosingCostFees& fees) = 0;
    virtual void writeEscrows(const EscrowCounts& counts) = 0;
};

// The PMI premium rate for a term in years and a loan-to-value in percent:
// 0 up to 80 and above 97, else the rate of the band, bands closed at the
// top; terms over 15 years use the 30-year rates.
double DeterminePMIPremium(std::int32_t term, double loanToValue, const PmiRates& rates);

// The "ECC" page. Three locks decide which of price, down payment and loan
// the page derives and which the user types.
class ClosingCostsPage : public CalcPage {
    Q_OBJECT
public:
    explicit ClosingCostsPage(CalcHost& host, QWidget* parent = nullptr);

    void resetValues(bool sample) override; // ResetECCValues
    void resetForAll(bool sample) override;
    void onEnter() override;
    QWidget* entryFocus() override;

    void CalcECC();
    double DeterminePMIPremium(std::int32_t term, double loanToValue) const;

    void btnUnlockPurchasePriceClick();
    void btnLockPurchasePriceClick();
    void btnUnlockDownPaymentClick();
    void btnLockDownPaymentClick();
    void btnUnlockLoanAmountClick();
    void btnLockLoanAmountClick();

    bool purchasePriceLocked() const { return m_priceLocked; }
    bool downPaymentLocked() const { return m_downLocked; }
    bool loanAmountLocked() const { return m_loanLocked; }
    bool allLocked() const { return m_priceLocked && m_downLocked && m_loanLocked; }
    // Marks all three as locked without touching buttons or colours (start-up
    // and the reset of all calculators to zero).
    void setLocksLocked();

    void btnCalcClosingClick();
    void btnClosePnlClosingClick();
    void btnClosePnlClosingExit();
    void btnCalcEscrowsClick();
    void btnClosePnlEscrowClick();
    void btnClosePnlEscrowExit();

    void setPanelPreferences(std::unique_ptr<PanelPreferences> prefs);

    QFrame* closingPanel() const { return m_pnlClosing; }
    QFrame* escrowPanel() const { return m_pnlEscrow; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct KeyPair {
        QPushButton* unlock = nullptr;
        QPushButton* lock = nullptr;
    };

    void buildInputs();
    void buildResults();
    void buildClosingPanel();
    void buildEscrowPanel();
    QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& hint, void (ClosingCostsPage::*handler)());
    KeyPair makeKeyPair(const QString& stem, const QString& what, int top,
                        void (ClosingCostsPage::*unlock)(), void (ClosingCostsPage::*lock)());

    void asEntry(NumericEdit* f);
    void asLockedResult(NumericEdit* f);
    void setKeyShown(const KeyPair& keys, bool locked);
    void afterLockAction();
    void setIncomeAndDebtEnabled(bool enabled);
    void writeValueSet(bool sample);
    void zeroComputedFields();
    double closingFromFields() const;
    double escrowsFromFields() const;
    bool isShowing() const;

    bool m_priceLocked = true;
    bool m_downLocked = true;
    bool m_loanLocked = true;
    std::unique_ptr<PanelPreferences> m_prefs;

    NumericEdit* m_income = nullptr;
    NumericEdit* m_debt = nullptr;
    NumericEdit* m_interest = nullptr;
    NumericEdit* m_percent = nullptr;
    NumericEdit* m_price = nullptr;
    NumericEdit* m_down = nullptr;
    NumericEdit* m_loan = nullptr;
    KeyPair m_priceKeys;
    KeyPair m_downKeys;
    KeyPair m_loanKeys;
    QPushButton* m_btnCalcClosing = nullptr;
    QPushButton* m_btnCalcEscrows = nullptr;
    QFrame* m_pnlClosing = nullptr;
    QFrame* m_pnlEscrow = nullptr;
    QPushButton* m_btnClosePnlClosing = nullptr;
    QPushButton* m_btnClosePnlEscrow = nullptr;
};

} // namespace pellatra
