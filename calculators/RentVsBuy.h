#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "RVB" page: renting against buying with a loan whose payment equals
// the rent, over the years before the user expects to move.
class RentVsBuyPage : public CalcPage {
    Q_OBJECT
public:
    explicit RentVsBuyPage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    void resetValues(bool sample) override;
    void resetForAll(bool sample) override;
    QWidget* entryFocus() override;

    void CalcRVB(QObject* sender);
    void ResetRVBValues() { resetValues(); }

private:
    void writeValues(bool sample);
};

} // namespace pellatra
