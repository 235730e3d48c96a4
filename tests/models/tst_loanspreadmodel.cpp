// SPDX-License-Identifier: GPL-3.0-or-later
// The loan spread without a window: the grid's texts in each mode, the
// centre case as the fields hold it, the step texts, the emptied grid's
// sample axes, how far a calculation gets before an error stops it, and
// the empty cells of rates that do not exist.

#include "calculators/LoanSpreadModel.h"
#include "finance/FpError.h"

#include <QtTest>

#include <optional>

using namespace pellatra;

namespace {

QLocale us()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

const QString kUnset = QStringLiteral("(unset)");

QString shown(const std::optional<QString>& text)
{
    return text ? *text : kUnset;
}

LoanSpreadInputs inputs(int mode, double loan, double rate, int term, double payment)
{
    LoanSpreadInputs in;
    in.mode = static_cast<LoanSpreadMode>(mode);
    in.figures = {loan, rate, term, payment};
    return in;
}

LoanSpreadInputs samples(int mode)
{
    LoanSpreadInputs in;
    in.mode = static_cast<LoanSpreadMode>(mode);
    in.figures = kLoanSpreadSamples;
    return in;
}

QStringList row(const LoanSpreadTexts& g, int r)
{
    QStringList texts;
    for (int c = 0; c < kLoanSpreadCols; ++c)
        texts << shown(g[c][r]);
    return texts;
}

QStringList column(const LoanSpreadTexts& g, int c)
{
    QStringList texts;
    for (int r = 0; r < kLoanSpreadRows; ++r)
        texts << shown(g[c][r]);
    return texts;
}

// The body cells that have a text, counted in the order the grid is filled;
// -1 when a cell has one after a cell without.
int cellsReached(const LoanSpreadTexts& g)
{
    int reached = 0;
    bool gap = false;
    for (int c = 1; c < kLoanSpreadCols; ++c)
        for (int r = 1; r < kLoanSpreadRows; ++r) {
            if (!g[c][r])
                gap = true;
            else if (gap)
                return -1;
            else
                ++reached;
        }
    return reached;
}

double amount(const std::optional<QString>& text)
{
    return text->trimmed().remove(QLatin1Char('$')).remove(QLatin1Char(',')).toDouble();
}

const QStringList kLoanRows{" $95,000",  " $96,000",  " $97,000",  " $98,000",
                            " $99,000",  " $100,000", " $101,000", " $102,000",
                            " $103,000", " $104,000", " $105,000"};

} // namespace

class TestLoanSpreadModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void samplePaymentGrid()
    {
        const LoanSpreadResults r = calculateLoanSpread(samples(0), us());
        QVERIFY(!r.error);
        QCOMPARE(row(r.grid, 0), (QStringList{" Loan / Rate", "  7.25%", "  7.75%", "  8.25%",
                                              "  8.75%", "  9.25%", "  9.75%", "  10.25%"}));
        QCOMPARE(column(r.grid, 0).mid(1), kLoanRows);
        QCOMPARE(shown(r.grid[4][6]), QStringLiteral(" $786.70"));
        QCOMPARE(shown(r.grid[1][1]), QStringLiteral(" $648.07"));
        QCOMPARE(shown(r.grid[7][11]), QStringLiteral(" $940.91"));
        QCOMPARE(cellsReached(r.grid), 77);
        // Smallest at the top left, largest at the bottom right.
        for (int c = 1; c < kLoanSpreadCols; ++c)
            for (int r2 = 1; r2 < kLoanSpreadRows; ++r2) {
                QVERIFY(amount(r.grid[c][r2]) >= amount(r.grid[1][1]));
                QVERIFY(amount(r.grid[c][r2]) <= amount(r.grid[7][11]));
            }
        // The totals come from the unrounded payment times 360.
        QCOMPARE(r.computed, std::optional<double>(786.7));
        QCOMPARE(r.totalPaid, std::optional<double>(283212.15));
        QCOMPARE(r.interestPaid, std::optional<double>(183212.15));
        QCOMPARE(shown(r.loanIncrementText), QStringLiteral("$1000"));
        QCOMPARE(shown(r.rateIncrementText), QStringLiteral("1/2%"));
        QCOMPARE(shown(r.paymentIncrementText), kUnset);
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("texts"); // corner, row 1, column 1, cells (1,1), (2,1),
                                                // (7,1), (4,6), (7,11)
        QTest::addColumn<double>("computed");
        QTest::addColumn<double>("totalPaid");
        QTest::addColumn<double>("interestPaid");
        QTest::addColumn<QStringList>("stepTexts"); // loan, rate, payment
        // Only the payment spread writes its corner; the others keep the
        // emptied grid's.
        QTest::newRow("payment") << 0
                                 << QStringList{" Loan / Rate", " $95,000", "  7.25%",  " $648.07",
                                                " $680.59",     " $851.30", " $786.70", " $940.91"}
                                 << 786.7 << 283212.15 << 183212.15
                                 << QStringList{"$1000", "1/2%", kUnset};
        QTest::newRow("loan") << 1 << QStringList{kUnset,     " $411.70", "  7.25%",   " $60,351",
                                                  " $57,467", " $45,943", " $100,000", " $129,639"}
                              << 99999.95 << 283212.0 << 183212.05
                              << QStringList{kUnset, "1/2%", "$75"};
        QTest::newRow("rate") << 2 << QStringList{kUnset,    " $95,000", "  $561.70", " 5.871%",
                                                  " 7.073%", " 12.470%", " 8.750%",   " 11.148%"}
                              << 8.75 << 283212.0 << 183212.0
                              << QStringList{"$1000", kUnset, "$75"};
        // Column 1 alone has no blank in front; the totals keep the
        // fractional term.
        QTest::newRow("term") << 3 << QStringList{kUnset,  " $95,000", "  $561.70", "0.00",
                                                  " 0.00", " 158.87",  " 360.00",   " 194.59"}
                              << 360.0 << 283212.71 << 183212.71
                              << QStringList{"$1000", kUnset, "$75"};
    }
    void modes()
    {
        QFETCH(int, mode);
        const LoanSpreadResults r = calculateLoanSpread(samples(mode), us());
        QVERIFY(!r.error);
        const LoanSpreadTexts& g = r.grid;
        const QStringList actual{shown(g[0][0]), shown(g[0][1]), shown(g[1][0]), shown(g[1][1]),
                                 shown(g[2][1]), shown(g[7][1]), shown(g[4][6]), shown(g[7][11])};
        QTEST(actual, "texts");
        QCOMPARE(cellsReached(g), 77);
        QTEST(r.computed.value_or(-1), "computed");
        QTEST(r.totalPaid.value_or(-1), "totalPaid");
        QTEST(r.interestPaid.value_or(-1), "interestPaid");
        QTEST((QStringList{shown(r.loanIncrementText), shown(r.rateIncrementText),
                           shown(r.paymentIncrementText)}),
              "stepTexts");
    }

    // The chosen steps in the headers, and the texts the payment chart
    // names them by.
    void steps_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("payment");
        QTest::addColumn<int>("loanStep");
        QTest::addColumn<int>("rateStep");
        QTest::addColumn<int>("paymentStep");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stepText");
        QTest::newRow("loan $5000") << 0 << 786.7 << 8 << 3 << 3 << 0 << 1 << " $75,000"
                                    << "$5000";
        QTest::newRow("rate 1/8") << 0 << 786.7 << 8 << 0 << 3 << 1 << 0 << "  8.375%"
                                  << "1/8%";
        QTest::newRow("rate 1") << 1 << 786.7 << 3 << 7 << 3 << 7 << 0 << "  11.75%"
                                << "1%";
        QTest::newRow("payment $75") << 2 << 786.7 << 8 << 0 << 3 << 1 << 0 << "  $561.70"
                                     << "$75";
        // Five significant digits: the cents of a header over 1,000 are gone.
        QTest::newRow("payment $200, top") << 2 << 786.7 << 8 << 0 << 8 << 7 << 0 << "  $1,386.70"
                                           << "$200";
        QTest::newRow("payment $200, bottom") << 2 << 786.7 << 8 << 0 << 8 << 1 << 0 << "  $186.70"
                                              << "$200";
        QTest::newRow("five-digit centre header")
            << 2 << 1234.56 << 3 << 3 << 3 << 4 << 0 << "  $1,234.60"
            << "$75";
        QTest::newRow("payment rows in the loan spread")
            << 1 << 786.7 << 3 << 3 << 0 << 0 << 1 << " $736.70"
            << "$10";
        QTest::newRow("no choice is the first step")
            << 3 << 786.7 << -1 << 3 << 3 << 0 << 1 << " $99,500"
            << "$100";
    }
    void steps()
    {
        QFETCH(int, mode);
        QFETCH(double, payment);
        QFETCH(int, col);
        QFETCH(int, row);
        LoanSpreadInputs in = inputs(mode, 100000, 8.75, 360, payment);
        QFETCH(int, loanStep);
        QFETCH(int, rateStep);
        QFETCH(int, paymentStep);
        in.loanStep = loanStep;
        in.rateStep = rateStep;
        in.paymentStep = paymentStep;
        const LoanSpreadResults r = calculateLoanSpread(in, us());
        QVERIFY(!r.error);
        QTEST(shown(r.grid[col][row]), "text");
        // The step of the axis the text is on.
        const std::optional<QString>& stepText =
            col == 0 ? (mode == 1 ? r.paymentIncrementText : r.loanIncrementText)
                     : (mode <= 1 ? r.rateIncrementText : r.paymentIncrementText);
        QTEST(shown(stepText), "stepText");
    }

    void largeRatesAreWrittenOut_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        // Five significant digits, as ever, but never "1E6%".
        QTest::newRow("the largest rate") << 0 << 999999.9999 << 4 << "  1000000%";
        QTest::newRow("three steps below six digits") << 0 << 123456.0 << 1 << "  123450%";
        QTest::newRow("six digits") << 1 << 123456.0 << 4 << "  123460%";
    }
    void largeRatesAreWrittenOut()
    {
        QFETCH(int, mode);
        QFETCH(double, rate);
        QFETCH(int, col);
        const LoanSpreadResults r =
            calculateLoanSpread(inputs(mode, 100000, rate, 360, 786.7), us());
        QTEST(shown(r.grid[col][0]), "text");
    }

    void zeroFiguresRunThroughZero()
    {
        const LoanSpreadResults r = calculateLoanSpread(inputs(0, 0, 0, 0, 0), us());
        QVERIFY(!r.error);
        QCOMPARE(column(r.grid, 0).mid(1),
                 (QStringList{" ($5,000)", " ($4,000)", " ($3,000)", " ($2,000)", " ($1,000)",
                              " $0", " $1,000", " $2,000", " $3,000", " $4,000", " $5,000"}));
        QCOMPARE(row(r.grid, 0).mid(1),
                 (QStringList{"  -1.5%", "  -1%", "  -0.5%", "  0%", "  0.5%", "  1%", "  1.5%"}));
    }

    // With no term every payment is 0, whatever the loan and the rate.
    void termZeroPaysNothing_data()
    {
        QTest::addColumn<double>("loan");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("payment");
        QTest::addColumn<double>("interestPaid");
        QTest::newRow("zero figures") << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("sample loan") << 100000.0 << 8.75 << 786.7 << -100000.0;
    }
    void termZeroPaysNothing()
    {
        QFETCH(double, loan);
        QFETCH(double, rate);
        QFETCH(double, payment);
        const LoanSpreadResults r = calculateLoanSpread(inputs(0, loan, rate, 0, payment), us());
        QVERIFY(!r.error);
        for (int c = 1; c < kLoanSpreadCols; ++c)
            for (int r2 = 1; r2 < kLoanSpreadRows; ++r2)
                QCOMPARE(shown(r.grid[c][r2]), QStringLiteral(" $0.00"));
        QCOMPARE(r.computed, std::optional<double>(0.0));
        QCOMPARE(r.totalPaid, std::optional<double>(0.0));
        QTEST(r.interestPaid.value_or(-1), "interestPaid");
    }

    void sampleAxes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("corner");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("cols");
        const QStringList payments{"$650.00", "$700.00", "$750.00", "$800.00",
                                   "$850.00", "$900.00", "$950.00"};
        QTest::newRow("payment") << 0 << " Loan / Rate" << kLoanRows
                                 << QStringList{"5.50%", "6.00%", "6.50%", "7.00%",
                                                "7.50%", "8.00%", "8.50%"};
        // The last rate goes without the blank.
        QTest::newRow("loan") << 1 << " Pmt / Rate"
                              << QStringList{" 4.50%", " 5.00%", " 5.50%", " 6.00%",
                                             " 6.50%", " 7.00%", " 7.50%", " 8.00%",
                                             " 8.50%", " 9.00%", "9.50%"}
                              << payments;
        QTest::newRow("rate") << 2 << " Loan / Pmt" << kLoanRows << payments;
        QTest::newRow("term") << 3 << " Loan / Pmt" << kLoanRows << payments;
    }
    void sampleAxes()
    {
        QFETCH(int, mode);
        const LoanSpreadTexts g = loanSpreadSampleAxes(static_cast<LoanSpreadMode>(mode), us());
        QTEST(shown(g[0][0]), "corner");
        QTEST(column(g, 0).mid(1), "rows");
        QTEST(row(g, 0).mid(1), "cols");
        QCOMPARE(cellsReached(g), 0);
    }

    // An error stops the filling where it happens: what came before it is
    // there, nothing after it.
    void errorsStopTheFilling_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("loan");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("payment");
        QTest::addColumn<bool>("arithmetic"); // FloatingPointError, else ConversionError
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("reached");
        QTest::addColumn<QString>("centre");
        // The centre cell is written; the term then fails on its way into
        // the field, before the cells below and to the right.
        QTest::newRow("term beyond the field's 16 bits")
            << 3 << 100000.0 << 0.0 << 0.01 << false
            << "'10000000' is not a valid 16-bit whole number" << 3 * 11 + 6 << " 10000000.00";
        QTest::newRow("term beyond 32 bits")
            << 3 << 1000000000.0 << 0.0 << 0.01 << false
            << "'100000000000' is not a valid integer value" << 3 * 11 + 6 << " 100000000000.00";
    }
    void errorsStopTheFilling()
    {
        QFETCH(int, mode);
        QFETCH(double, loan);
        QFETCH(double, rate);
        QFETCH(double, payment);
        QFETCH(bool, arithmetic);
        QFETCH(QString, message);
        const LoanSpreadResults r =
            calculateLoanSpread(inputs(mode, loan, rate, 360, payment), us());
        QVERIFY(r.error);
        try {
            std::rethrow_exception(r.error);
        } catch (const FloatingPointError& e) {
            QVERIFY(arithmetic);
            QCOMPARE(QString::fromUtf8(e.what()), message);
        } catch (const ConversionError& e) {
            QVERIFY(!arithmetic);
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        QTEST(cellsReached(r.grid), "reached");
        QTEST(shown(r.grid[4][6]), "centre");
        // The headers and the step texts come before any cell.
        QVERIFY(r.grid[7][0] && r.grid[0][11]);
        QVERIFY(r.loanIncrementText && r.paymentIncrementText);
        QVERIFY(!r.computed);
        QVERIFY(!r.totalPaid);
        QVERIFY(!r.interestPaid);
    }

    // Each cell stands on its own: one without a rate does not keep the
    // others from being calculated.
    void cellsAreCalculatedOnTheirOwn()
    {
        const LoanSpreadInputs in = inputs(2, 100000, 8.75, 360, 0);
        QCOMPARE(loanSpreadCellText(in, 1, 1, us()), QString());
        QCOMPARE(loanSpreadCellText(in, 4, 6, us()), QString());
        QCOMPARE(loanSpreadCellText(in, 7, 6, us()), QStringLiteral(" -1.354%"));
    }

    // Where a loan and a payment imply no rate, the rates grid shows an
    // empty cell and fills every other one; nothing stops the spread. The
    // pattern gives rows 1 to 11, columns 1 to 7: '-' empty, 'x' a rate.
    void ratesThatDoNotExistAreEmptyCells_data()
    {
        QTest::addColumn<double>("loan");
        QTest::addColumn<int>("term");
        QTest::addColumn<double>("payment");
        QTest::addColumn<QStringList>("pattern");
        QTest::addColumn<QStringList>("centreRow");
        QTest::addColumn<double>("computed");
        QTest::addColumn<double>("totalPaid");
        QTest::addColumn<double>("interestPaid");
        // Loan and term typed, the payment not yet: payments of -225 to 0
        // have no rate.
        QTest::newRow("payment still 0")
            << 100000.0 << 360 << 0.0 << QStringList(11, QStringLiteral("----xxx"))
            << QStringList{" $100,000", "", "", "", "", " -7.371%", " -3.744%", " -1.354%"} << 0.0
            << 0.0 << -100000.0;
        // At the $75 step the first column's payment is 0.
        QTest::newRow("a payment column reaching 0")
            << 100000.0 << 360 << 225.0 << QStringList(11, QStringLiteral("-xxxxxx"))
            << QStringList{" $100,000", "",        " -7.371%", " -3.744%",
                           " -1.354%",  " 0.518%", " 2.107%",  " 3.517%"}
            << -1.3544 << 81000.0 << -19000.0;
        // No rate for any cell; the totals are the term's.
        QTest::newRow("negative term")
            << 100000.0 << -12 << 786.7 << QStringList(11, QStringLiteral("-------"))
            << QStringList{" $100,000", "", "", "", "", "", "", ""} << 0.0 << -9440.4 << -109440.4;
        // Negative loans with positive payments have no rate; a loan of 0
        // has a rate of 0.
        QTest::newRow("loans through zero")
            << 0.0 << 360 << 500.0
            << (QStringList(5, QStringLiteral("-------")) +
                QStringList(6, QStringLiteral("xxxxxxx")))
            << QStringList{" $0",     " 0.000%", " 0.000%", " 0.000%",
                           " 0.000%", " 0.000%", " 0.000%", " 0.000%"}
            << 0.0 << 180000.0 << 180000.0;
    }
    void ratesThatDoNotExistAreEmptyCells()
    {
        QFETCH(double, loan);
        QFETCH(int, term);
        QFETCH(double, payment);
        const LoanSpreadResults r = calculateLoanSpread(inputs(2, loan, 8.75, term, payment), us());
        QVERIFY(!r.error);
        QStringList pattern;
        for (int row = 1; row < kLoanSpreadRows; ++row) {
            QString line;
            for (int c = 1; c < kLoanSpreadCols; ++c) {
                QVERIFY(r.grid[c][row]); // written, never left as it was
                line += r.grid[c][row]->isEmpty() ? QLatin1Char('-') : QLatin1Char('x');
            }
            pattern << line;
        }
        QTEST(pattern, "pattern");
        QTEST(row(r.grid, kLoanSpreadCentreRow), "centreRow");
        QTEST(r.computed.value(), "computed");
        QTEST(r.totalPaid.value(), "totalPaid");
        QTEST(r.interestPaid.value(), "interestPaid");
    }
};

QTEST_APPLESS_MAIN(TestLoanSpreadModel)
#include "tst_loanspreadmodel.moc"
