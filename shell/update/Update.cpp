// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/update/Update.h"

#include "common/EventGuard.h"
#include "common/Resources.h"
#include "shell/DialogPlacement.h"
#include "shell/update/UpdateInfo.h"
#include "widgets/MessageBox.h"
#include "widgets/SvgIcon.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace pellatra {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);
const QColor kBlack(0, 0, 0);

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Geometry of the panel's two columns.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionWidth = 176;
constexpr int kValueLeft = 188;
constexpr int kValueWidth = 140;
constexpr int kRowHeight = 16;

} // namespace

TfrmUpdate::TfrmUpdate(UpdateInfo* info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_info(info)
{
    initResources();
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Corvane Software's Update Wizard"));
    setFixedSize(411, 220);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlUpdate"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setGeometry(8, 8, 395, 170);

    auto* heading = new QLabel(QStringLiteral("Current Application"), panel);
    heading->setObjectName(QStringLiteral("lblCurrentApplication"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setGeometry(kCaptionLeft, 8, 220, kRowHeight);

    // Whatever the page says is shown as it is, never read as markup.
    auto value = [panel](const QString& name, const QString& text, const QColor& colour, int top) {
        auto* l = new QLabel(text, panel);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(kValueLeft, top, kValueWidth, kRowHeight);
        setTextColour(l, colour);
        return l;
    };
    auto caption = [panel](const QString& name, const QString& text, QLabel* buddy, int top) {
        auto* l = new QLabel(text, panel);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(kCaptionLeft, top, kCaptionWidth, kRowHeight);
        buddy->setAccessibleName(text);
        return l;
    };

    struct Row {
        const char* caption;
        const char* captionName;
        QLabel** label;
        const char* name;
        const char* initial;
        QColor colour;
        int top;
        bool visible;
    };
    const Row rows[] = {
        {"Application Name:", "lblApplicationNameCaption", &m_lblApplicationName,
         "lblApplicationName", " Pellatra", kBlue, 28, true},
        {"Developer:", "lblDeveloperCaption", &m_lblDeveloper, "lblDeveloper", " Corvane Software",
         kBlue, 46, true},
        {"Your Current Version:", "lblCurrentVersionCaption", &m_lblCurrentVersion,
         "lblCurrentVersion", "", kBlue, 64, true},
        {"Current Compile Date:", "lblCurrentCompileDateCaption", &m_lblCurrentCompileDate,
         "lblCurrentCompileDate", "", kBlue, 82, true},
        {"Newest Version on Server:", "lblVersionCaption", &m_lblVersion, "lblVersion",
         "Status Unknown", kSilver, 126, true},
        {"New Version Compile Date:", "lblDateCaption", &m_lblDate, "lblDate", "Status Unknown",
         kSilver, 144, true},
        {"Online Information:", "lblReadMeCaption", &m_lblReadMe, "lblReadMe", "Status Unknown",
         kBlue, 144, false},
        {"Download URL:", "lblURLCaption", &m_lblURL, "lblURL", "Status Unknown", kBlue, 144,
         false},
    };
    for (const Row& r : rows) {
        *r.label = value(QLatin1String(r.name), QLatin1String(r.initial), r.colour, r.top);
        QLabel* c =
            caption(QLatin1String(r.captionName), QLatin1String(r.caption), *r.label, r.top);
        c->setVisible(r.visible);
        (*r.label)->setVisible(r.visible);
    }

    m_lblUpdateStatus = new QLabel(QStringLiteral("Update Status:  Unknown"), panel);
    m_lblUpdateStatus->setObjectName(QStringLiteral("lblUpdateStatus"));
    m_lblUpdateStatus->setTextFormat(Qt::PlainText);
    m_lblUpdateStatus->setFont(bold);
    m_lblUpdateStatus->setGeometry(kCaptionLeft, 104, 300, kRowHeight);
    setTextColour(m_lblUpdateStatus, kBlack);

    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("imgUpdate"));
    picture->setPixmap(svgIcon(QStringLiteral(":/icons/update.svg")).pixmap(QSize(48, 48)));
    picture->setGeometry(331, 12, 52, 52);
    picture->setAlignment(Qt::AlignCenter);

    m_btnRetrieveUpdate = new QPushButton(QStringLiteral(" &Retrieve Update"), this);
    m_btnRetrieveUpdate->setObjectName(QStringLiteral("btnRetrieveUpdate"));
    m_btnRetrieveUpdate->setToolTip(QStringLiteral(" Retrieve Update ..."));
    m_btnRetrieveUpdate->setGeometry(8, 186, 150, 26);
    m_btnRetrieveUpdate->hide();

    // A packaged copy leaves the download to the package manager and says so
    // where the Retrieve Update button would be.
    m_lblPackageManager = new QLabel(this);
    m_lblPackageManager->setObjectName(QStringLiteral("lblPackageManager"));
    m_lblPackageManager->setTextFormat(Qt::PlainText);
    m_lblPackageManager->setWordWrap(true);
    m_lblPackageManager->setGeometry(8, 182, 238, 34);
    m_lblPackageManager->hide();

    m_btnCheckForUpdate = new QPushButton(QStringLiteral("Check for &Update"), this);
    m_btnCheckForUpdate->setObjectName(QStringLiteral("btnCheckForUpdate"));
    m_btnCheckForUpdate->setGeometry(166, 186, 80, 26);
    m_btnCheckForUpdate->hide();

    m_btnClose = new QPushButton(QStringLiteral(" &Close Update Wizard"), this);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setToolTip(QStringLiteral("Close Update Center"));
    m_btnClose->setGeometry(253, 186, 150, 26);
    m_btnClose->setDefault(true);

    connectGuarded(m_btnRetrieveUpdate, &QPushButton::clicked, this, [this] { RetrieveUpdate(); });
    connectGuarded(m_btnClose, &QPushButton::clicked, this, [this] { CloseUpdateCenter(); });

    FormCreate();
}

TfrmUpdate::~TfrmUpdate() = default;

void TfrmUpdate::FormCreate()
{
    m_lblCurrentVersion->setText(programVersion());
    m_lblCurrentCompileDate->setText(programCompileDate());
}

bool TfrmUpdate::event(QEvent* e)
{
    // Once per opening: a message box or progress window of the check gives
    // the activation back when it closes, and that must not check again.
    if (e->type() == QEvent::WindowActivate && !m_checkDone) {
        m_checkDone = true;
        // Queued, so the wizard is painted before the fetch starts.
        QMetaObject::invokeMethod(
            this, [this] { guarded(this, [this] { CheckUpdate(); }); }, Qt::QueuedConnection);
    }
    return QDialog::event(e);
}

void TfrmUpdate::hideEvent(QHideEvent* e)
{
    m_checkDone = false;
    QDialog::hideEvent(e);
}

// While a check or the update routine runs, its buttons must not start
// another one from inside it.
void TfrmUpdate::setBusy(bool busy)
{
    m_btnRetrieveUpdate->setEnabled(!busy);
    m_btnClose->setEnabled(!busy);
}

TfrmUpdate::BusyScope::BusyScope(TfrmUpdate* wizard) : m_wizard(wizard)
{
    m_wizard->setBusy(true);
}

TfrmUpdate::BusyScope::~BusyScope()
{
    m_wizard->setBusy(false);
}

void TfrmUpdate::CheckUpdate()
{
    bool ok = false;
    {
        WaitCursor cursor;
        BusyScope busy(this);
        ok = m_info->GetInfo(this);
    }
    if (!ok) {
        // Closed while the check ran: nobody is waiting for the answer.
        if (isVisible()) {
            informBox(this, QStringLiteral("Get Info failed due to:\n") + m_info->lastError());
        }
        emit checkFinished(false);
        return;
    }
    const UpdateDetails& d = m_info->details();
    m_lblUpdateStatus->setText(QStringLiteral("Update Information"));
    setTextColour(m_lblUpdateStatus, kRed);
    m_lblDate->setText(d.date);
    setTextColour(m_lblDate, kBlue);
    m_lblVersion->setText(d.version);
    setTextColour(m_lblVersion, kBlue);
    m_lblReadMe->setText(d.readme);
    setTextColour(m_lblReadMe, kBlue);
    m_lblURL->setText(d.url);
    setTextColour(m_lblURL, kBlue);
    if (IsUpdateAvailable() && updatesThroughPackageManager()) {
        m_lblPackageManager->setText(
            QStringLiteral("A newer version is available: your package manager installs it."));
        m_lblPackageManager->show();
    } else if (IsUpdateAvailable()) {
        m_btnRetrieveUpdate->show();
    } else {
        m_lblUpdateStatus->setText(QStringLiteral("No Updated Version Available"));
    }
    emit checkFinished(true);
}

bool TfrmUpdate::IsUpdateAvailable() const
{
    return isNewerVersion(programVersion(), m_lblVersion->text());
}

void TfrmUpdate::RetrieveUpdate()
{
    if (!m_info->hasInfo())
        return;
    bool started = false;
    {
        BusyScope busy(this);
        started = m_info->Update(this);
    }
    if (started) {
        m_updateStarted = true;
        accept();
    }
}

void TfrmUpdate::CloseUpdateCenter()
{
    reject();
}

} // namespace pellatra

// The module's entry, looked up by name when the check is first asked for.
extern "C" __attribute__((visibility("default"))) bool pellatra_run_update_check(QWidget* window)
{
    using namespace pellatra;
    // The component stays with the window, so a check that succeeded is not
    // repeated when the wizard is opened again.
    auto* info = window->findChild<UpdateInfo*>(QString(), Qt::FindDirectChildrenOnly);
    if (!info)
        info = new UpdateInfo(window);
    TfrmUpdate wizard(info, window);
    centreDialogOver(&wizard, window);
    wizard.exec();
    return wizard.updateStarted();
}
