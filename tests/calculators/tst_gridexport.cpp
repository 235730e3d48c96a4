// SPDX-License-Identifier: GPL-3.0-or-later
// Export to CSV and Copy for the amortization schedule and the loan spread
// grid: the texts, the file, the clipboard, and the commands on the grids'
// context menus and in the File menu while the page shows.

#include "calculators/Amortization.h"
#include "calculators/GridExport.h"
#include "calculators/LoanSpread.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace pellatra;
using pellatra::test::watchdog;

class TestGridExport : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TfrmMain> m_frm;

    GridExport* amortExport() const { return m_frm->amortizationPage()->gridExport(); }
    GridExport* spreadExport() const { return m_frm->loanSpreadPage()->gridExport(); }
    QStringList lines(const QString& text, const QString& end) const
    {
        QStringList l = text.split(end);
        // Every record ends with the line end, so the last piece is empty.
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

private Q_SLOTS:
    void init()
    {
        m_frm = pellatra::test::openMainWindow();
        QVERIFY(m_frm);
    }
    void cleanup()
    {
        pellatra::test::closeMainWindow(m_frm);
        PELLATRA_VERIFY_NO_STRAY_MESSAGES();
    }

    void sampleScheduleCsv();
    void spreadGridCsv();
    void copyIsTabSeparated();
    void writeCsvReplacesFile();
    void exportThroughFileMenu();
    void unwritableFileIsReported();
    void fileMenuFollowsThePage_data();
    void fileMenuFollowsThePage();
    void gridContextMenu();
};

void TestGridExport::sampleScheduleCsv()
{
    m_frm->gotoPage(QStringLiteral("Amort"));
    m_frm->amortizationPage()->resetValues(true);
    const QStringList rows = lines(amortExport()->csvText(), QStringLiteral("\r\n"));
    QCOMPARE(rows.size(), 362);
    QCOMPARE(rows[0], QStringLiteral("PMT,Principal,Interest,Principal To Date,Interest To Date,"
                                     "Extra Principal,Balance"));
    QCOMPARE(rows[1], QStringLiteral("1,57.53,729.17,57.53,729.17,0.00,99942.47"));
    QCOMPARE(rows[360], QStringLiteral("360,781.00,5.70,99999.03,183212.97,0.00,0.97"));
    // The totals row under the schedule goes out with it.
    QCOMPARE(rows[361], QStringLiteral("Total,99999.03,183212.97,,,0.00,"));
}

void TestGridExport::spreadGridCsv()
{
    m_frm->gotoPage(QStringLiteral("LS"));
    m_frm->loanSpreadPage()->resetValues(true);
    m_frm->loanSpreadPage()->ChooseLoanSpreadCalculator();
    const QStringList rows = lines(spreadExport()->csvText(), QStringLiteral("\r\n"));
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows[0], QStringLiteral("Loan / Rate,7.25,7.75,8.25,8.75,9.25,9.75,10.25"));
    // The centre row is the user's own loan at the user's own rate.
    QCOMPARE(rows[6], QStringLiteral("100000,682.18,716.41,751.27,786.70,822.68,859.15,896.10"));
    QCOMPARE(rows[11].section(u',', 0, 0), QStringLiteral("105000"));
}

void TestGridExport::copyIsTabSeparated()
{
    m_frm->gotoPage(QStringLiteral("Amort"));
    m_frm->amortizationPage()->resetValues(true);
    amortExport()->copyAction()->trigger();
    const QStringList rows = lines(QGuiApplication::clipboard()->text(), QStringLiteral("\n"));
    QCOMPARE(rows.size(), 362);
    QCOMPARE(rows[0].split(u'\t').size(), 7);
    QCOMPARE(rows[360], QStringLiteral("360\t781.00\t5.70\t99999.03\t183212.97\t0.00\t0.97"));
}

void TestGridExport::writeCsvReplacesFile()
{
    m_frm->gotoPage(QStringLiteral("LS"));
    m_frm->loanSpreadPage()->resetValues(true);
    m_frm->loanSpreadPage()->ChooseLoanSpreadCalculator();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spread.csv"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer file than the spread grid will make, so that a "
                  "rewrite in place would leave its tail behind the new records\n");
        old.write(QByteArray(4000, 'x'));
    }
    spreadExport()->writeCsv(path);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), spreadExport()->csvText());
}

void TestGridExport::exportThroughFileMenu()
{
    m_frm->gotoPage(QStringLiteral("Amort"));
    m_frm->amortizationPage()->resetValues(true);
    QTemporaryDir dir;
    // Named without its extension, as people type it.
    const QString typed = dir.filePath(QStringLiteral("schedule"));
    watchdog().expectDialog([typed](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(typed);
        static_cast<QDialog*>(dialog)->accept();
    });
    QAction* item = m_frm->findChild<QAction*>(QStringLiteral("mnuFileExportCsv"));
    QVERIFY(item);
    item->trigger();
    QFile written(typed + QStringLiteral(".csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), amortExport()->csvText());
}

void TestGridExport::unwritableFileIsReported()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = blocker.fileName() + QStringLiteral("/schedule.csv");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, amortExport()->writeCsv(path));
}

void TestGridExport::fileMenuFollowsThePage_data()
{
    QTest::addColumn<QString>("pageId");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("menu page") << "Menu" << false;
    QTest::newRow("amortization") << "Amort" << true;
    QTest::newRow("loan spread") << "LS" << true;
    QTest::newRow("refinancing") << "RC" << false;
    QTest::newRow("prepayment") << "PPC" << false;
}

void TestGridExport::fileMenuFollowsThePage()
{
    QFETCH(QString, pageId);
    QFETCH(bool, enabled);
    // Leave a grid page first, so that the state is set by this entry.
    m_frm->gotoPage(pageId == QLatin1String("LS") ? QStringLiteral("Amort") : QStringLiteral("LS"));
    m_frm->gotoPage(pageId);
    auto* exportItem = m_frm->findChild<QAction*>(QStringLiteral("mnuFileExportCsv"));
    auto* copyItem = m_frm->findChild<QAction*>(QStringLiteral("mnuFileCopy"));
    QVERIFY(exportItem && copyItem);
    QCOMPARE(exportItem->isEnabled(), enabled);
    QCOMPARE(copyItem->isEnabled(), enabled);
    QCOMPARE(exportItem->text(), QStringLiteral("&Export to CSV\u2026"));
    QCOMPARE(copyItem->text(), QStringLiteral("Cop&y"));

    if (!enabled)
        return;
    QGuiApplication::clipboard()->clear();
    copyItem->trigger();
    GridExport* shown = pageId == QLatin1String("LS") ? spreadExport() : amortExport();
    QCOMPARE(QGuiApplication::clipboard()->text(), shown->tsvText());
}

void TestGridExport::gridContextMenu()
{
    for (GridExport* e : {amortExport(), spreadExport()}) {
        auto* grid = qobject_cast<StringGrid*>(e->parent());
        QVERIFY(grid);
        QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QList<QAction*> items = grid->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Export to CSV\u2026"));
        QCOMPARE(items[1]->text(), QStringLiteral("Copy"));
    }
}

PELLATRA_GUI_TEST_MAIN(TestGridExport)
#include "tst_gridexport.moc"
