// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview window: page buttons and label, the keys, the zoom
// buttons, the reset to page 1 at the top for the next preview, and the
// Print button with and without a printer to print on.

#include "reports/Preview.h"
#include "reports/ReportParts.h"
#include "tests/reports/PdfText.h"
#include "tests/support/GuiTest.h"

#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace pellatra;
using namespace pellatra::report;
using pellatra::test::watchdog;

namespace {

PreviewJob jobOf(int pageCount)
{
    PreviewJob job;
    job.caption = QStringLiteral("Pages");
    job.jobTitle = QStringLiteral("of Pages");
    for (int p = 1; p <= pageCount; ++p) {
        PreparedPage page;
        PreparedItem text;
        text.name = QStringLiteral("lblPage");
        text.rect = QRectF(45, 43, 665, 30);
        text.text = QStringLiteral("Sheet %1").arg(p);
        text.font = pt(20, true);
        page.items << text;
        job.pages << page;
    }
    return job;
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void pageButtons_data();
    void pageButtons();
    void keys_data();
    void keys();
    void arrowsScroll();
    void zoomButtons();
    void zoomKeepsTheCurrentPage_data();
    void zoomKeepsTheCurrentPage();
    void nextPreviewStartsAtPageOne();
    void printWithoutPrinter();
    void printToFile();
    void cancelPrinting();
    void pdfStoppedLeavesEarlierFile();

private:
    QPushButton* button(const char* name) const
    {
        return m_frm->findChild<QPushButton*>(QLatin1String(name));
    }
    QString label() const { return m_frm->findChild<QLabel*>(QStringLiteral("Label1"))->text(); }
    void open(int pages)
    {
        m_frm->setJob(jobOf(pages));
        m_frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
    }

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<TfrmPreview> m_frm;
};

void TestPreview::init()
{
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setFullPage(true);
    m_printer->setPageSize(QPageSize(QPageSize::Letter));
    m_frm = std::make_unique<TfrmPreview>(m_printer.get());
}

void TestPreview::cleanup()
{
    m_frm.reset();
    m_printer.reset();
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestPreview::pageButtons_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("prev");
    QTest::addColumn<bool>("next");

    QTest::newRow("one page") << 1 << QStringList{} << "Page 1 of 1" << false << false;
    QTest::newRow("one page, next does nothing")
        << 1 << QStringList{"bbNext"} << "Page 1 of 1" << false << false;
    QTest::newRow("three pages at the start")
        << 3 << QStringList{} << "Page 1 of 3" << false << true;
    QTest::newRow("three pages, one on")
        << 3 << QStringList{"bbNext"} << "Page 2 of 3" << true << true;
    QTest::newRow("three pages, at the end")
        << 3 << QStringList{"bbNext", "bbNext"} << "Page 3 of 3" << true << false;
    QTest::newRow("three pages, back to the start")
        << 3 << QStringList{"bbNext", "bbNext", "bbPrev", "bbPrev"} << "Page 1 of 3" << false
        << true;
}

void TestPreview::pageButtons()
{
    QFETCH(int, pages);
    QFETCH(QStringList, clicks);
    QFETCH(QString, label);
    QFETCH(bool, prev);
    QFETCH(bool, next);

    open(pages);
    QCOMPARE(m_frm->pageCount(), pages);
    for (const QString& c : clicks)
        if (button(qPrintable(c))->isEnabled())
            QTest::mouseClick(button(qPrintable(c)), Qt::LeftButton);
    QCOMPARE(this->label(), label);
    QCOMPARE(button("bbPrev")->isEnabled(), prev);
    QCOMPARE(button("bbNext")->isEnabled(), next);
    QCOMPARE(m_frm->currentPage(), label.section(QLatin1Char(' '), 1, 1).toInt());
}

void TestPreview::keys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("prev");
    QTest::addColumn<bool>("next");

    using L = QList<int>;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("End") << L{Qt::Key_End} << none << 3 << true << false;
    QTest::newRow("End, Home") << L{Qt::Key_End, Qt::Key_Home} << none << 1 << false << true;
    QTest::newRow("Ctrl+Page Down") << L{Qt::Key_PageDown} << ctrl << 3 << true << false;
    QTest::newRow("Ctrl+Page Down, Ctrl+Page Up")
        << L{Qt::Key_PageDown, Qt::Key_PageUp} << ctrl << 1 << false << true;
    QTest::newRow("Page Down") << L{Qt::Key_PageDown} << none << 2 << true << true;
    QTest::newRow("Page Down twice")
        << L{Qt::Key_PageDown, Qt::Key_PageDown} << none << 3 << true << false;
    QTest::newRow("Page Down past the end")
        << L{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown} << none << 3 << true << false;
    QTest::newRow("Page Down, Page Up")
        << L{Qt::Key_PageDown, Qt::Key_PageUp} << none << 1 << false << true;
    QTest::newRow("Home at the start") << L{Qt::Key_Home} << none << 1 << false << true;
    // Ctrl with another modifier is no Ctrl+Page Down: one page on.
    QTest::newRow("Ctrl+Shift+Page Down")
        << L{Qt::Key_PageDown} << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << 2 << true << true;
}

void TestPreview::keys()
{
    QFETCH(QList<int>, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, page);
    QFETCH(bool, prev);
    QFETCH(bool, next);

    open(3);
    // The keys reach the window first whichever control has the focus.
    button("bbZoomOut")->setFocus();
    for (int k : keys)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(m_frm.get()),
                        Qt::Key(k), modifiers);
    QCOMPARE(m_frm->currentPage(), page);
    QCOMPARE(label(), QStringLiteral("Page %1 of 3").arg(page));
    QCOMPARE(button("bbPrev")->isEnabled(), prev);
    QCOMPARE(button("bbNext")->isEnabled(), next);
}

void TestPreview::arrowsScroll()
{
    open(1);
    m_frm->resize(400, 300);
    QScrollBar* h = m_frm->horizontalBar();
    QScrollBar* v = m_frm->verticalBar();
    QVERIFY(h->maximum() > 100);
    QVERIFY(v->maximum() > 100);
    h->setValue(0);
    v->setValue(0);
    QTest::keyClick(m_frm.get(), Qt::Key_Right);
    QTest::keyClick(m_frm.get(), Qt::Key_Right);
    QTest::keyClick(m_frm.get(), Qt::Key_Down);
    QCOMPARE(h->value(), 100);
    QCOMPARE(v->value(), 50);
    QTest::keyClick(m_frm.get(), Qt::Key_Left);
    QTest::keyClick(m_frm.get(), Qt::Key_Up);
    QCOMPARE(h->value(), 50);
    QCOMPARE(v->value(), 0);
}

void TestPreview::zoomButtons()
{
    open(1);
    const auto states = [this] {
        return QList<bool>{button("bbZoomOut")->isEnabled(), button("bbZoom100")->isEnabled(),
                           button("bbZoomIn")->isEnabled()};
    };
    QCOMPARE(states(), (QList<bool>{true, false, true}));
    QCOMPARE(m_frm->zoomFactor(), 1.0);

    QTest::mouseClick(button("bbZoomOut"), Qt::LeftButton);
    QCOMPARE(states(), (QList<bool>{false, true, true}));
    const double whole = m_frm->zoomFactor();
    QTest::mouseClick(button("bbZoomIn"), Qt::LeftButton);
    QCOMPARE(states(), (QList<bool>{true, true, false}));
    const double width = m_frm->zoomFactor();
    // The window is wider than the page is tall in proportion, so the whole
    // page is the smaller zoom.
    QVERIFY2(whole < width, qPrintable(QStringLiteral("%1 %2").arg(whole).arg(width)));
    QTest::mouseClick(button("bbZoom100"), Qt::LeftButton);
    QCOMPARE(states(), (QList<bool>{true, false, true}));
    QCOMPARE(m_frm->zoomFactor(), 1.0);
}

void TestPreview::zoomKeepsTheCurrentPage_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("page");
    QTest::newRow("one page") << 1 << 1;
    QTest::newRow("page 3 of 7") << 7 << 3;
    QTest::newRow("last of 7") << 7 << 7;
}

void TestPreview::zoomKeepsTheCurrentPage()
{
    QFETCH(int, pages);
    QFETCH(int, page);
    open(pages);
    m_frm->resize(900, 700);
    for (int k = 1; k < page; ++k)
        QTest::mouseClick(button("bbNext"), Qt::LeftButton);
    // Scrolled down the page, as a reader would be before zooming out.
    m_frm->verticalBar()->setValue(m_frm->verticalBar()->maximum());
    QTest::mouseClick(button("bbZoomOut"), Qt::LeftButton);
    QCOMPARE(m_frm->currentPage(), page);
    QCOMPARE(label(), QStringLiteral("Page %1 of %2").arg(page).arg(pages));
    const QRect viewport = m_frm->surface()->viewport()->rect();
    const QRect shown = m_frm->surface()->pageRect();
    QVERIFY2(viewport.contains(shown), qPrintable(QStringLiteral("page %1,%2 %3x%4 in %5x%6")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())
                                                      .arg(viewport.width())
                                                      .arg(viewport.height())));
    // The whole page is the smaller fit of its width and its height.
    QVERIFY(shown.height() >= viewport.height() * 0.9 || shown.width() >= viewport.width() * 0.9);

    // Page width: the page's width inside, its top at the top.
    QTest::mouseClick(button("bbZoomIn"), Qt::LeftButton);
    const QRect wide = m_frm->surface()->pageRect();
    QVERIFY(wide.left() >= 0 && wide.right() <= m_frm->surface()->viewport()->width());
    QVERIFY(wide.top() >= 0 && wide.top() < 20);
}

void TestPreview::nextPreviewStartsAtPageOne()
{
    open(3);
    QTest::keyClick(m_frm.get(), Qt::Key_End);
    QTest::mouseClick(button("bbZoomIn"), Qt::LeftButton);
    m_frm->verticalBar()->setValue(m_frm->verticalBar()->maximum());
    QTest::mouseClick(button("bbClose"), Qt::LeftButton);
    QVERIFY(!m_frm->isVisible());

    open(3);
    QCOMPARE(m_frm->currentPage(), 1);
    QCOMPARE(label(), QStringLiteral("Page 1 of 3"));
    QVERIFY(!button("bbPrev")->isEnabled());
    QVERIFY(button("bbNext")->isEnabled());
    QCOMPARE(m_frm->zoomFactor(), 1.0);
    QVERIFY(!button("bbZoom100")->isEnabled());
    QCOMPARE(m_frm->verticalBar()->value(), 0);
    QCOMPARE(m_frm->horizontalBar()->value(), 0);
}

void TestPreview::printWithoutPrinter()
{
    // A file target without a name is no place to print to.
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(QString());
    open(2);
    watchdog().expectMessage(QMessageBox::Ok);
    QTest::mouseClick(button("bbPrint"), Qt::LeftButton);
    const QStringList messages = watchdog().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QLatin1String("No printer")), qPrintable(messages[0]));
    // The preview stays, so the report can still be saved.
    QVERIFY(m_frm->isVisible());
}

void TestPreview::printToFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(file);
    open(3);
    QTest::keyClick(m_frm.get(), Qt::Key_End);
    QTest::mouseClick(button("bbPrint"), Qt::LeftButton);
    QVERIFY(!m_frm->isVisible());
    QCOMPARE(m_printer->docName(), QStringLiteral("of Pages"));
    // Every page once, whichever page was showing.
    const QList<QStringList> pages = pellatra::test::pdfPageTexts(file);
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages[0], QStringList{QStringLiteral("Sheet 1")});
    QCOMPARE(pages[2], QStringList{QStringLiteral("Sheet 3")});
}

void TestPreview::cancelPrinting()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(file);
    // Long enough for the progress window to be seen on its way.
    open(3000);
    bool pressed = false;
    watchdog().expectDialog([&pressed](QWidget* w) {
        auto* cancel = w->findChild<QPushButton*>(QStringLiteral("btnCancelProgress"));
        QVERIFY(cancel && cancel->isVisible());
        cancel->click();
        pressed = true;
    });
    QTest::mouseClick(button("bbPrint"), Qt::LeftButton);
    QVERIFY(pressed);
    // The preview stays for another try, the progress window is gone.
    QVERIFY(m_frm->isVisible());
    QVERIFY(!m_frm->findChild<QWidget*>(QStringLiteral("frmProgress"))->isVisible());
}

void TestPreview::pdfStoppedLeavesEarlierFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("saved.pdf"));
    const PreviewJob job = jobOf(5);
    QCOMPARE(writePdfFile(file, job.caption, job.pages), PdfResult::Written);
    QCOMPARE(pellatra::test::pdfPageTexts(file).size(), 5);

    const PreviewJob shorter = jobOf(3);
    QList<int> asked;
    const PdfResult stopped =
        writePdfFile(file, shorter.caption, shorter.pages, {}, [&](int page, int count) {
            asked << page;
            return count == 3 && page < 2;
        });
    QCOMPARE(stopped, PdfResult::Stopped);
    QCOMPARE(asked, (QList<int>{0, 1, 2}));
    // The earlier file is still whole.
    QCOMPARE(pellatra::test::pdfPageTexts(file).size(), 5);

    QCOMPARE(writePdfFile(file, shorter.caption, shorter.pages), PdfResult::Written);
    QCOMPARE(pellatra::test::pdfPageTexts(file).size(), 3);
}

PELLATRA_GUI_TEST_MAIN(TestPreview)
#include "tst_preview.moc"
