#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "BW" page: a monthly loan against paying half the monthly payment
// every two weeks, 26 times a year.
class BiweeklyPage : public CalcPage {
    Q_OBJECT
public:
    explicit BiweeklyPage(CalcHost& host, QWidget* parent = nullptr);

    using CalcPage::resetValues;
    // ResetBWValues.
    void resetValues(bool sample) override;
    void resetForAll(bool sample) override;
    QWidget* entryFocus() override;

    void CalcBW();

private:
    void writeValues(bool sample);
    void calculate(double r, double a, int n);
};

} // namespace pellatra
