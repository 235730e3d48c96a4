// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Disclaim.h"

#include "widgets/LayoutScale.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
namespace pellatra {

namespace {
constexpr int kWidth = 224;
constexpr int kHeight = 159;
} // namespace

TfrmDisclaim::TfrmDisclaim(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDisclaim"));
    setWindowTitle(QStringLiteral("Disclaimer"));
    setFixedSize(kWidth, kHeight);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setGeometry(4, 4, kWidth - 8, 120);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);

    struct Line {
        const char* name;
        const char* text;
        bool warning;
        int top;
        int height;
    };
    // The doubled spaces belong to the notice.
    const Line lines[] = {
        {"Label1", "NOTE:  While effort was made to ensure the accuracy of these calculations,",
         false, 4, 30},
        {"Label2",
         "there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this "
         "information to your particular financial question.",
         true, 34, 52},
        {"Label3",
         "Please consult your own financial advisor before making any financial decision.", false,
         86, 30},
    };
    QFont textFont(QStringLiteral("Arial"));
    textFont.setPixelSize(11);
    for (const Line& line : lines) {
        auto* l = new QLabel(QString::fromLatin1(line.text), panel);
        l->setObjectName(QString::fromLatin1(line.name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        QFont f = textFont;
        f.setBold(line.warning);
        l->setFont(f);
        QPalette p = l->palette();
        // A red dark enough to read on the white panel (6.5 : 1).
        p.setColor(QPalette::WindowText, line.warning ? QColor(192, 0, 0) : QColor(Qt::black));
        l->setPalette(p);
        l->setGeometry(6, line.top, panel->width() - 12, line.height);
    }

    auto* ok = new QPushButton(QStringLiteral(" &OK"), this);
    ok->setObjectName(QStringLiteral("btnClose"));
    ok->setToolTip(QStringLiteral("Close Disclaimer window."));
    ok->setDefault(true);
    ok->setGeometry((kWidth - 75) / 2, 129, 75, 25);
    connect(ok, &QPushButton::clicked, this, &TfrmDisclaim::BtnCloseClick);
    scaleLayout(this);
}

void TfrmDisclaim::BtnCloseClick()
{
    accept();
}

} // namespace pellatra
