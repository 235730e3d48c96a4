// SPDX-License-Identifier: GPL-3.0-or-later
// The closing-costs arithmetic without a window: PMI bands, the qualifying
// loan, the six lock states, prepaids, the totals of both panels, the faults
// that stop a calculation part-way and the annual percentage rate.

#include "calculators/ClosingCostsModel.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace pellatra;

namespace {

using Member = std::optional<double> ClosingCostsResults::*;

struct Result {
    const char* name = nullptr;
    Member member = nullptr;
};

#define RESULT(m)                                                                                  \
    Result                                                                                         \
    {                                                                                              \
#m, &ClosingCostsResults::m                                                                \
    }

const Result kAllResults[] = {
    RESULT(monthlyTax),
    RESULT(monthlyInsurance),
    RESULT(purchasePrice),
    RESULT(downPayment),
    RESULT(loanAmount),
    RESULT(downPaymentPercent),
    RESULT(pmi),
    RESULT(monthlyPayment),
    RESULT(pandI),
    RESULT(housingRatio),
    RESULT(debtRatio),
    RESULT(originationFee),
    RESULT(discountFee),
    RESULT(closingCosts),
    RESULT(prepaidPmi),
    RESULT(firstYearInsurance),
    RESULT(prepaidInterest),
    RESULT(renewalInsurance),
    RESULT(prepaidTaxes),
    RESULT(escrows),
    RESULT(cashRequired),
    RESULT(premium),
};

struct Expect {
    Result result;
    double value = 0;
};
using Expected = QList<Expect>;
#define EXPECT(m, v)                                                                               \
    Expect                                                                                         \
    {                                                                                              \
        RESULT(m), v                                                                               \
    }

// The results a lock state leaves alone: what the user types there, and the
// percent wherever the amounts do not set it.
using Untouched = QList<Result>;
const Untouched kQualifying{RESULT(downPaymentPercent)};
const Untouched kPriceTyped{RESULT(purchasePrice), RESULT(downPaymentPercent)};
const Untouched kDownTyped{RESULT(purchasePrice), RESULT(downPayment)};
const Untouched kLoanAndDownTyped{RESULT(downPayment), RESULT(loanAmount)};
const Untouched kLoanTyped{RESULT(loanAmount), RESULT(downPaymentPercent)};

using Change = std::function<void(ClosingCostsInputs&)>;

// The sample set with its ratios 28 and 40, the key fields as its
// calculation leaves them.
ClosingCostsInputs samples()
{
    ClosingCostsInputs in;
    in.income = 4000;
    in.debt = 450;
    in.interest = 7;
    in.term = 30;
    in.downPaymentPercent = 20;
    in.tax = 1800;
    in.insurance = 360;
    in.housingRatio = 28;
    in.debtRatio = 40;
    in.purchasePrice = 170000;
    in.downPayment = 34000;
    in.loanAmount = 136000;
    in.fees = {275, 47, 275, 525, 0, 55, 0, 125, 25, 0};
    in.counts = {15, 3, 12, 2, 2};
    return in;
}

ClosingCostLocks unlocked(bool price, bool down, bool loan)
{
    return ClosingCostLocks{!price, !down, !loan};
}

} // namespace

Q_DECLARE_METATYPE(AprFigures)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(ClosingCostFees)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Untouched)

class TestClosingCostsModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pmiBands_data();
    void pmiBands();
    void calculation_data();
    void calculation();
    void faults_data();
    void faults();
    void closingCostsTotal_data();
    void closingCostsTotal();
    void prepaidsTotal();
    void annualPercentageRate_data();
    void annualPercentageRate();
};

void TestClosingCostsModel::pmiBands_data()
{
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("loanToValue");
    QTest::addColumn<double>("rate");

    QTest::newRow("80 has none") << 30 << 80.0 << 0.0;
    QTest::newRow("80.01 starts the first band") << 30 << 80.01 << 0.0032;
    QTest::newRow("85 closes the first band") << 30 << 85.0 << 0.0032;
    QTest::newRow("90") << 30 << 90.0 << 0.0052;
    QTest::newRow("95") << 30 << 95.0 << 0.0078;
    QTest::newRow("97 still has a rate") << 30 << 97.0 << 0.0090;
    QTest::newRow("97.5 has none") << 30 << 97.5 << 0.0;
    QTest::newRow("15 years, 85") << 15 << 85.0 << 0.0019;
    QTest::newRow("15 years, 90") << 15 << 90.0 << 0.0023;
    QTest::newRow("15 years, 95") << 15 << 95.0 << 0.0056;
    QTest::newRow("15 years, 97") << 15 << 97.0 << 0.0079;
    QTest::newRow("16 years use the 30-year rates") << 16 << 97.0 << 0.0090;
    QTest::newRow("15 years, 80") << 15 << 80.0 << 0.0;
}

void TestClosingCostsModel::pmiBands()
{
    QFETCH(int, term);
    QFETCH(double, loanToValue);
    QFETCH(double, rate);
    QCOMPARE(DeterminePMIPremium(term, loanToValue, kDefaultPmiRates), rate);
}

void TestClosingCostsModel::calculation_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<Untouched>("untouched");

    // All three locked: the qualifying loan.
    QTest::newRow("sample, ratios 28 and 40: budget 1120")
        << Change{}
        << Expected{EXPECT(purchasePrice, 170000),
                    EXPECT(downPayment, 34000),
                    EXPECT(loanAmount, 136000),
                    EXPECT(monthlyTax, 150),
                    EXPECT(monthlyInsurance, 30),
                    EXPECT(pmi, 0),
                    EXPECT(pandI, 904.81),
                    EXPECT(monthlyPayment, 1084.81),
                    EXPECT(closingCosts, 1327),
                    EXPECT(prepaidInterest, 391.23),
                    EXPECT(prepaidTaxes, 450),
                    EXPECT(firstYearInsurance, 360),
                    EXPECT(renewalInsurance, 60),
                    EXPECT(prepaidPmi, 0),
                    EXPECT(escrows, 1261.23),
                    EXPECT(cashRequired, 36588.23),
                    EXPECT(housingRatio, 27),
                    EXPECT(debtRatio, 38),
                    EXPECT(premium, 0)}
        << kQualifying;
    QTest::newRow("ratios 28 and 36: the debt ratio limits") << Change{[](ClosingCostsInputs& in) {
        in.debtRatio = 36;
    }} << Expected{EXPECT(purchasePrice, 146000), EXPECT(downPayment, 29200),
                   EXPECT(loanAmount, 116800),    EXPECT(pandI, 777.07),
                   EXPECT(prepaidInterest, 336),  EXPECT(escrows, 1206),
                   EXPECT(cashRequired, 31733)} << kQualifying;
    QTest::newRow("zero rate: 360 payments of the available 940")
        << Change{[](ClosingCostsInputs& in) { in.interest = 0; }}
        << Expected{EXPECT(purchasePrice, 406000), EXPECT(downPayment, 81200),
                    EXPECT(loanAmount, 324800), EXPECT(pandI, 902.22), EXPECT(prepaidInterest, 0)}
        << kQualifying;
    // 10 % down: the first loan 141289.11 carries PMI of 0.0052 a year, which
    // leaves 878.77 a month, a loan of 132086.49 and a price of 145295.14.
    QTest::newRow("pmi fitted once, price rounded to thousands")
        << Change{[](ClosingCostsInputs& in) { in.downPaymentPercent = 10; }}
        << Expected{EXPECT(purchasePrice, 145000), EXPECT(downPayment, 14500),
                    EXPECT(loanAmount, 130500), EXPECT(pmi, 56.55), EXPECT(premium, 0.0052)}
        << kQualifying;
    QTest::newRow("15 years at 10 % down: the 15-year rate") << Change{[](ClosingCostsInputs& in) {
        in.downPaymentPercent = 10;
        in.term = 15;
    }} << Expected{EXPECT(premium, 0.0023)} << kQualifying;
    QTest::newRow("no down payment: the price is the loan")
        << Change{[](ClosingCostsInputs& in) {
               in.downPaymentPercent = 0;
               in.term = 15;
           }}
        << Expected{EXPECT(purchasePrice, 105000), EXPECT(loanAmount, 105000),
                    EXPECT(downPayment, 0), EXPECT(premium, 0)}
        << kQualifying;
    QTest::newRow("budget below the housing costs: no loan")
        << Change{[](ClosingCostsInputs& in) { in.income = 500; }}
        << Expected{EXPECT(purchasePrice, 0), EXPECT(loanAmount, 0), EXPECT(pandI, 0),
                    EXPECT(cashRequired, 1327 + 870)}
        << kQualifying;
    QTest::newRow("no income: ratios 0")
        << Change{[](ClosingCostsInputs& in) { in.income = 0; }}
        << Expected{EXPECT(housingRatio, 0), EXPECT(debtRatio, 0)} << kQualifying;
    QTest::newRow("points charged on the loan")
        << Change{[](ClosingCostsInputs& in) {
               in.originationPoints = 1;
               in.discountPoints = 2;
           }}
        << Expected{EXPECT(originationFee, 1360), EXPECT(discountFee, 2720),
                    EXPECT(closingCosts, 1327 + 4080)}
        << kQualifying;
    QTest::newRow("seller-paid costs lower the cash, not the closing costs")
        << Change{[](ClosingCostsInputs& in) { in.fees[fee::SellerPaid] = 500; }}
        << Expected{EXPECT(closingCosts, 1327), EXPECT(cashRequired, 36088.23)} << kQualifying;
    QTest::newRow("no taxes or insurance to reserve for")
        << Change{[](ClosingCostsInputs& in) {
               in.tax = -12;
               in.insurance = 0;
           }}
        << Expected{EXPECT(monthlyTax, -1), EXPECT(prepaidTaxes, 0), EXPECT(firstYearInsurance, 0),
                    EXPECT(renewalInsurance, 0)}
        << kQualifying;

    // Price typed: U, L, L.
    QTest::newRow("U,L,L: price 200000 at 10 % down") << Change{[](ClosingCostsInputs& in) {
        in.locks = unlocked(true, false, false);
        in.purchasePrice = 200000;
        in.downPaymentPercent = 10;
    }} << Expected{EXPECT(downPayment, 20000), EXPECT(loanAmount, 180000), EXPECT(pmi, 78),
                   EXPECT(closingCosts, 1405), EXPECT(prepaidPmi, 156),    EXPECT(premium, 0.0052),
                   EXPECT(pandI, 1197.54)} << kPriceTyped;
    QTest::newRow("U,U,L: price and down payment typed")
        << Change{[](ClosingCostsInputs& in) {
               in.locks = unlocked(true, true, false);
               in.purchasePrice = 200000;
               in.downPayment = 30000;
           }}
        << Expected{EXPECT(loanAmount, 170000), EXPECT(downPaymentPercent, 15),
                    EXPECT(premium, 0.0032), EXPECT(pmi, 45.33)}
        << kDownTyped;
    QTest::newRow("U,U,L: price 0 gives percent 0") << Change{[](ClosingCostsInputs& in) {
        in.locks = unlocked(true, true, false);
        in.purchasePrice = 0;
        in.downPayment = 0;
    }} << Expected{EXPECT(loanAmount, 0), EXPECT(downPaymentPercent, 0)}
                                                    << kDownTyped;
    // 19.99999 % shows as 20, but the loan is still over 80 % of the price.
    QTest::newRow("U,U,L: the premium follows the unrounded percent")
        << Change{[](ClosingCostsInputs& in) {
               in.locks = unlocked(true, true, false);
               in.purchasePrice = 100000;
               in.downPayment = 19999.99;
           }}
        << Expected{EXPECT(downPaymentPercent, 20), EXPECT(premium, 0.0032), EXPECT(pmi, 21.33)}
        << kDownTyped;
    QTest::newRow("L,U,L: a new down payment keeps the price")
        << Change{[](ClosingCostsInputs& in) {
               in.locks = unlocked(false, true, false);
               in.downPayment = 50000;
           }}
        << Expected{EXPECT(loanAmount, 120000), EXPECT(downPaymentPercent, 29.4118),
                    EXPECT(premium, 0), EXPECT(prepaidInterest, 345.21),
                    EXPECT(cashRequired, 50000 + 1327 + 1215.21)}
        << kDownTyped;
    QTest::newRow("L,U,U: loan and down payment typed") << Change{[](ClosingCostsInputs& in) {
        in.locks = unlocked(false, true, true);
        in.loanAmount = 150000;
        in.downPayment = 50000;
    }} << Expected{EXPECT(purchasePrice, 200000), EXPECT(downPaymentPercent, 25)}
                                                        << kLoanAndDownTyped;
    QTest::newRow("L,L,U: price from the loan and the percent")
        << Change{[](ClosingCostsInputs& in) {
               in.locks = unlocked(false, false, true);
               in.loanAmount = 160000;
               in.downPaymentPercent = 20;
           }}
        << Expected{EXPECT(purchasePrice, 200000), EXPECT(downPayment, 40000)} << kLoanTyped;
    QTest::newRow("L,L,U: no down payment, the price is the loan")
        << Change{[](ClosingCostsInputs& in) {
               in.locks = unlocked(false, false, true);
               in.loanAmount = 160000;
               in.downPaymentPercent = 0;
           }}
        << Expected{EXPECT(purchasePrice, 160000), EXPECT(downPayment, 0), EXPECT(premium, 0)}
        << kLoanTyped;
}

void TestClosingCostsModel::calculation()
{
    QFETCH(Change, change);
    QFETCH(Expected, expected);
    QFETCH(Untouched, untouched);
    ClosingCostsInputs in = samples();
    if (change)
        change(in);
    const ClosingCostsResults r = calcClosingCosts(in, kDefaultPmiRates);
    QCOMPARE(r.fault, QString());

    for (const Result& each : kAllResults) {
        const bool left = std::any_of(untouched.cbegin(), untouched.cend(),
                                      [&](const Result& u) { return u.member == each.member; });
        QVERIFY2((r.*each.member).has_value() != left,
                 qPrintable(QLatin1String(each.name) +
                            QLatin1String(left ? " written" : " not written")));
    }
    // Exactly: every result is rounded as its field shows it.
    for (const Expect& e : expected) {
        const std::optional<double>& v = r.*e.result.member;
        QVERIFY2(v.has_value(), e.result.name);
        QVERIFY2(*v == e.value, qPrintable(QStringLiteral("%1 is %2, expected %3")
                                               .arg(QLatin1String(e.result.name))
                                               .arg(*v, 0, 'f', 6)
                                               .arg(e.value, 0, 'f', 6)));
    }
}

void TestClosingCostsModel::faults_data()
{
    QTest::addColumn<double>("loan");
    QTest::addColumn<QString>("fault");

    QTest::newRow("full down payment: the price divides by zero")
        << 100000.0 << QStringLiteral("Floating point overflow");
    QTest::newRow("full down payment and no loan: zero by zero")
        << 0.0 << QStringLiteral("Invalid floating point operation");
}

void TestClosingCostsModel::faults()
{
    QFETCH(double, loan);
    QFETCH(QString, fault);
    ClosingCostsInputs in = samples();
    in.locks = unlocked(false, false, true);
    in.loanAmount = loan;
    in.downPaymentPercent = 100;
    in.tax = 2400;
    const ClosingCostsResults r = calcClosingCosts(in, kDefaultPmiRates);
    QCOMPARE(r.fault, fault);
    // What comes before the price stands; the price and all after it do not.
    QCOMPARE(r.monthlyTax.value_or(-1), 200.0);
    QCOMPARE(r.monthlyInsurance.value_or(-1), 30.0);
    for (const Result& each : kAllResults)
        if (each.member != &ClosingCostsResults::monthlyTax &&
            each.member != &ClosingCostsResults::monthlyInsurance)
            QVERIFY2(!(r.*each.member).has_value(), each.name);
}

void TestClosingCostsModel::closingCostsTotal_data()
{
    QTest::addColumn<ClosingCostFees>("fees");
    QTest::addColumn<double>("total");

    // 300 + 42 + 85 + 0 + 200 + 100 + 75 + 50 + 300, without the seller's share.
    QTest::newRow("preferred fees, seller paying 250")
        << ClosingCostFees{300, 42, 85, 0, 200, 100, 75, 50, 300, 250} << 1152.0 + 10 + 20 + 78;
    QTest::newRow("no fees") << ClosingCostFees{} << 10.0 + 20 + 78;
}

void TestClosingCostsModel::closingCostsTotal()
{
    QFETCH(ClosingCostFees, fees);
    QFETCH(double, total);
    QCOMPARE(pellatra::closingCostsTotal({10, 20, fees, 78}), total);
}

void TestClosingCostsModel::prepaidsTotal()
{
    // 260.82 + 0 + 11 * 30 + 1 * 30 + 4 * 150
    QCOMPARE(pellatra::prepaidsTotal({260.82, 0, 330, 30, 600}), 1220.82);
}

namespace {

// A 30-year loan with no PMI and no prepaid finance charges.
AprFigures loanOf(double loan, double pandI)
{
    AprFigures f;
    f.term = 30;
    f.loan = loan;
    f.pandI = pandI;
    return f;
}

} // namespace

void TestClosingCostsModel::annualPercentageRate_data()
{
    QTest::addColumn<AprFigures>("figures");
    QTest::addColumn<QString>("shown"); // with United States settings

    const AprFigures note = loanOf(100000, 786.70); // 8.75 %
    QTest::newRow("no prepaid finance charges: the note rate") << note << QStringLiteral("8.750%");
    auto withCharges = [&](auto set) {
        AprFigures f = note;
        set(f);
        return f;
    };
    QTest::newRow("2,000 of origination fee")
        << withCharges([](AprFigures& f) { f.originationFee = 2000; }) << QStringLiteral("8.974%");
    // Each of the prepaid finance charges counts, and the same 2,000 spread
    // over them gives the same rate.
    QTest::newRow("2,000 over all five charges") << withCharges([](AprFigures& f) {
        f.originationFee = 500;
        f.discountFee = 500;
        f.taxServiceFee = 400;
        f.prepaidInterest = 350;
        f.closingPmi = 250;
    }) << QStringLiteral("8.974%");

    AprFigures samples = loanOf(136000, 904.81); // 7 %
    samples.taxServiceFee = 275;
    samples.prepaidInterest = 391.23;
    QTest::newRow("the page's sample figures") << samples << QStringLiteral("7.049%");

    // PMI is paid every month as well as at closing: 10 % down on 180,000 at
    // 7 % (1,197.54 and PMI of 78.00) charges 78.00 at closing.
    AprFigures pmi = loanOf(180000, 1197.54);
    pmi.monthlyPmi = 78;
    QTest::newRow("monthly PMI raises the rate") << pmi << QStringLiteral("7.637%");
    pmi.closingPmi = 78;
    QTest::newRow("and the PMI at closing counts") << pmi << QStringLiteral("7.642%");

    // 100,000 / 360 is 277.78 to the cent: the cent's fraction is too little
    // interest to show.
    QTest::newRow("zero rate") << loanOf(100000, 277.78) << QStringLiteral("0.000%");
    // 100,001 / 360 rounds down to the same 277.78, a hair of negative
    // interest that shows without a minus sign.
    QTest::newRow("zero rate, payment rounded down")
        << loanOf(100001, 277.78) << QStringLiteral("0.000%");
    AprFigures zeroRate = loanOf(100000, 277.78);
    zeroRate.originationFee = 2000;
    QTest::newRow("zero rate with charges") << zeroRate << QStringLiteral("0.135%");

    QTest::newRow("charges larger than the loan: none")
        << withCharges([](AprFigures& f) { f.originationFee = 100000.01; }) << QString();
    QTest::newRow("charges equal to the loan: none") << withCharges([](AprFigures& f) {
        f.originationFee = 99000;
        f.prepaidInterest = 1000;
    }) << QString();
    QTest::newRow("no loan: none") << loanOf(0, 0) << QString();
    QTest::newRow("no term: none") << withCharges([](AprFigures& f) { f.term = 0; }) << QString();
    QTest::newRow("no payment: none") << loanOf(100000, 0) << QString();
}

void TestClosingCostsModel::annualPercentageRate()
{
    QFETCH(AprFigures, figures);
    QFETCH(QString, shown);
    const std::optional<double> apr = pellatra::annualPercentageRate(figures);
    QCOMPARE(apr.has_value(), !shown.isEmpty());
    // No negative zero for whatever else formats the rate.
    if (apr && *apr == 0)
        QVERIFY(!std::signbit(*apr));
    QCOMPARE(aprText(apr, QLocale(QLocale::English, QLocale::UnitedStates)), shown);
}

QTEST_APPLESS_MAIN(TestClosingCostsModel)
#include "tst_closingcostsmodel.moc"
