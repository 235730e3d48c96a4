// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `pellatra --report PAGE --pdf OUT.pdf FILE.ktl`: the report that Print
// gives on a page, for a scenario file, written as PDF with no window shown
// and no display needed. The pages are made as in the window (preferences,
// start-up resets, the file, the page's entry calculation) but never shown,
// so the report is the one the window would print.

#include "reports/Preview.h"

#include <QList>
#include <QString>

namespace pellatra {

// Runs the command in a QApplication on the offscreen platform; returns the
// exit code: 0 when the PDF was written, 1 when the file could not be read,
// a page's figures failed or the PDF could not be written (the reason on
// standard error).
int writeReportFromCommandLine(const QString& pageId, const QString& scenarioFile,
                               const QString& pdfFile);

// What the command prints, as prepared pages: the page's report and the
// calculator summary. Empty, with the reason on standard error, where the
// command would end with 1 before writing.
struct CommandReport {
    QList<PreviewJob> jobs;
    bool failed = false;
};
CommandReport reportFromCommandLine(const QString& pageId, const QString& scenarioFile);

} // namespace pellatra
