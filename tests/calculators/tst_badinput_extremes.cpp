// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculator page fed figures at the edges of its fields and beyond:
// each row puts one extreme value into every entry field of one page and
// leaves the fields one after another, as a user tabbing through would. The
// page must end with numbers or with a message, never with an infinity or a
// NaN in a field, a message that names one, or a crash.

#include "calculators/CalcPage.h"
#include "shell/Main.h"
#include "tests/support/GuiTest.h"
#include "widgets/NumericEdit.h"

#include <QtTest>

using namespace pellatra;
using pellatra::test::watchdog;

namespace {

const char* const kPages[] = {"QC", "MQ", "LS", "Amort", "ECC", "RC", "RVB", "BW", "PPC", "HSP"};

bool showsNonNumber(const QString& text)
{
    const QString t = text.toLower();
    return t.contains(QLatin1String("inf")) || t.contains(QLatin1String("nan"));
}

QList<NumericEdit*> entryFields(QWidget* page)
{
    QList<NumericEdit*> out;
    for (NumericEdit* f : page->findChildren<NumericEdit*>())
        if (!f->isReadOnly() && f->isEnabled())
            out << f;
    return out;
}

} // namespace

class TestBadInputExtremes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { PELLATRA_VERIFY_NO_STRAY_MESSAGES(); }

    void extremeFigures_data();
    void extremeFigures();
};

void TestBadInputExtremes::extremeFigures_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<double>("value");

    const struct {
        const char* name;
        double value;
    } values[] = {
        {"largest amount", 9999999999.99},
        {"negative amount", -250000},
        {"rate -1200", -1200},
        {"rate 1e6", 1e6},
        {"zero", 0},
        {"minus one", -1},
        {"32767", 32767},
        {"smallest fraction", 0.0001},
    };
    for (const char* page : kPages)
        for (const auto& v : values)
            QTest::addRow("%s %s", page, v.name) << QString::fromLatin1(page) << v.value;
}

void TestBadInputExtremes::extremeFigures()
{
    QFETCH(QString, page);
    QFETCH(double, value);
    // A window per row: no figure of one row is left in the next one's page.
    auto frm = pellatra::test::openMainWindow(page);
    QVERIFY(frm);
    QWidget* p = frm->page(page);
    QVERIFY(p);

    QStringList messages;
    // Each exit may or may not show a message; whatever the expectation did
    // not catch is caught by a box of our own, so none is left for the next.
    const auto drain = [&] {
        if (watchdog().pendingExpectations() > 0)
            frm->inform(QStringLiteral("-"));
        for (const QString& m : watchdog().takeMessages())
            if (m != QLatin1String("-"))
                messages << m;
    };

    const QList<NumericEdit*> fields = entryFields(p);
    QVERIFY(!fields.isEmpty());
    for (NumericEdit* f : fields) {
        if (!f->isVisible())
            continue;
        f->setFocus(Qt::TabFocusReason);
        watchdog().expectMessage();
        f->setText(f->text()); // keeps the mask's own form of the figure
        try {
            f->setValue(value);
        } catch (...) {
            // A figure the mask cannot show stays out of the field.
        }
        QTest::keyClick(f, Qt::Key_Tab);
        drain();
    }

    for (NumericEdit* f : p->findChildren<NumericEdit*>())
        QVERIFY2(!showsNonNumber(f->text()),
                 qPrintable(f->objectName() + QStringLiteral(" shows ") + f->text()));
    for (const QString& m : messages) {
        QVERIFY2(!showsNonNumber(m), qPrintable(m));
        QVERIFY2(m != QLatin1String("An unidentified error has occurred."),
                 "an error the calculation did not expect reached the error handler");
    }
}

PELLATRA_GUI_TEST_MAIN(TestBadInputExtremes)
#include "tst_badinput_extremes.moc"
