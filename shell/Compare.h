// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Compare Scenarios: the key results of two to four scenario files (and the
// figures on screen) side by side, in a window with copy, CSV export and a
// printed report, and from the command line with no window at all.

#include "calculators/CompareModel.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace pellatra {

class GridExport;
class StringGrid;
class TfrmMain;
class Workspace;

// The preferences a scenario's pages take that its file does not hold, as
// a window that was just opened has them: the PMI rates and the seller-paid
// costs of KTLV.INI (their defaults where it lacks them), every lock closed.
CompareSettings compareSettingsFromPreferences(const QLocale& loc);

// A file's column: its figures, or the error its reading gave.
CompareColumn readCompareColumn(const QString& path, const CompareSettings& settings,
                                const QLocale& loc);

// The figures on screen: the window's document, its PMI rates, the
// closing-costs page's locks and seller-paid costs as they stand.
CompareColumn onScreenColumn(Workspace& ws);

// The table as a CSV file's text, the scenarios that could not be read in
// rows of their own at the end.
QString compareCsvText(const CompareTable& table, const QLocale& loc);

// File > Compare Scenarios…: asks for the files, then shows the window.
void compareScenarios(TfrmMain& frm);

class TfrmCompare : public QDialog {
    Q_OBJECT
public:
    TfrmCompare(TfrmMain& frm, const QStringList& files);
    ~TfrmCompare() override;

    const QStringList& files() const { return m_files; }
    void setFiles(const QStringList& files);
    // Reads every file again and refills the grid.
    void refresh();

    const CompareTable& table() const { return m_table; }
    StringGrid* grid() const { return m_grid; }
    GridExport* gridExport() const { return m_export; }
    QCheckBox* onScreenBox() const { return m_chkOnScreen; }
    QCheckBox* differencesBox() const { return m_chkDifferences; }
    QCheckBox* hideAgreeingBox() const { return m_chkHideAgreeing; }
    QLabel* notesLabel() const { return m_lblNotes; }

    void chooseFiles();
    void print();

private:
    void fill();

    TfrmMain& m_frm;
    QStringList m_files;
    std::vector<CompareColumn> m_columns;
    CompareTable m_table;
    StringGrid* m_grid = nullptr;
    GridExport* m_export = nullptr;
    QCheckBox* m_chkOnScreen = nullptr;
    QCheckBox* m_chkDifferences = nullptr;
    QCheckBox* m_chkHideAgreeing = nullptr;
    QLabel* m_lblNotes = nullptr;
};

// `pellatra --compare A.ktl B.ktl … --csv OUT.csv | --pdf OUT.pdf`: 0 when
// the file was written, 1 when it could not be (the reason on standard
// error). A scenario file that cannot be read is named on standard error
// and in the table, and the others are still compared.
int writeComparisonFromCommandLine(const QStringList& files, const QString& csvFile,
                                   const QString& pdfFile);

} // namespace pellatra
