#pragma once

// The File commands of the main window: the Open and Save As dialogs, the
// caption and the recent-files list around the scenario files' reading and
// writing.

#include <QString>

namespace pellatra {

class TfrmMain;

void openScenario(TfrmMain& frm);                        // btnOpenClick
void reopenScenario(TfrmMain& frm, const QString& path); // MRUFileListMRUItemClick
void saveScenario(TfrmMain& frm);                        // btnSaveClick
void saveScenarioAs(TfrmMain& frm);                      // mnuFileSaveAsClick
void closeScenario(TfrmMain& frm);                       // mnuFileCloseClick

} // namespace pellatra
