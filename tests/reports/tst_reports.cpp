// SPDX-License-Identifier: GPL-3.0-or-later
// The seven reports as the print command builds them from the pages: which
// report each page previews, the texts each layout shows for the sample and
// zero figures, the schedule over many pages, and one PDF per report.

#include "calculators/Amortization.h"
#include "calculators/CalcPage.h"
#include "calculators/RentVsBuy.h"
#include "reports/Print.h"
#include "reports/Qrgrid.h"
#include "reports/ReportParts.h"
#include "shell/Main.h"
#include "tests/reports/PdfText.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"
#include "widgets/StringGrid.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace pellatra;
using namespace pellatra::report;

class TestReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void dispatch_data();
    void dispatch();
    void sampleTexts_data();
    void sampleTexts();
    void prepaymentZeroFigures();
    void closingCostSums();
    void feeCaptions_data();
    void feeCaptions();
    void refinanceSentenceAndNegativeSavings();
    void paymentChartHeaderAndTable();
    void scheduleOverManyPages();
    void scheduleWithoutLines();
    void datedScheduleByYear();
    void largeAmountsKeepTenDigits();
    void rentVsBuyYearByYear_data();
    void rentVsBuyYearByYear();
    void pdfOfEveryReport_data();
    void pdfOfEveryReport();
    // For people rather than for CI: scripts/render-reports.sh runs it.
    void renderSamplesForReview();

private:
    // Shows a page with its sample values and prints it; returns the jobs
    // the preview was asked to show.
    QList<PreviewJob> printPage(const QString& pageId, bool sample = true);
    NumericEdit* field(const QString& name) const { return m_frm->findChild<NumericEdit*>(name); }
    void calculateSchedule();

    std::unique_ptr<TfrmMain> m_frm;
    QList<PreviewJob> m_jobs;
};

void TestReports::init()
{
    m_frm = pellatra::test::openMainWindow();
    QVERIFY(m_frm);
    pellatra::test::catchPreviews(*m_frm, m_jobs);
}

void TestReports::cleanup()
{
    pellatra::test::closeMainWindow(m_frm);
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestReports::calculateSchedule()
{
    pellatra::test::clickButton(m_frm->page(QStringLiteral("Amort")), "btnCalculate");
}

QList<PreviewJob> TestReports::printPage(const QString& pageId, bool sample)
{
    m_frm->gotoPage(pageId);
    if (CalcPage* p = m_frm->page(pageId))
        p->resetValues(sample);
    if (pageId == QLatin1String("Amort"))
        calculateSchedule();
    m_jobs.clear();
    m_frm->Print();
    return m_jobs;
}

void TestReports::dispatch_data()
{
    QTest::addColumn<QString>("pageId");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("jobTitle");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("kind");

    QTest::newRow("ECC") << "ECC"
                         << "Estimated Closing Costs"
                         << "Preview of Estimated Closing Costs"
                         << "of Estimated Closing Costs"
                         << "" << 0;
    QTest::newRow("LS") << "LS"
                        << "Payment Chart"
                        << "Preparing Loan Spread Calculations"
                        << "of Results"
                        << "" << 0;
    QTest::newRow("Amort") << "Amort"
                           << "Amortization Schedule"
                           << "Preparing Amortization Schedule"
                           << "of Amortization Schedule"
                           << "" << 0;
    QTest::newRow("RVB") << "RVB"
                         << "Rent vs. Buy Worksheet"
                         << "Preview of Rent vs. Buy Worksheet"
                         << "of Rent Vs. Buy Worksheet"
                         << "" << 0;
    QTest::newRow("PPC") << "PPC"
                         << "Prepayment Results"
                         << "Preparing Mortgage Prepayment Results"
                         << ""
                         << "" << 0;
    QTest::newRow("HSP") << "HSP"
                         << "Home Seller's Proceeds"
                         << "Preparing Home Seller Proceeds"
                         << "of Home Sellers Proceeds"
                         << "" << 0;
    QTest::newRow("MQ") << "MQ"
                        << "Calculations"
                        << ""
                        << "of Calculations"
                        << "BandMQ" << 2;
    QTest::newRow("BW") << "BW"
                        << "Calculations"
                        << ""
                        << "of Calculations"
                        << "BandBW" << 3;
    QTest::newRow("RC") << "RC"
                        << "Calculations"
                        << ""
                        << "of Calculations"
                        << "BandRefi" << 4;
}

void TestReports::dispatch()
{
    QFETCH(QString, pageId);
    QFETCH(QString, caption);
    QFETCH(QString, progress);
    QFETCH(QString, jobTitle);
    QFETCH(QString, band);
    QFETCH(int, kind);

    const QList<PreviewJob> jobs = printPage(pageId);
    // Exactly one report per command: the loan calculations report shows
    // for its three pages only.
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].caption, caption);
    QCOMPARE(jobs[0].jobTitle, jobTitle);
    QCOMPARE(PrintCenter::of(*m_frm).lastProgressCaption(), progress);
    QCOMPARE(m_frm->state().CalcReportKind, kind);
    const PreparedPage& first = jobs[0].pages.first();
    for (const char* b : {"BandMQ", "BandBW", "BandRefi"})
        QCOMPARE(first.bandCount(QLatin1String(b)), band == QLatin1String(b) ? 1 : 0);
    // Only the schedule numbers its pages.
    bool numbered = false;
    for (const QString& t : first.texts())
        numbered = numbered || t == QLatin1String("Page 1");
    QCOMPARE(numbered, pageId == QLatin1String("Amort"));
    QCOMPARE(first.item(QStringLiteral("lblApplicationTitle"))->text, QStringLiteral("Pellatra"));
}

void TestReports::sampleTexts_data()
{
    QTest::addColumn<QString>("pageId");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    const auto row = [](const char* page, const char* label, const char* text) {
        QTest::addRow("%s %s", page, label) << page << label << QString::fromUtf8(text);
    };
    row("MQ", "lblTitle", "Mortgage Qualifier");
    row("MQ", "lblir1", "7.5%");
    row("MQ", "lblir2", "7.25%");
    row("MQ", "lblir3", "7%");
    row("MQ", "lblterm1", "30");
    row("MQ", "lblterm2", "20");
    row("MQ", "lblterm3", "15");
    row("MQ", "lblMQLoan1", "$135,866.75");
    row("MQ", "lblHousingRatio", "28");
    row("MQ", "lblDebtRatio", "36");

    row("BW", "lblTitle", "Biweekly Mortgage Payments");
    row("BW", "lblIR", "8.75");
    row("BW", "lblNP", "360");
    row("BW", "lblMonths", "94.19");
    row("BW", "lblYears", "7.85");

    row("RC", "lblTitle", "Refinancing");

    row("PPC", "qrlblPrepayDetails", "$100.00, applied to all payments,");
    row("PPC", "qrlblInterestRate", "8.750%");
    row("PPC", "qrlblNewTerm", "238");
    row("PPC", "qrlblSavings", "$72,330.29");

    row("ECC", "lblPQDownPaymentPercent", "20%");
    row("ECC", "lblPQDownPayment", "$34,000.00");
    row("ECC", "lblPQLoanAmount", "$136,000.00");
    row("ECC", "lblPQInterest", "7%");
    row("ECC", "lblPQTerm", "30");
    row("ECC", "lblPQHousingRatio", "27%");
    row("ECC", "lblPQDebtRatio", "38%");
    row("ECC", "lblPQClosingCosts", "$1,327.00");

    const char* const rvb[][2] = {
        {"lblRVBMonthlyRent", "$950.00"},
        {"lblRVBRentIncrease", "3.5%"},
        {"lblRVBTerm", "5"},
        {"lblRVBRentSpent", "$61,132.11"},
        {"lblRVBDownpayment", "$5,000.00"},
        {"lblRVBEstimatedReturn", "4.5%"},
        {"lblRVBInvestmentValue", "$6,258.98"},
        {"lblRVBInterestRate", "7%"},
        {"lblRVBLoanTerm", "30"},
        {"lblRVBHousePrice", "$147,793.00"},
        {"lblRVBIncomeTax", "33%"},
        {"lblRVBStandardDeduction", "$0.00"},
        {"lblRVBPropertyTax", "1.2%"},
        {"lblRVBTaxDeductions", "$19,410.40"},
        {"lblRVBPropertyAppreciation", "7%"},
        {"lblRVBAppreciation", "$59,494.33"},
        {"lblRVBAnnualMaintenance", "$500.00"},
        {"lblRVBSellingCostPercent", "7%"},
        {"lblRVBValueOfPurchase", "$8,075.22"},
        {"lblRVBValueOfRenting", "($59,873.13)"},
        {"lblRVBGain", "$67,948.35"},
    };
    for (const auto& r : rvb)
        row("RVB", r[0], r[1]);

    const char* const hsp[][2] = {
        {"qrlblHouseSalesPrice", "$100,000.00"}, {"qrlblFirstLoanBalance", "$0.00"},
        {"qrlblSecondLoanBalance", "$0.00"},     {"qrlblOtherLoans", "$0.00"},
        {"qrlblEstimatedClosingMonth", "July"},  {"qrlblAnnualPropertyTaxes", "$580.00"},
        {"qrlblPropertyTaxesPaid", "$338.33"},   {"qrlblTransferTaxes", "2%"},
        {"qrlblTransferTaxesPaid", "$2,000.00"}, {"qrlblPrepaymentPenalty", "$0.00"},
        {"qrlblSalesCommission", "$5,000.00"},   {"qrlblOtherSalesCommission", "$0.00"},
        {"qrlblOtherFees", "$750.00"},           {"qrlblCosts", "$8,088.33"},
        {"qrlblNetGain", "$91,911.67"},
    };
    for (const auto& r : hsp)
        row("HSP", r[0], r[1]);
}

void TestReports::sampleTexts()
{
    QFETCH(QString, pageId);
    QFETCH(QString, label);
    QFETCH(QString, text);

    const QList<PreviewJob> jobs = printPage(pageId);
    QCOMPARE(jobs.size(), 1);
    const PreparedItem* item = jobs[0].pages.first().item(label);
    QVERIFY2(item, qPrintable(label));
    QCOMPARE(item->text, text);
}

void TestReports::prepaymentZeroFigures()
{
    const QList<PreviewJob> jobs = printPage(QStringLiteral("PPC"), false);
    QCOMPARE(jobs.size(), 1);
    const PreparedPage& page = jobs[0].pages.first();
    QCOMPARE(page.item(QStringLiteral("qrlblInterestRate"))->text, QStringLiteral("0.000%"));
    QCOMPARE(page.item(QStringLiteral("qrlblTermInMonths"))->text, QStringLiteral("0"));
    QCOMPARE(page.item(QStringLiteral("qrlblNewTerm"))->text, QStringLiteral("0"));
    for (const char* money : {"qrlblAmountBorrowed", "qrlblMonthlyPayment", "qrlblNewPayment",
                              "qrlblSavings", "qrlblNewInterestAndPrincipal"})
        QCOMPARE(page.item(QLatin1String(money))->text, QStringLiteral("$0.00"));
    QCOMPARE(page.item(QStringLiteral("qrlblPrepayDetails"))->text,
             QStringLiteral("$0.00, applied to all payments,"));
}

void TestReports::closingCostSums()
{
    m_frm->gotoPage(QStringLiteral("ECC"));
    m_frm->page(QStringLiteral("ECC"))->resetValues(true);
    // Seller-paid costs above the funds to close leave the buyer a credit.
    field(QStringLiteral("edtSellerPaid"))->setValue(1000000);
    m_jobs.clear();
    m_frm->Print();
    QCOMPARE(m_jobs.size(), 1);
    const PreparedPage& page = m_jobs[0].pages.first();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const double dp = field(QStringLiteral("edtEccCDownPayment"))->value();
    const double cc = field(QStringLiteral("edtEccCClosingCosts"))->value();
    const double ee = field(QStringLiteral("edtEccCEscrows"))->value();
    const double monthly = field(QStringLiteral("edtEccCMonthlyPayment"))->value();
    const double debt = field(QStringLiteral("edtECCDebt"))->value();
    QCOMPARE(page.item(QStringLiteral("lblPQTotalDebt"))->text,
             us.toCurrencyString(monthly + debt));
    QCOMPARE(page.item(QStringLiteral("lblTotalFundsToClose"))->text,
             us.toCurrencyString(dp + cc + ee));
    const QString buyer = page.item(QStringLiteral("lblBuyerPaidTotal"))->text;
    QCOMPARE(buyer, us.toCurrencyString(dp + cc + ee - 1000000));
    QVERIFY2(buyer.startsWith(QLatin1Char('(')), qPrintable(buyer));
    QCOMPARE(page.named(QStringLiteral("memNote")).size(), 19);
    QCOMPARE(page.named(QStringLiteral("memNote")).at(18)->text,
             QStringLiteral("Booklet which you must receive at closing."));
}

void TestReports::feeCaptions_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("origination");
    QTest::addColumn<QString>("discount");

    QTest::newRow("one and a half") << 1.5 << "Origination Fee  1.5%"
                                    << "Discount Points  1.5%";
    QTest::newRow("none") << 0.0 << "Origination Fee  0%"
                          << "Discount Points  0%";
    QTest::newRow("three digits kept") << 1.1256 << "Origination Fee  1.13%"
                                       << "Discount Points  1.13%";
}

void TestReports::feeCaptions()
{
    QFETCH(double, points);
    QFETCH(QString, origination);
    QFETCH(QString, discount);

    m_frm->gotoPage(QStringLiteral("ECC"));
    m_frm->page(QStringLiteral("ECC"))->resetValues(true);
    field(QStringLiteral("edtEccOriginationPoints"))->setValue(points);
    field(QStringLiteral("edtEccDiscountPoints"))->setValue(points);
    m_jobs.clear();
    m_frm->Print();
    QCOMPARE(m_jobs.size(), 1);
    const PreparedPage& page = m_jobs[0].pages.first();
    QCOMPARE(page.item(QStringLiteral("lblPQOFee"))->text, origination);
    QCOMPARE(page.item(QStringLiteral("lblPQPoints"))->text, discount);
}

void TestReports::refinanceSentenceAndNegativeSavings()
{
    m_frm->gotoPage(QStringLiteral("RC"));
    m_frm->page(QStringLiteral("RC"))->resetValues(true);
    NumericEdit* months = field(QStringLiteral("edtMonthsUntilSell"));
    months->setFocus();
    months->setValue(240);
    QTest::keyClick(months, Qt::Key_Tab);
    // A saving that turned into a cost.
    field(QStringLiteral("edtTotalSaved"))->setValue(-1234.5);
    m_jobs.clear();
    m_frm->Print();
    QCOMPARE(m_jobs.size(), 1);
    const PreparedPage& page = m_jobs[0].pages.first();
    QCOMPARE(page.item(QStringLiteral("qrlblWhenYouSell"))->text,
             QStringLiteral("If you sell in 240 months, your new loan will save you money as "
                            "indicated below."));
    QCOMPARE(page.item(QStringLiteral("qrEdtMonthsUntilSell"))->text, QStringLiteral("240"));
    QCOMPARE(page.item(QStringLiteral("qrEdtTotalSaved"))->text, QStringLiteral("($1,234.50)"));
    // The sample's new payment is higher, so the refinance never pays for itself.
    QCOMPARE(page.item(QStringLiteral("qrEdtBreakEven"))->text, QStringLiteral("never"));
}

void TestReports::paymentChartHeaderAndTable()
{
    const QList<PreviewJob> jobs = printPage(QStringLiteral("LS"));
    QCOMPARE(jobs.size(), 1);
    const PreparedPage& page = jobs[0].pages.first();
    const auto text = [&page](const char* name) { return page.item(QLatin1String(name))->text; };
    QCOMPARE(text("lblTitle"), QStringLiteral("Chart of Monthly Payments"));
    QCOMPARE(text("lblX"), QStringLiteral("Loan Amounts incremented by $1000"));
    QCOMPARE(text("lblY"), QStringLiteral("Interest Rates incremented by 1/2%"));
    QCOMPARE(text("lblOne"), QStringLiteral("$100,000.00"));
    QCOMPARE(text("lblTwo"), QStringLiteral("8.75%"));
    QCOMPARE(text("lblThree"), QStringLiteral("360 months"));
    const QList<const PreparedItem*> corner = page.named(QStringLiteral("lblColumn1"));
    QCOMPARE(corner.size(), 12);
    QCOMPARE(corner.first()->text, QStringLiteral(" Loan / Rate"));
    // Eight silver boxes to a line.
    int boxes = 0;
    for (const PreparedItem& i : page.items)
        boxes += (i.kind == Element::Kind::Box && i.name.isEmpty()) ? 1 : 0;
    QCOMPARE(boxes, 12 * 8);
}

void TestReports::scheduleOverManyPages()
{
    const QList<PreviewJob> jobs = printPage(QStringLiteral("Amort"));
    QCOMPARE(jobs.size(), 1);
    const QList<PreparedPage>& pages = jobs[0].pages;
    QCOMPARE(pages.size(), 7);
    int lines = 0;
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(pages[p].bandCount(QStringLiteral("PageHeader")), 1);
        QCOMPARE(pages[p].item(QStringLiteral("lblMortgageAmt"))->text,
                 field(QStringLiteral("edtMortAmt"))->text());
        QCOMPARE(pages[p].item(QStringLiteral("lblNumPmts"))->text,
                 field(QStringLiteral("edtNumPmts"))->text());
        QVERIFY(pages[p].texts().contains(QStringLiteral("Page %1").arg(p + 1)));
        lines += pages[p].named(QStringLiteral("LblBalance")).size();
    }
    // The 360 rows, then the totals and the note under them.
    QCOMPARE(lines, 362);
    // Counted from the end: the last row, the totals row, the note.
    const auto fromEnd = [](const PreparedPage& page, const char* name, int k) {
        const QList<const PreparedItem*> items = page.named(QLatin1String(name));
        return items.at(items.size() - 1 - k)->text;
    };
    QCOMPARE(fromEnd(pages.last(), "LblBalance", 2), QStringLiteral("$0.97"));
    QCOMPARE(fromEnd(pages.last(), "LblPaymentNumber", 1), QStringLiteral("Total"));
    QCOMPARE(fromEnd(pages.last(), "LblInterest", 1), QStringLiteral("$183,212.97"));
    QCOMPARE(pages.last().named(QStringLiteral("LblNote")).last()->text,
             QStringLiteral("Balance after the last payment: $0.97"));
    // The grid's texts go over unchanged, leading blanks included.
    StringGrid* grid = m_frm->amortizationPage()->grid();
    QCOMPARE(pages.first().named(QStringLiteral("LblPaymentNumber")).first()->text,
             grid->cell(0, 1));

    // Figures edited after the calculation show in the header only.
    field(QStringLiteral("edtMortAmt"))->setValue(5000);
    m_jobs.clear();
    m_frm->Print();
    QCOMPARE(m_jobs[0].pages.first().item(QStringLiteral("lblMortgageAmt"))->text,
             field(QStringLiteral("edtMortAmt"))->text());
    QCOMPARE(fromEnd(m_jobs[0].pages.last(), "LblBalance", 2), QStringLiteral("$0.97"));
}

void TestReports::scheduleWithoutLines()
{
    TQRAmortization r;
    r.gridRowCount = [] { return 1; };
    r.gridCell = [](int, int) { return QStringLiteral("caption"); };
    const QList<PreparedPage> pages =
        r.prepare({}, QDateTime::currentDateTime(), QLocale(QLocale::English));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].bandCount(QStringLiteral("Title")), 1);
    QCOMPARE(pages[0].bandCount(QStringLiteral("PageHeader")), 1);
    QCOMPARE(pages[0].bandCount(QStringLiteral("Detail")), 0);
    QCOMPARE(pages[0].bandCount(QStringLiteral("PageFooter")), 1);
}

// The page's view goes to paper: calendar years with the date of each
// year's last payment, the payoff date and the balance line under the totals.
void TestReports::datedScheduleByYear()
{
    m_frm->gotoPage(QStringLiteral("Amort"));
    AmortizationPage* page = m_frm->amortizationPage();
    page->resetValues(true);
    field(QStringLiteral("edtMortAmt"))->setValue(250000);
    field(QStringLiteral("edtIRate"))->setValue(6.5);
    page->setFirstPaymentDate(QDate(2027, 11, 1));
    page->setShowsYears(true);
    calculateSchedule();
    m_jobs.clear();
    m_frm->Print();
    QCOMPARE(m_jobs.size(), 1);
    const QList<PreparedPage>& pages = m_jobs[0].pages;
    const QString format = AmortizationPage::dateFormat(m_frm->locale());
    const auto date = [&](int y, int m) {
        return m_frm->locale().toString(QDate(y, m, 1), format);
    };

    QCOMPARE(pages.first().item(QStringLiteral("LblFirstCaption"))->text,
             QStringLiteral("Year     Date"));
    QCOMPARE(pages.first().item(QStringLiteral("lblIRate"))->text, QStringLiteral("6.5000%"));
    QStringList numbers;
    QStringList notes;
    for (const PreparedPage& p : pages) {
        for (const PreparedItem* i : p.named(QStringLiteral("LblPaymentNumber")))
            numbers << i->text;
        for (const PreparedItem* i : p.named(QStringLiteral("LblNote")))
            notes << i->text;
    }
    // 31 calendar years, each with its last payment's date beside it, the
    // totals row and the two notes' lines.
    QCOMPARE(numbers.size(), 31 + 1 + 2);
    QCOMPARE(numbers[0], QStringLiteral("2027"));
    QCOMPARE(notes[0], date(2027, 12));
    QCOMPARE(numbers[30], QStringLiteral("2057"));
    QCOMPARE(notes[30], date(2057, 10));
    QCOMPARE(numbers[31], QStringLiteral("Total"));
    QCOMPARE(notes.mid(31),
             (QStringList{QString(), QStringLiteral("Balance after the last payment: $0.38"),
                          QStringLiteral("Payoff date: ") + date(2057, 10)}));
    // The number keeps clear of the date.
    const QRectF number = pages.first().named(QStringLiteral("LblPaymentNumber")).first()->rect;
    const QRectF dated = pages.first().named(QStringLiteral("LblNote")).first()->rect;
    QVERIFY(number.right() < dated.left());

    // Undated again, the next report has the number where it was.
    page->setFirstPaymentDate(QDate());
    calculateSchedule();
    m_jobs.clear();
    m_frm->Print();
    QCOMPARE(
        m_jobs[0].pages.first().named(QStringLiteral("LblPaymentNumber")).first()->rect.right(),
        127.0);
}

void TestReports::largeAmountsKeepTenDigits()
{
    m_frm->gotoPage(QStringLiteral("HSP"));
    m_frm->page(QStringLiteral("HSP"))->resetValues(true);
    field(QStringLiteral("edtHSPHouseSalesPrice"))->setValue(123456789.87);
    field(QStringLiteral("edtHSPOtherFees"))->setValue(1234567890.12);
    m_jobs.clear();
    m_frm->Print();
    const PreparedPage& page = m_jobs[0].pages.first();
    QCOMPARE(page.item(QStringLiteral("qrlblHouseSalesPrice"))->text,
             QStringLiteral("$123,456,789.90"));
    QCOMPARE(page.item(QStringLiteral("qrlblOtherFees"))->text,
             QStringLiteral("$1,234,567,890.00"));
}

void TestReports::rentVsBuyYearByYear_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("appreciation");
    QTest::addColumn<double>("sellingCosts");
    QTest::addColumn<int>("pages");         // 0: as many as the paper takes
    QTest::addColumn<QString>("breakEven"); // empty: no table
    QTest::addColumn<QString>("lastGain");

    QTest::newRow("samples") << 5 << 7.0 << 7.0 << 1
                             << "Owning pays from the first year and stays ahead to the move."
                             << "$67,948.35";
    QTest::newRow("a dear sale") << 10 << 1.0 << 30.0 << 0
                                 << "Owning starts to pay in year 8 and stays ahead to the move."
                                 << "$22,150.33";
    QTest::newRow("never ahead") << 7 << 1.0 << 30.0 << 1
                                 << "Owning does not come out ahead of renting by the move."
                                 << "($2,105.34)";
    // Beyond the first page the captions head every page again.
    QTest::newRow("a long stay") << 80 << 7.0 << 7.0 << 3
                                 << "Owning pays from the first year and stays ahead to the move."
                                 << QString();
    QTest::newRow("moving at once") << 0 << 7.0 << 7.0 << 1 << QString() << QString();
}

void TestReports::rentVsBuyYearByYear()
{
    QFETCH(int, years);
    QFETCH(double, appreciation);
    QFETCH(double, sellingCosts);
    QFETCH(int, pages);
    QFETCH(QString, breakEven);
    QFETCH(QString, lastGain);

    printPage(QStringLiteral("RVB"));
    field(QStringLiteral("edtRVBTerm"))->setValue(years);
    field(QStringLiteral("edtRVBPropertyAppreciation"))->setValue(appreciation);
    field(QStringLiteral("edtRVBSellingCostPercent"))->setValue(sellingCosts);
    qobject_cast<RentVsBuyPage*>(m_frm->page(QStringLiteral("RVB")))->CalcRVB(nullptr);
    m_jobs.clear();
    m_frm->Print();
    QCOMPARE(m_jobs.size(), 1);
    const QList<PreparedPage>& prepared = m_jobs[0].pages;
    if (pages)
        QCOMPARE(prepared.size(), pages);

    QCOMPARE(prepared[0].bandCount(QStringLiteral("YearHeading")), breakEven.isEmpty() ? 0 : 1);
    if (breakEven.isEmpty()) {
        QCOMPARE(prepared[0].bandCount(QStringLiteral("Year")), 0);
        return;
    }
    QCOMPARE(prepared[0].item(QStringLiteral("lblRVBBreakEven"))->text, breakEven);
    QCOMPARE(prepared[0].bandCount(QStringLiteral("YearCaptions")), 0);
    QStringList yearNumbers;
    for (int p = 0; p < prepared.size(); ++p) {
        if (p > 0)
            QCOMPARE(prepared[p].bandCount(QStringLiteral("YearCaptions")), 1);
        for (const PreparedItem* i : prepared[p].named(QStringLiteral("lblRVBYear")))
            yearNumbers << i->text;
    }
    QStringList expected;
    for (int y = 1; y <= years; ++y)
        expected << QString::number(y);
    QCOMPARE(yearNumbers, expected);
    // The move's own year is the worksheet's result.
    const QString gain = prepared.last().named(QStringLiteral("lblRVBYearGain")).last()->text;
    QCOMPARE(gain, prepared[0].item(QStringLiteral("lblRVBGain"))->text);
    if (!lastGain.isEmpty())
        QCOMPARE(gain, lastGain);
}

void TestReports::pdfOfEveryReport_data()
{
    QTest::addColumn<QString>("pageId");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("Amort") << "Amort"
                           << QStringList{"Loan Amortization Schedule", "Principal Paid To Date",
                                          "$0.97", "Page 7"};
    QTest::newRow("LS") << "LS"
                        << QStringList{"Chart of Monthly Payments", " Loan / Rate", "8.75%"};
    QTest::newRow("PPC") << "PPC"
                         << QStringList{"Mortgage Prepayment Results", "$72,330.29", "8.750%"};
    QTest::newRow("ECC") << "ECC"
                         << QStringList{"Estimated Closing Costs", "TOTAL FUNDS TO CLOSE",
                                        "$34,000.00", "vary."};
    QTest::newRow("RVB") << "RVB"
                         << QStringList{"Rent vs. Buy Comparison", "($59,873.13)", "$67,948.35"};
    QTest::newRow("HSP") << "HSP"
                         << QStringList{"Home Seller's Proceeds", "NET GAIN:", "$91,911.67"};
    QTest::newRow("MQ") << "MQ"
                        << QStringList{"Mortgage Qualifier", "Qualifying Ratios:", "$135,866.75"};
    QTest::newRow("BW") << "BW" << QStringList{"Biweekly Mortgage Payments", "94.19", "7.85"};
    QTest::newRow("RC") << "RC" << QStringList{"Refinancing", "TOTAL SAVED"};
}

void TestReports::pdfOfEveryReport()
{
    QFETCH(QString, pageId);
    QFETCH(QStringList, texts);

    const QList<PreviewJob> jobs = printPage(pageId);
    QCOMPARE(jobs.size(), 1);
    QTemporaryDir dir;
    const QString file = dir.filePath(pageId + QStringLiteral(".pdf"));
    QVERIFY(writePdf(file, jobs[0].caption, jobs[0].pages, jobs[0].setup));
    const QList<QStringList> pages = pellatra::test::pdfPageTexts(file);
    QCOMPARE(pages.size(), jobs[0].pages.size());
    QStringList all;
    for (const QStringList& p : pages)
        all << p;
    for (const QString& t : texts)
        QVERIFY2(all.contains(t), qPrintable(t));
    QVERIFY(pages.last().contains(report::noticeLine2()));
}

void TestReports::renderSamplesForReview()
{
    const QString folder = qEnvironmentVariable("PELLATRA_REPORT_DIR");
    if (folder.isEmpty())
        QSKIP("PELLATRA_REPORT_DIR names no folder to render the reports into");
    QVERIFY(QDir().mkpath(folder));
    for (const char* id : {"Amort", "LS", "PPC", "ECC", "RVB", "HSP", "MQ", "BW", "RC"}) {
        const QList<PreviewJob> jobs = printPage(QLatin1String(id));
        QCOMPARE(jobs.size(), 1);
        QVERIFY(writePdf(QDir(folder).filePath(QLatin1String(id) + QStringLiteral(".pdf")),
                         jobs[0].caption, jobs[0].pages, jobs[0].setup));
    }
}

PELLATRA_GUI_TEST_MAIN(TestReports)
#include "tst_reports.moc"
