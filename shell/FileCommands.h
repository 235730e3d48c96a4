// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The File commands of the main window: the Open and Save As dialogs, the
// caption and the recent-files list around the scenario files' reading and
// writing.

#include <QString>
#include <QStringList>

class QWidget;

namespace pellatra {

class TfrmMain;

void openScenario(TfrmMain& frm);                        // btnOpenClick
void reopenScenario(TfrmMain& frm, const QString& path); // MRUFileListMRUItemClick
// Both say whether the file was written: false when the dialog was
// cancelled.
bool saveScenario(TfrmMain& frm);   // btnSaveClick
bool saveScenarioAs(TfrmMain& frm); // mnuFileSaveAsClick
void closeScenario(TfrmMain& frm);  // mnuFileCloseClick

// The scenario files to compare, several chosen at once; empty when the
// dialog was cancelled.
QStringList chooseCompareFiles(QWidget* parent);

} // namespace pellatra
