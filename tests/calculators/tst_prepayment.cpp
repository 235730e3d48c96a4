// SPDX-License-Identifier: GPL-3.0-or-later
// The Prepayment Calculator page: its calculation from typed inputs (the
// sample loan, and term 0, which leaves fields as they were), the reset
// that answers a failure, "Clear" with and without a schedule, which fields
// recalculate when left, and the value resets with what each keeps of the
// page's engine and prepayment. The figures of other loans are checked
// without a window in models/prepaymentmodel.

#include "calculators/Prepayment.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::figuresOf;
using pellatra::test::typeAndLeave;

namespace {

const QStringList kInputs = {"edtPPCAmountBorrowed", "edtPPCInterest",  "edtPPCTerm",
                             "edtPPCPropertyTaxes",  "edtPPCInsurance", "edtPPCPMI",
                             "edtPPCExtraAmount"};
const QStringList kResults = {"edtPPCPayment",
                              "edtPPCTotalPayment",
                              "edtPPCTotalInterest",
                              "edtPPCTotalPrincipalAndInterest",
                              "edtPPCNewPayment",
                              "edtPPCNewTotalPayment",
                              "edtPPCTotalInterestWithPrepayments",
                              "edtPPCTotalInterestAndPrincipalWithPrepayments",
                              "edtPPCNewTerm",
                              "edtPPCSavings"};
const QList<double> kSampleInputs = {100000, 8.75, 360, 1200, 580, 600, 100};
const QList<double> kSampleResults = {786.70,  985.03,    183212.97, 283212.97, 886.70,
                                      1085.03, 110882.68, 210882.68, 238,       72330.29};
// The sample loan with no prepayment: both sides alike. Its schedule ends
// with 0.97 owing, so no payment pays it off and the new term is the term.
const QList<double> kWithoutPrepayment = {786.70, 985.03,    183212.97, 283212.97, 786.70,
                                          985.03, 183212.97, 283212.97, 360,       0};

} // namespace

class TestPrepayment : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void calculation_data();
    void calculation();
    void failureResetsPage_data();
    void failureResetsPage();
    void clear_data();
    void clear();
    void exitEvents_data();
    void exitEvents();
    void resets_data();
    void resets();
    void startsWithEmptyEngineAndSamplePrepayment();

private:
    NumericEdit* field(const QString& name) const { return m_page->field(name); }

    std::unique_ptr<TfrmMain> m_frm;
    PrepaymentPage* m_page = nullptr;
};

void TestPrepayment::init()
{
    m_frm = pellatra::test::openMainWindow("PPC");
    QVERIFY(m_frm);
    m_page = m_frm->prepaymentPage();
    QVERIFY(m_page);
}

void TestPrepayment::cleanup()
{
    pellatra::test::closeMainWindow(m_frm);
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestPrepayment::calculation_data()
{
    QTest::addColumn<QList<double>>("typed");   // in the order of kInputs
    QTest::addColumn<QList<double>>("results"); // in the order of kResults

    QTest::newRow("sample loan, prepayment 100") << kSampleInputs << kSampleResults;
    // Term 0 stops after the regular payment: the other results stay.
    QList<double> inputs = kSampleInputs;
    inputs[2] = 0;
    QList<double> results = kSampleResults;
    results[0] = 0;
    results[1] = 198.33;
    QTest::newRow("term 0") << inputs << results;
}

void TestPrepayment::calculation()
{
    QFETCH(QList<double>, typed);
    QFETCH(QList<double>, results);

    m_page->resetValues(true);
    m_frm->DisallowPrinting();
    for (int k = 0; k < kInputs.size(); ++k)
        typeAndLeave(m_page, kInputs[k], QString::number(typed[k], 'g', 15));

    QCOMPARE(figuresOf(m_page, kInputs), typed);
    QCOMPARE(figuresOf(m_page, kResults), results);
    QVERIFY(m_frm->printingAllowed());
}

void TestPrepayment::failureResetsPage_data()
{
    QTest::addColumn<bool>("sample");
    QTest::newRow("sample values") << true;
    QTest::newRow("zero values") << false;
}

void TestPrepayment::failureResetsPage()
{
    QFETCH(bool, sample);
    m_frm->state().UseSampleValues = sample ? 1 : 0;
    typeAndLeave(m_page, "edtPPCAmountBorrowed", "50000");
    typeAndLeave(m_page, "edtPPCInterest", "8.75");
    typeAndLeave(m_page, "edtPPCTerm", "360");
    typeAndLeave(m_page, "edtPPCExtraAmount", "100");
    QCOMPARE(m_page->engine().NumPayments(), 360);

    // A negative term leaves the engine no payment to read.
    typeAndLeave(m_page, "edtPPCTerm", "-12");

    QList<double> expectedInputs = kSampleInputs;
    QList<double> expectedResults = kSampleResults;
    if (!sample) {
        expectedInputs.fill(0);
        expectedResults.fill(0);
    }
    QCOMPARE(figuresOf(m_page, kInputs), expectedInputs);
    QCOMPARE(figuresOf(m_page, kResults), expectedResults);
    QCOMPARE(QApplication::focusWidget(), field("edtPPCAmountBorrowed"));
}

void TestPrepayment::clear_data()
{
    QTest::addColumn<bool>("prepaid");
    QTest::addColumn<QString>("term"); // typed after the prepayment, if any
    QTest::addColumn<QList<double>>("results");

    QTest::newRow("after a prepayment") << true << QString() << kWithoutPrepayment;
    // After start the term is 0, so leaving a field builds no schedule: the
    // results with prepayment become 0, the regular figures stay.
    QTest::newRow("without a schedule")
        << false << QString() << QList<double>{0, 100, 0, 0, 0, 0, 0, 0, 0, 0};
    // Term 0 keeps the engine's schedule of the loan before; none of its
    // figures may come back as a result with prepayment.
    QTest::newRow("term 0 after a prepayment")
        << true << QStringLiteral("0")
        << QList<double>{0, 198.33, 183212.97, 283212.97, 0, 0, 0, 0, 0, 0};
}

void TestPrepayment::clear()
{
    QFETCH(bool, prepaid);
    QFETCH(QString, term);
    QFETCH(QList<double>, results);

    if (prepaid) {
        m_page->resetValues(true);
        typeAndLeave(m_page, "edtPPCExtraAmount", "100");
        QCOMPARE(figuresOf(m_page, kResults), kSampleResults);
        if (!term.isEmpty())
            typeAndLeave(m_page, "edtPPCTerm", term);
    } else {
        typeAndLeave(m_page, "edtPPCPropertyTaxes", "1200");
        QCOMPARE(m_page->engine().NumPayments(), 0);
    }

    QTest::mouseClick(m_page->findChild<QPushButton*>("btnPPCClear"), Qt::LeftButton);

    QCOMPARE(field("edtPPCExtraAmount")->value(), 0.0);
    QCOMPARE(figuresOf(m_page, kResults), results);
    QCOMPARE(QApplication::focusWidget(), field("edtPPCAmountBorrowed"));
}

void TestPrepayment::exitEvents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("recalculates");
    for (const QString& name : kInputs + kResults)
        QTest::newRow(qPrintable(name)) << name << (name != QLatin1String("edtPPCNewTerm"));
}

void TestPrepayment::exitEvents()
{
    QFETCH(QString, name);
    QFETCH(bool, recalculates);

    // Into the field first: leaving the one before it recalculates with
    // zero inputs.
    NumericEdit* f = field(name);
    f->setFocus(Qt::MouseFocusReason);
    QVERIFY(f->hasFocus());
    for (int k = 0; k < kInputs.size(); ++k)
        field(kInputs[k])->setValue(kSampleInputs[k]);
    NumericEdit* other = field(name == kInputs[0] ? kInputs[1] : kInputs[0]);
    other->setFocus(Qt::MouseFocusReason);

    QCOMPARE(figuresOf(m_page, kResults), recalculates ? kSampleResults : QList<double>(10, 0.0));
}

void TestPrepayment::resets_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("sample");
    QTest::addColumn<double>("extraAfter");
    QTest::addColumn<bool>("newEngine");
    QTest::addColumn<bool>("focusesAmount");

    QTest::newRow("this calculator, samples") << "mnuResetSamples" << true << 100.0 << true << true;
    QTest::newRow("this calculator, zeros") << "mnuResetThisZero" << false << 0.0 << true << true;
    QTest::newRow("all calculators, samples")
        << "mnuResetAllSamples" << true << 100.0 << true << true;
    // Zeroing everything keeps the page's engine, its prepayment and the
    // focus.
    QTest::newRow("all calculators, zeros")
        << "mnuResetAllZero" << false << 250.0 << false << false;
}

void TestPrepayment::resets()
{
    QFETCH(QString, command);
    QFETCH(bool, sample);
    QFETCH(double, extraAfter);
    QFETCH(bool, newEngine);
    QFETCH(bool, focusesAmount);

    typeAndLeave(m_page, "edtPPCAmountBorrowed", "50000");
    typeAndLeave(m_page, "edtPPCInterest", "6");
    typeAndLeave(m_page, "edtPPCTerm", "120");
    typeAndLeave(m_page, "edtPPCExtraAmount", "250");
    // Off the fields, so that the reset's own focus step is no field exit
    // that would build a schedule again.
    auto* clearButton = m_page->findChild<QPushButton*>("btnPPCClear");
    clearButton->setFocus(Qt::OtherFocusReason);

    m_frm->action(command)->trigger();

    QList<double> expected = (sample ? kSampleInputs : QList<double>(7, 0.0)) +
                             (sample ? kSampleResults : QList<double>(10, 0.0));
    expected[6] = extraAfter;
    QCOMPARE(figuresOf(m_page, kInputs + kResults), expected);
    QCOMPARE(m_page->engine().NumPayments(), newEngine ? 0 : 120);
    QCOMPARE(QApplication::focusWidget(),
             focusesAmount ? static_cast<QWidget*>(field("edtPPCAmountBorrowed")) : clearButton);
}

void TestPrepayment::startsWithEmptyEngineAndSamplePrepayment()
{
    // Start-up resets the page with sample values, then zeroes everything
    // but the prepayment.
    QList<double> expected(17, 0.0);
    expected[6] = 100;
    QCOMPARE(figuresOf(m_page, kInputs + kResults), expected);
    QCOMPARE(m_page->engine().NumPayments(), 0);
}

PELLATRA_GUI_TEST_MAIN(TestPrepayment)
#include "tst_prepayment.moc"
