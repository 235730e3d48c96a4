// SPDX-License-Identifier: GPL-3.0-or-later
// The panel that opens over a page: Tab and Shift+Tab stay among the controls
// it holds, skipping what cannot take the focus, and Escape closes it only
// where the page asked for that.

#include "tests/support/GuiTest.h"
#include "widgets/OverlayPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>

#include <memory>

using namespace pellatra;

namespace {

// A window with a field before and after the panel in the Tab chain, and a
// panel holding fields that can and cannot take the focus and an OK button.
struct Page {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    OverlayPanel* panel = new OverlayPanel(QStringLiteral("pnl"), Qt::lightGray, &window);
    QLineEdit* first = new QLineEdit(panel);
    QLineEdit* disabled = new QLineEdit(panel);
    QLineEdit* clickOnly = new QLineEdit(panel);
    QLineEdit* hidden = new QLineEdit(panel);
    QLineEdit* last = new QLineEdit(panel);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), panel);
    QLineEdit* after = new QLineEdit(&window);

    Page()
    {
        const QList<QWidget*> all{before, first, disabled, clickOnly, hidden, last, ok, after};
        const char* const names[] = {"before", "first", "disabled", "clickOnly",
                                     "hidden", "last",  "ok",       "after"};
        for (int k = 0; k < all.size(); ++k)
            all[k]->setObjectName(QString::fromLatin1(names[k]));
        for (int k = 1; k < all.size(); ++k)
            QWidget::setTabOrder(all[k - 1], all[k]);
        disabled->setEnabled(false);
        clickOnly->setFocusPolicy(Qt::ClickFocus);
        hidden->hide();
        ok->setFocusPolicy(Qt::StrongFocus);
        panel->setGeometry(0, 30, 200, 200);
        int y = 4;
        for (QWidget* w : all.mid(1, 6)) {
            w->setGeometry(4, y, 120, 22);
            y += 26;
        }
        after->move(0, 240);
        window.resize(220, 280);
        window.show();
        panel->open();
    }
};

QString focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

class TestOverlayPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tabStaysInside_data();
    void tabStaysInside();
    void escapeRunsTheCloseAction();
    void escapeWithoutActionReachesTheWindow();

private:
    std::unique_ptr<Page> m_page;
};

void TestOverlayPanel::init()
{
    m_page = std::make_unique<Page>();
    QVERIFY(QTest::qWaitForWindowActive(&m_page->window));
}

void TestOverlayPanel::cleanup()
{
    m_page.reset();
    PELLATRA_VERIFY_NO_STRAY_MESSAGES();
}

void TestOverlayPanel::tabStaysInside_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("skips disabled, click-only and hidden") << "first" << int(Qt::Key_Tab) << "last";
    QTest::newRow("last field to OK") << "last" << int(Qt::Key_Tab) << "ok";
    QTest::newRow("OK round to the first") << "ok" << int(Qt::Key_Tab) << "first";
    QTest::newRow("back from the first round to OK") << "first" << int(Qt::Key_Backtab) << "ok";
    QTest::newRow("back over what cannot take the focus")
        << "last" << int(Qt::Key_Backtab) << "first";
    // A click can still put the focus on a field Tab passes over.
    QTest::newRow("on from a clicked field") << "clickOnly" << int(Qt::Key_Tab) << "first";
}

void TestOverlayPanel::tabStaysInside()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    auto* w = m_page->window.findChild<QWidget*>(from);
    QVERIFY(w);
    w->setFocus(Qt::MouseFocusReason);
    QCOMPARE(focused(), from);
    QTest::keyClick(w, static_cast<Qt::Key>(key));
    QCOMPARE(focused(), to);
}

void TestOverlayPanel::escapeRunsTheCloseAction()
{
    int closed = 0;
    m_page->panel->setEscapeAction([this, &closed] {
        ++closed;
        m_page->panel->hide();
    });
    m_page->last->setFocus();
    QTest::keyClick(m_page->last, Qt::Key_Escape);
    QCOMPARE(closed, 1);
    QVERIFY(!m_page->panel->isVisible());

    // Outside the panel Escape is not the panel's.
    m_page->panel->open();
    m_page->before->setFocus();
    QTest::keyClick(m_page->before, Qt::Key_Escape);
    QCOMPARE(closed, 1);
    QVERIFY(m_page->panel->isVisible());
}

void TestOverlayPanel::escapeWithoutActionReachesTheWindow()
{
    auto* windowEscape = new QShortcut(QKeySequence(Qt::Key_Escape), &m_page->window);
    QSignalSpy spy(windowEscape, &QShortcut::activated);
    m_page->first->setFocus();
    QTest::keyClick(m_page->first, Qt::Key_Escape);
    QCOMPARE(spy.count(), 1);
    QVERIFY(m_page->panel->isVisible());
}

PELLATRA_GUI_TEST_MAIN(TestOverlayPanel)
#include "tst_overlaypanel.moc"
