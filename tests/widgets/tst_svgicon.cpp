// SPDX-License-Identifier: GPL-3.0-or-later
// Icons from the SVG pictures: the picture's proportions in any size, sharp
// at a high pixel ratio, a disabled look of the style's, and an empty icon
// for a file that is not there.

#include "tests/support/GuiTest.h"
#include "widgets/SvgIcon.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

using namespace pellatra;

class TestSvgIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizes_data();
    void sizes();
    void disabledIsTheStylesVariant();
    void missingFileIsNull();
};

void TestSvgIcon::sizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("logical");

    QTest::newRow("square icon") << ":/icons/open.svg" << QSize(18, 18) << 1.0 << QSize(18, 18);
    QTest::newRow("square icon, twice the pixels")
        << ":/icons/open.svg" << QSize(18, 18) << 2.0 << QSize(18, 18);
    // 160 x 128 inside 97 x 88: the width decides, and the height is cut
    // to whole pixels.
    QTest::newRow("logo in the about box") << ":/logo.svg" << QSize(97, 88) << 1.0 << QSize(97, 77);
    QTest::newRow("logo at its size, 1.5")
        << ":/logo.svg" << QSize(160, 128) << 1.5 << QSize(160, 128);
}

void TestSvgIcon::sizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, asked);
    QFETCH(qreal, scale);
    QFETCH(QSize, logical);

    const QIcon icon = svgIcon(path);
    QVERIFY(!icon.isNull());
    const QPixmap pm = icon.pixmap(asked, scale);
    QCOMPARE(pm.deviceIndependentSize().toSize(), logical);
    QCOMPARE(pm.size(), (QSizeF(logical) * scale).toSize());
    QCOMPARE(pm.devicePixelRatio(), scale);
    // Something is drawn: not every pixel is clear.
    const QImage img = pm.toImage();
    bool drawn = false;
    for (int y = 0; y < img.height() && !drawn; ++y)
        for (int x = 0; x < img.width() && !drawn; ++x)
            drawn = qAlpha(img.pixel(x, y)) != 0;
    QVERIFY(drawn);
}

void TestSvgIcon::disabledIsTheStylesVariant()
{
    const QIcon icon = svgIcon(QStringLiteral(":/icons/print.svg"));
    const QImage normal = icon.pixmap(QSize(18, 18), 1.0, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(disabled != normal);
    // Asked again, the same pixels (from the cache).
    QCOMPARE(icon.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage(), disabled);
}

void TestSvgIcon::missingFileIsNull()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*nothing\\.svg.*")));
    const QIcon icon = svgIcon(QStringLiteral(":/icons/nothing.svg"));
    QVERIFY(icon.isNull());
    QVERIFY(icon.pixmap(QSize(18, 18)).isNull());
}

PELLATRA_GUI_TEST_MAIN(TestSvgIcon)
#include "tst_svgicon.moc"
