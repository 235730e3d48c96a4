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
                     F::StandardDeduction,
                     F::PropertyTax,
                     F::PropertyAppreciation,
                     F::AnnualMaintenance,
                     F::SellingCostPercent};

// The results in the order the calculation reaches them.
const F kResults[] = {F::HousePrice,   F::RentSpent,       F::InvestmentValue, F::TaxDeductions,
                      F::Appreciation, F::ValueOfPurchase, F::ValueOfRenting,  F::Gain};

const Values kSampleInputs{950, 3.5, 5, 5000, 4.5, 7.0, 30, 33, 0, 1.2, 7.0, 500, 7.0};

RentVsBuyInputs inputs(const Values& v)
{
    Q_ASSERT(v.size() == 13);
    RentVsBuyInputs in;
    in.monthlyRent = v[0];
    in.rentIncrease = v[1];
    in.years = static_cast<std::int32_t>(v[2]);
    in.downPayment = v[3];
    in.estimatedReturn = v[4];
    in.interestRate = v[5];
    in.loanTerm = static_cast<std::int32_t>(v[6]);
    in.incomeTax = v[7];
    in.standardDeduction = v[8];
    in.propertyTax = v[9];
    in.propertyAppreciation = v[10];
    in.annualMaintenance = v[11];
    in.sellingCostPercent = v[12];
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
    void yearsEndWithThePageFigures();
    void breakEvenYear_data();
    void breakEvenYear();
};

void TestRentVsBuyModel::calculate_data()
{
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<Values>("results");

    // Inputs in kInputs' order, results in kResults' order. The interest is
    // what the payments paid beyond the principal; the home is taxed on,
    // grows from and is sold at its own value, starting from the price.
    QTest::newRow("samples") << kSampleInputs << Values{147793,   61132.11, 6258.98,   19410.40,
                                                        59494.33, 8075.22,  -59873.13, 67948.35};
    // One year's rent is still spent; the home is sold at what it cost.
    QTest::newRow("no years before moving")
        << withInput(2, 0) << Values{147793, 11400, 5000, 0, 0, -5345.51, -11400, 6054.49};
    // The loan is 360 payments of the rent: 342000, even, so no dollar added;
    // every payment is principal, so only the property taxes are deducted.
    QTest::newRow("zero loan rate")
        << withInput(5, 0)
        << Values{347000, 61132.11, 6258.98, 7902.21, 139685.45, 92073.60, -59873.13, 151946.73};
    QTest::newRow("zero return keeps the down payment")
        << withInput(4, 0)
        << Values{147793, 61132.11, 5000, 19410.40, 59494.33, 8075.22, -61132.11, 69207.33};
    QTest::newRow("three years") << withInput(2, 3)
                                 << Values{147793,   35410.97, 5721.24,   11625.25,
                                           33259.78, 483.30,   -34689.73, 35173.03};
    // The home keeps its price: taxed and sold at it.
    QTest::newRow("zero appreciation")
        << withInput(10, 0)
        << Values{147793, 61132.11, 6258.98, 18971.02, 0, -46362.44, -59873.13, 13510.69};
    QTest::newRow("every rate zero") << Values{950, 0, 5, 5000, 0, 0, 30, 0, 0, 0, 0, 500, 0}
                                     << Values{347000, 57000, 5000, 0, 0, 2500, -57000, 59500};
    // No year's interest and property tax reach 20,000: nothing is saved.
    QTest::newRow("standard deduction above the deductions")
        << withInput(8, 20000)
        << Values{147793, 61132.11, 6258.98, 0, 59494.33, -11335.18, -59873.13, 48537.95};
    // Each year saves tax on what its deductions exceed 9,000 by.
    QTest::newRow("standard deduction within the deductions")
        << withInput(8, 9000)
        << Values{147793, 61132.11, 6258.98, 4560.40, 59494.33, -6774.78, -59873.13, 53098.35};
    // A three-year loan is paid off after 36 payments: the last two years
    // cost no payments and repay no more principal.
    QTest::newRow("loan paid off before the move")
        << withInput(6, 3)
        << Values{35768, 61132.11, 6258.98, 1947.39, 14398.47, 9433.03, -59873.13, 69306.16};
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
    millennia[9] = 0;
    QTest::newRow("equity over millennia")
        << millennia << "Floating point overflow"
        << QStringList{"edtRVBHousePrice", "edtRVBRentSpent", "edtRVBInvestmentValue"};
    // Eleven-fold each year: beyond a double within 300 years.
    Values soaring = withInput(2, 300);
    soaring[10] = 999.9999;
    QTest::newRow("appreciation beyond any amount")
        << soaring << "Floating point overflow"
        << QStringList{"edtRVBHousePrice", "edtRVBRentSpent", "edtRVBInvestmentValue"};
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

void TestRentVsBuyModel::yearsEndWithThePageFigures()
{
    // Moving at the end of each year is the page's calculation for that many
    // years; the last year is the page itself.
    const std::vector<RentVsBuyYear> years = rentVsBuyYears(inputs(withInput(8, 9000)));
    QCOMPARE(years.size(), std::size_t(5));
    for (const RentVsBuyYear& y : years) {
        Values in = withInput(8, 9000);
        in[2] = y.year;
        const RentVsBuyResults r = calculateRentVsBuy(inputs(in));
        QCOMPARE(y.taxDeductions, r.taxDeductions.value_or(qQNaN()));
        QCOMPARE(y.valueOfPurchase, r.valueOfPurchase.value_or(qQNaN()));
        QCOMPARE(y.valueOfRenting, r.valueOfRenting.value_or(qQNaN()));
        QCOMPARE(y.gain, r.gain.value_or(qQNaN()));
        QCOMPARE(y.homeValue, 147793 + r.appreciation.value_or(qQNaN()));
    }
    const RentVsBuyYear& last = years.back();
    QCOMPARE(last.equity, 8379.63);
    QCOMPARE(last.interest, 48620.37);
    QCOMPARE(last.propertyTaxes, 10199.03);

    QVERIFY(rentVsBuyYears(inputs(withInput(2, 0))).empty());
}

void TestRentVsBuyModel::breakEvenYear_data()
{
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<int>("year"); // 0: never

    QTest::newRow("ahead from the first year") << kSampleInputs << 1;
    // At 1 % appreciation the selling costs outweigh the first year.
    QTest::newRow("behind in the first year") << withInput(10, 1) << 2;
    Values dearSale = withInput(10, 1);
    dearSale[12] = 30;
    dearSale[2] = 10;
    QTest::newRow("a dear sale takes eight years") << dearSale << 8;
    dearSale[2] = 7;
    QTest::newRow("never ahead by the move") << dearSale << 0;
}

void TestRentVsBuyModel::breakEvenYear()
{
    QFETCH(Values, inputs);
    QFETCH(int, year);

    const std::vector<RentVsBuyYear> years = rentVsBuyYears(::inputs(inputs));
    QCOMPARE(pellatra::breakEvenYear(years).value_or(0), year);
}

QTEST_APPLESS_MAIN(TestRentVsBuyModel)
#include "tst_rentvsbuymodel.moc"
