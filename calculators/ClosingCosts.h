// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalcPage.h"
#include "calculators/ClosingCostsModel.h"
#include "common/MainState.h"
#include "widgets/OverlayPanel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class QLineEdit;
class QPushButton;

namespace pellatra {

// Where the two panels keep their preferred values between runs. The page
// only knows this interface; the preferences file implements it.
class PanelPreferences {
public:
    virtual ~PanelPreferences() = default;
    virtual ClosingCostFees readClosingCosts() = 0;
    virtual void writeClosingCosts(const ClosingCostFees& fees) = 0;
    virtual void writeEscrows(const EscrowCounts& counts) = 0;
};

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

    bool purchasePriceLocked() const { return m_locks.price; }
    bool downPaymentLocked() const { return m_locks.down; }
    bool loanAmountLocked() const { return m_locks.loan; }
    bool allLocked() const { return m_locks.all(); }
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

    OverlayPanel* closingPanel() const { return m_pnlClosing; }
    OverlayPanel* escrowPanel() const { return m_pnlEscrow; }
    // The annual percentage rate: a text, empty where there is none.
    QLineEdit* aprField() const { return m_edtApr; }
    // Figures of the estimate's report that no file holds: the panel's
    // seller-paid costs and origination fee.
    double sellerPaid() const { return value(Field::SellerPaid); }
    double originationFee() const { return value(Field::OriginationFee); }

    // The page's entry fields, one slot each.
    enum class Field : std::size_t {
        Income,
        Debt,
        Interest,
        OriginationPoints,
        DiscountPoints,
        Term,
        DownPaymentPercent,
        Tax,
        Insurance,
        AssociationFee,
        HousingRatio,
        DebtRatio,
        PurchasePrice,
        DownPayment,
        LoanAmount,
        PandI,
        MonthlyTax,
        MonthlyInsurance,
        Pmi,
        MonthlyPayment,
        ClosingCosts,
        Escrows,
        ActualHousingRatio,
        ActualDebtRatio,
        CashRequired,
        OriginationFee,
        DiscountFee,
        AppraisalFee,
        CreditReport,
        TaxServiceFee,
        InspectionFee,
        TitleInsurance,
        TitleSearch,
        EscrowClosingFee,
        RecordingFee,
        ClosingPmi,
        OtherFees,
        SellerPaid,
        PrepaidInterest,
        InterestDays,
        PrepaidTaxes,
        TaxMonths,
        FirstYearInsurance,
        FirstYearMonths,
        RenewalInsurance,
        RenewalMonths,
        PrepaidPmi,
        PmiMonths,
        PmiPercent,
        Count
    };

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct KeyPair {
        QPushButton* unlock = nullptr;
        QPushButton* lock = nullptr;
    };

    void buildInputs();
    void buildResults();
    OverlayPanel* makePanel(const QString& name, const QString& title, int height);
    void buildClosingPanel();
    void buildEscrowPanel();
    void buildApr(int top);
    void showApr();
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
    ClosingCostFees feesFromFields() const;
    double closingFromFields() const;
    double escrowsFromFields() const;
    bool isShowing() const;

    // A field of the page in its slot; leaving it recalculates.
    NumericEdit* addField(Field id, const char* name, const char* picture, const QString& caption,
                          bool result = false);
    NumericEdit* edit(Field id) const { return m_fields[static_cast<std::size_t>(id)]; }
    double value(Field id) const;
    ClosingCostsInputs inputs() const;
    void showResults(const ClosingCostsResults& r);

    ClosingCostLocks m_locks;
    std::unique_ptr<PanelPreferences> m_prefs;

    std::array<NumericEdit*, static_cast<std::size_t>(Field::Count)> m_fields{};
    KeyPair m_priceKeys;
    KeyPair m_downKeys;
    KeyPair m_loanKeys;
    QPushButton* m_btnCalcClosing = nullptr;
    QPushButton* m_btnCalcEscrows = nullptr;
    OverlayPanel* m_pnlClosing = nullptr;
    OverlayPanel* m_pnlEscrow = nullptr;
    QPushButton* m_btnClosePnlClosing = nullptr;
    QPushButton* m_btnClosePnlEscrow = nullptr;
    QLineEdit* m_edtApr = nullptr;
    bool m_aprPending = false;
};

} // namespace pellatra
