// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Export to CSV…" and "Copy" for a page's grid: the two commands on the
// grid's context menu, and the work behind the File menu's items of the same
// names while the page shows.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;

namespace pellatra {

class CalcHost;
class StringGrid;

class GridExport : public QObject {
    Q_OBJECT
public:
    // fileStem is the suggested file name without its extension.
    GridExport(CalcHost& host, StringGrid* grid, const QString& fileStem);

    // Every row of the grid, the header row first, as the grid shows them,
    // then the rows the page shows under the grid (a totals row).
    QList<QStringList> shownRows() const;
    void setTrailingRows(std::function<QList<QStringList>()> rows) { m_trailing = std::move(rows); }
    QString csvText() const;
    QString tsvText() const;

    // Asks for a file name, then writes the CSV file.
    void exportCsv();
    // Replaces path whole, or leaves an existing file as it was; throws on a
    // file that cannot be written.
    void writeCsv(const QString& path) const;
    // The tab-separated table onto the clipboard.
    void copy() const;

    QAction* exportAction() const { return m_export; }
    QAction* copyAction() const { return m_copy; }

private:
    CalcHost& m_host;
    StringGrid* m_grid;
    QString m_fileStem;
    std::function<QList<QStringList>()> m_trailing;
    QAction* m_export = nullptr;
    QAction* m_copy = nullptr;
};

} // namespace pellatra
