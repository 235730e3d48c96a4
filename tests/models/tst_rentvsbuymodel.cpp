// SPDX-License-Identifier: GPL-3.0-or-later
// The Rent vs. Buy Calculator without a window: the gain of owning over
// renting from the rent, the cash for a down payment and the rates, the
// house price's rounding and where an error stops the calculation.

#include "calculators/RentVsBuyModel.h"
#include "finance/FpError.h"

#include <QtTest>

using namespace pellatra;

namespace {

using Values = QList<double>;
using F = RentVsBuyField;

// The entry fields in Tab order, the order of the input columns.
const F kInputs[] = {F::MonthlyRent,
                     F::RentIncrease,
                     F::Term,
                     F::DownPayment,
                     F::EstimatedReturn,
                     F::InterestRate,
                     F::LoanTerm,
                     F::IncomeTax,
                     F::PropertyTax,
                     F::PropertyAppreciation,
                     F::AnnualMaintenance,
                     F::SellingCostPercent};

// The results in the order the calculation reaches them.
const F kResults[] = {F::HousePrice,   F::RentSpent,       F::InvestmentValue, F::TaxDeductions,
                      F::Appreciation, F::ValueOfPurchase, F::ValueOfRenting,  F::Gain};

const Values kSampleInputs{950, 3.5, 5, 5000, 4.5, 7.0, 30, 33, 1.2, 7.0, 500, 7.0};

RentVsBuyInputs inputs(const Values& v)
{
    Q_ASSERT(v.size() == 12);
    RentVsBuyInputs in;
    in.monthlyRent = v[0];
    in.rentIncrease = v[1];
    in.years = static_cast<std::int32_t>(v[2]);
    in.downPayment = v[3];
    in.estimatedReturn = v[4];
    in.interestRate = v[5];
    in.loanTerm = static_cast<std::int32_t>(v[6]);
    in.incomeTax = v[7];
    in.propertyTax = v[8];
    in.propertyAppreciation = v[9];
    in.annualMaintenance = v[10];
    in.sellingCostPercent = v[11];
    return in;
}

Values withInput(int index, double v)
{
    Values in = kSampleInputs;
    in[index] = v;
    return in;
}

QString fieldName(F f)
{
    return QString::fromLatin1(rentVsBuyField(f).name);
}

// The figures in kResults' order; NaN for one the calculation did not reach,
// which no expected figure equals.
Values figures(const RentVsBuyResults& r)
{
    Values out;
    for (F f : kResults)
        out << r[f].value_or(qQNaN());
    return out;
}

QString errorText(const std::exception_ptr& error)
{
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const FloatingPointError& e) {
            return QString::fromStdString(e.what());
        }
    }
    return QStringLiteral("none");
}

} // namespace

class TestRentVsBuyModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculate_data();
    void calculate();
    void housePriceRoundsTheLoanUp_data();
    void housePriceRoundsTheLoanUp();
    void samplesAgreeWithCalculation();
    void errorStopsWhereItHappens_data();
    void errorStopsWhereItHappens();
};

void TestRentVsBuyModel::calculate_data()
{
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<Values>("results");

    // Inputs in kInputs' order, results in kResults' order.
    QTest::newRow("samples") << kSampleInputs << Values{147793,   61132.11, 6258.98,   20304.28,
                                                        57481.24, 8870.38,  -59873.13, 68743.51};
    // One year's rent is still spent; nothing else accrues.
    QTest::newRow("no years before moving")
        << withInput(2, 0) << Values{147793, 11400, 5000, 3762, 0, -1233.45, -11400, 10166.55};
    // The loan is 360 payments of the rent: 342000, even, so no dollar added.
    QTest::newRow("zero loan rate")
        << withInput(5, 0)
        << Values{347000, 61132.11, 6258.98, 8299.68, 137672.69, 93876.86, -59873.13, 153749.99};
    QTest::newRow("zero return keeps the down payment")
        << withInput(4, 0)
        << Values{147793, 61132.11, 5000, 20304.28, 57481.24, 8870.38, -61132.11, 70002.49};
    // 520.84 less -34,689.73 as shown; the unrounded cost of renting would
    // make the gain a cent less.
    QTest::newRow("the gain takes the cost of renting as shown")
        << withInput(2, 3)
        << Values{147793, 35410.97, 5721.24, 11860.13, 32134.38, 520.84, -34689.73, 35210.57};
    // Selling costs then fall on the loan amount alone.
    QTest::newRow("zero appreciation")
        << withInput(9, 0)
        << Values{147793, 61132.11, 6258.98, 20304.28, 0, -44587.18, -59873.13, 15285.95};
}

void TestRentVsBuyModel::calculate()
{
    QFETCH(Values, inputs);
    QFETCH(Values, results);

    const RentVsBuyResults r = calculateRentVsBuy(::inputs(inputs));

    QCOMPARE(errorText(r.error), QStringLiteral("none"));
    // As the fields hold them: to the cent, exactly.
    QCOMPARE(figures(r), results);
}

void TestRentVsBuyModel::housePriceRoundsTheLoanUp_data()
{
    QTest::addColumn<double>("rent");
    QTest::addColumn<int>("loanYears");
    QTest::addColumn<double>("price");

    // At a zero rate the loan is 12 x years x rent; the down payment is 5000.
    QTest::newRow("loan with cents goes to the next dollar") << 950.10 << 1 << 16402.0;
    QTest::newRow("whole even loan stays") << 950.0 << 1 << 16400.0;
    QTest::newRow("whole odd loan gains one") << 950.25 << 1 << 16404.0;
}

void TestRentVsBuyModel::housePriceRoundsTheLoanUp()
{
    QFETCH(double, rent);
    QFETCH(int, loanYears);
    QFETCH(double, price);

    RentVsBuyInputs in = inputs(withInput(5, 0));
    in.monthlyRent = rent;
    in.loanTerm = loanYears;
    const RentVsBuyResults r = calculateRentVsBuy(in);
    QCOMPARE(r.housePrice.value_or(-1), price);
}

void TestRentVsBuyModel::samplesAgreeWithCalculation()
{
    // The value reset writes the sample results without calculating: they
    // must be what the calculation makes of the sample inputs.
    Values sampleInputs;
    for (F f : kInputs)
        sampleInputs << rentVsBuyField(f).sample;
    const RentVsBuyResults r = calculateRentVsBuy(inputs(sampleInputs));
    for (std::size_t k = 0; k < kRentVsBuyFieldCount; ++k) {
        const auto f = static_cast<F>(k);
        QCOMPARE(r[f].has_value(), rentVsBuyField(f).result);
        if (r[f])
            QCOMPARE(*r[f], rentVsBuyField(f).sample);
    }
}

void TestRentVsBuyModel::errorStopsWhereItHappens_data()
{
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("before"); // the results set

    // At -99.9999 % a year the rent carries a loan of some 1E22 over 50
    // years, beyond any whole dollar amount: nothing is written.
    Values hugeLoan = withInput(5, -99.9999);
    hugeLoan[6] = 50;
    QTest::newRow("loan beyond any whole dollar amount")
        << hugeLoan << "house price out of range" << QStringList();
    // The rent-sized payments outgrow the loan after 30 years; over 32,767
    // years the principal they repay overflows. No rent increase, return or
    // property tax to overflow first.
    Values millennia = withInput(2, 32767);
    millennia[1] = 0;
    millennia[4] = 0;
    millennia[8] = 0;
    QTest::newRow("equity over millennia")
        << millennia << "Floating point overflow"
        << QStringList{"edtRVBHousePrice", "edtRVBRentSpent", "edtRVBInvestmentValue"};
    // Eleven-fold each year: beyond a double within 300 years.
    Values soaring = withInput(2, 300);
    soaring[9] = 999.9999;
    QTest::newRow("appreciation beyond any amount")
        << soaring << "Floating point overflow"
        << QStringList{"edtRVBHousePrice", "edtRVBRentSpent", "edtRVBInvestmentValue",
                       "edtRVBTaxDeductions"};
}

void TestRentVsBuyModel::errorStopsWhereItHappens()
{
    QFETCH(Values, inputs);
    QFETCH(QString, error);
    QFETCH(QStringList, before);

    const RentVsBuyResults r = calculateRentVsBuy(::inputs(inputs));

    QCOMPARE(errorText(r.error), error);
    QStringList set;
    for (F f : kResults) {
        if (r[f])
            set << fieldName(f);
    }
    QCOMPARE(set, before);
}

QTEST_APPLESS_MAIN(TestRentVsBuyModel)
#include "tst_rentvsbuymodel.moc"
