#pragma once

#include "calculators/CalcPage.h"

class QComboBox;

namespace pellatra {

// The "HSP" page: what a seller keeps after the loans, the prorated property
// taxes, the transfer tax and the selling fees.
class SellerProceedsPage : public CalcPage {
    Q_OBJECT
public:
    explicit SellerProceedsPage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    void resetValues(bool sample) override;
    void resetForAll(bool sample) override;
    QWidget* entryFocus() override;

    void CalcHSP(QObject* sender);
    void ResetHSPValues() { resetValues(); }

    // The closing-month list (its text is what the scenario file and the
    // report carry).
    QComboBox* closingMonth() const { return m_cbHSPClosingMonth; }
    void setClosingMonthText(const QString& text);

    // The month number of a month name, 1-12; 0 for any other text.
    static int monthNumber(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeValues(bool sample);

    QComboBox* m_cbHSPClosingMonth = nullptr;
};

} // namespace pellatra
