// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalcPage.h"
#include "calculators/QualifierModel.h"

#include <array>

namespace pellatra {

// The "MQ" page: the largest monthly payment that both qualifying ratios
// allow, and the loan and price it buys at three rates and terms.
class QualifierPage : public CalcPage {
    Q_OBJECT
public:
    static constexpr const char* kPageId = "MQ";

    explicit QualifierPage(CalcHost& host, QWidget* parent = nullptr);

    void resetValues(bool sample) override; // ResetMQValues
    void afterRead() override;
    QWidget* entryFocus() override;
    // The ratios the first loan gives, for the report; no file holds them.
    double calculatedHousingRatio() const;
    double calculatedDebtRatio() const;

    void CalcMQ();
    void edtMQir1Change();

protected:
    // Zeroing all calculators leaves "Your Ratios" and the focus alone.
    void zeroForAll() override { writeValueSet(false, false); }

private:
    // Every field of the page, in the order its reset writes them.
    enum Field {
        Income1,
        OIncome1,
        Notes1,
        Auto1,
        Cards1,
        Income2,
        OIncome2,
        Notes2,
        Auto2,
        Cards2,
        MQDownPayment,
        HousingRatio,
        CalculatedHousingRatio,
        DebtRatio,
        CalculatedDebtRatio,
        MQir1,
        MQir2,
        MQir3,
        MQTerm1,
        MQTerm2,
        MQTerm3,
        MQPayment1,
        MQPayment2,
        MQPayment3,
        MQLoan1,
        MQLoan2,
        MQLoan3,
        MQPurchasePrice1,
        MQPurchasePrice2,
        MQPurchasePrice3,
        FieldCount
    };

    NumericEdit* edit(Field which) const { return m_fields[which]; }
    // The field `offset` places after `first` in the order above: the
    // same figure of a later rate row or of the co-borrower.
    NumericEdit* edit(Field first, int offset) const
    {
        return m_fields[static_cast<std::size_t>(first + offset)];
    }
    QualifierInputs readInputs() const;
    void writeValueSet(bool sample, bool withCalculatedRatios);

    std::array<NumericEdit*, FieldCount> m_fields{};
    // The rows whose 0 % rate the user was last told about.
    std::array<bool, 3> m_reportedZeroRates{};
    bool m_reading = false;
};

} // namespace pellatra
