#pragma once

#include "calculators/CalcPage.h"

namespace pellatra {

// The "MQ" page: the largest monthly payment that both qualifying ratios
// allow, and the loan and price it buys at three rates and terms.
class QualifierPage : public CalcPage {
    Q_OBJECT
public:
    explicit QualifierPage(CalcHost& host, QWidget* parent = nullptr);

    void resetValues(bool sample) override; // ResetMQValues
    void resetForAll(bool sample) override;
    QWidget* entryFocus() override;

    void CalcMQ();
    void edtMQir1Change();

private:
    void writeValueSet(bool sample, bool withCalculatedRatios);
};

} // namespace pellatra
