// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The update wizard: shows this program's version beside the one the maker
// publishes and, when that one is newer, offers to fetch and start it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace pellatra {

class UpdateInfo;

class TfrmUpdate : public QDialog {
    Q_OBJECT
public:
    // `info` belongs to the main window and outlives the wizard, so a check
    // that succeeded once is not repeated in the same run.
    explicit TfrmUpdate(UpdateInfo* info, QWidget* parent = nullptr);
    ~TfrmUpdate() override;

    void CheckUpdate();
    bool IsUpdateAvailable() const;
    void RetrieveUpdate();
    void CloseUpdateCenter();

    // Whether the downloaded update was started, so the program must end.
    bool updateStarted() const { return m_updateStarted; }

signals:
    // After CheckUpdate has answered, including its failure message.
    void checkFinished(bool succeeded);

protected:
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void FormCreate();
    void setBusy(bool busy);
    class BusyScope {
    public:
        explicit BusyScope(TfrmUpdate* wizard);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TfrmUpdate* m_wizard;
    };

    UpdateInfo* m_info;
    bool m_checkDone = false;
    bool m_updateStarted = false;

    QLabel* m_lblApplicationName = nullptr;
    QLabel* m_lblDeveloper = nullptr;
    QLabel* m_lblCurrentVersion = nullptr;
    QLabel* m_lblCurrentCompileDate = nullptr;
    QLabel* m_lblUpdateStatus = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDate = nullptr;
    QLabel* m_lblReadMe = nullptr;
    QLabel* m_lblURL = nullptr;
    QLabel* m_lblPackageManager = nullptr;
    QPushButton* m_btnRetrieveUpdate = nullptr;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_btnCheckForUpdate = nullptr;
};

} // namespace pellatra
