// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalcPage.h"
#include "calculators/RentVsBuyModel.h"

#include <array>

namespace pellatra {

// The "RVB" page: renting against buying with a loan whose payment equals
// the rent, over the years before the user expects to move.
class RentVsBuyPage : public CalcPage {
    Q_OBJECT
public:
    explicit RentVsBuyPage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    void resetValues(bool sample) override;
    QWidget* entryFocus() override;

    void CalcRVB(QObject* sender);
    void ResetRVBValues() { resetValues(); }

protected:
    // Zeroing all calculators moves no focus.
    void zeroForAll() override { writeValues(false); }

private:
    NumericEdit* edit(RentVsBuyField f) const { return m_fields[static_cast<std::size_t>(f)]; }
    RentVsBuyInputs readInputs() const;
    void writeValues(bool sample);

    std::array<NumericEdit*, kRentVsBuyFieldCount> m_fields{};
};

} // namespace pellatra
