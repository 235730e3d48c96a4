// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/About.h"

#include "common/MakerAddresses.h"
#include "common/Resources.h"
#include "shell/ProgramVersion.h"
#include "widgets/LayoutScale.h"
#include "widgets/LinkLabel.h"
#include "widgets/MessageBox.h"
#include "widgets/SvgIcon.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace pellatra {

namespace {
constexpr int kWidth = 363;
constexpr int kHeight = 197;

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    return l;
}
} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    initResources();
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About ..."));
    setFixedSize(kWidth, kHeight);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setGeometry(4, 4, kWidth - 8, 158);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(pal);
    QFont panelFont(QStringLiteral("Arial"));
    panelFont.setPixelSize(11);
    panel->setFont(panelFont);

    QLabel* product = label(panel, "Label13", QStringLiteral("Pellatra"), {8, 6, 140, 22});
    QFont productFont(QStringLiteral("Arial"));
    productFont.setPixelSize(16);
    productFont.setBold(true);
    product->setFont(productFont);

    QLabel* logo = label(panel, "Image1", {}, {8, 30, 97, 88});
    logo->setPixmap(svgIcon(QStringLiteral(":/logo.svg")).pixmap(QSize(97, 88)));
    logo->setAlignment(Qt::AlignCenter);

    label(panel, "Label2", QStringLiteral("Version:"), {110, 38, 95, 15});
    m_lblVersion = label(panel, "lblVersion", QStringLiteral("1.0"), {110, 53, 95, 15});
    label(panel, "Label6", QStringLiteral("Compile Date:"), {110, 76, 95, 15});
    m_lblDate = label(panel, "lblDate", QStringLiteral("1.0"), {110, 91, 95, 15});
    QFont bold = m_lblVersion->font();
    bold.setBold(true);
    m_lblVersion->setFont(bold);
    m_lblDate->setFont(bold);

    QLabel* visit = label(panel, "Label1", QStringLiteral("Visit Corvane Software's website at:"),
                          {2, 118, 203, 16});
    visit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_ovcUrl1 = new LinkLabel(panel);
    m_ovcUrl1->setObjectName(QStringLiteral("OvcURL1"));
    m_ovcUrl1->setText(makerAddressText(MakerAddress::HomePage));
    m_ovcUrl1->setUrl(makerAddressUrl(MakerAddress::HomePage));
    m_ovcUrl1->setToolTip(QStringLiteral(" Click to visit Corvane Software's website ..."));
    m_ovcUrl1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ovcUrl1->setGeometry(2, 136, 203, 16);
    connect(m_ovcUrl1, &LinkLabel::openFailed, this, [this](const QUrl& url) {
        informBox(this, QStringLiteral("The web page %1 could not be opened.")
                            .arg(url.isEmpty() ? m_ovcUrl1->text() : url.toString()));
    });

    QLabel* picture = label(panel, "Image2", {}, {panel->width() - 148, 2, 144, 154});
    picture->setPixmap(svgIcon(QStringLiteral(":/about.svg")).pixmap(QSize(144, 155)));

    auto* ok = new QPushButton(QStringLiteral(" &OK"), this);
    ok->setObjectName(QStringLiteral("btnClose"));
    ok->setToolTip(QStringLiteral("Close About window."));
    ok->setDefault(true);
    ok->setGeometry((kWidth - 75) / 2, 167, 75, 25);
    connect(ok, &QPushButton::clicked, this, &TAboutBox::BtnCloseClick);
    scaleLayout(this);

    FormCreate();
}

void TAboutBox::FormCreate()
{
    m_lblVersion->setText(programVersion());
    m_lblDate->setText(programCompileDate());
}

void TAboutBox::BtnCloseClick()
{
    accept();
}

} // namespace pellatra
