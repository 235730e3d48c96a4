// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scenario comparison on paper: the scenarios named by letter under the
// title, the letters heading the figure columns, one line per result under
// its calculator's name, and the scenarios that could not be read at the
// end. Laid out for the table it is made with, so each print makes its own.

#include "calculators/CompareModel.h"
#include "reports/ReportEngine.h"

namespace pellatra {

class TQRCompare : public report::Report {
public:
    explicit TQRCompare(const CompareTable& table);

    // The left edge of the figure columns and their width: the columns
    // share what the page leaves beside the result captions.
    static constexpr double kLeft = 45;
    static constexpr double kRight = 740;
    static constexpr double kFiguresLeft = 190;

private:
    struct Line {
        QString heading;   // a calculator's name, or a note; else empty
        QStringList cells; // the result's caption, then its figures
        bool note = false;
    };
    bool RepNeedData();

    QList<Line> m_lines;
    int m_next = 0;
    int m_figureCount = 0;
};

} // namespace pellatra
