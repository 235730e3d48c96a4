// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StringGridAccessible.h"

#include "widgets/StringGrid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QWindow>

namespace pellatra {

namespace {

class AccessibleGrid;

// One cell of the grid, header or body, addressed by its place in the whole
// grid; its text is read live, so a cell kept across a recalculation says
// the new figure.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(StringGrid* grid, int col, int row) : m_grid(grid), m_col(col), m_row(row) {}

    bool isValid() const override
    {
        return m_grid && m_col < m_grid->colCount() && m_row < m_grid->rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    bool isColumnHeader() const { return m_grid && m_row < m_grid->fixedRows(); }
    bool isRowHeader() const { return m_grid && !isColumnHeader() && m_col < m_grid->fixedCols(); }

    QAccessible::Role role() const override
    {
        if (isColumnHeader())
            return QAccessible::ColumnHeader;
        if (isRowHeader())
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const QString own = m_grid->cell(m_col, m_row).simplified();
        if (t == QAccessible::Name)
            return own;
        // What the figure stands for, for a screen reader that does not ask
        // the table for the headers itself.
        if (t == QAccessible::Description && role() == QAccessible::Cell) {
            QStringList headers;
            for (int c = 0; c < m_grid->fixedCols(); ++c)
                headers << m_grid->cell(c, m_row).simplified();
            if (m_grid->fixedRows() > 0)
                headers << m_grid->cell(m_col, 0).simplified();
            headers.removeAll(QString());
            return headers.join(QStringLiteral(", "));
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (isColumnHeader()) {
            QHeaderView* h = m_grid->horizontalHeader();
            const QRect r(h->sectionViewportPosition(m_col), 0, h->sectionSize(m_col), h->height());
            return QRect(h->viewport()->mapToGlobal(r.topLeft()), r.size());
        }
        const QRect r = m_grid->visualRect(m_grid->model()->index(m_row, m_col));
        return QRect(m_grid->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const QRect shown = m_grid->viewport()->rect();
        if (!isColumnHeader()) {
            const QRect r = m_grid->visualRect(m_grid->model()->index(m_row, m_col));
            s.offscreen = !shown.intersects(r);
            s.invisible = r.isEmpty();
        }
        if (role() == QAccessible::Cell) {
            s.focusable = true;
            s.selectable = true;
            s.selected = isSelected();
            s.focused = m_grid->hasFocus() &&
                        m_grid->currentIndex() == m_grid->model()->index(m_row, m_col);
        }
        s.readOnly = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface && role() == QAccessible::Cell)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The table's own counting: body cells only.
    int columnIndex() const override { return m_col - m_grid->fixedCols(); }
    int rowIndex() const override { return m_row - m_grid->fixedRows(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    bool isSelected() const override
    {
        return m_grid && m_grid->selectedCol() == m_col && m_grid->selectedRow() == m_row;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<StringGrid> m_grid;
    int m_col;
    int m_row;
};

class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~AccessibleGrid() override { forgetCells(); }

    StringGrid* grid() const { return static_cast<StringGrid*>(widget()); }

    // Every cell of the whole grid, made when first asked for.
    QAccessibleInterface* cell(int col, int row) const
    {
        StringGrid* g = grid();
        if (col < 0 || row < 0 || col >= g->colCount() || row >= g->rowCount())
            return nullptr;
        const int index = row * g->colCount() + col;
        if (const auto it = m_cells.constFind(index); it != m_cells.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* iface = new AccessibleCell(g, col, row);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }

    int childCount() const override { return grid()->colCount() * grid()->rowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int cols = grid()->colCount();
        return index < 0 || cols == 0 ? nullptr : cell(index % cols, index / cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || child->parent() != this)
            return -1;
        for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
            if (QAccessible::accessibleInterface(*it) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        StringGrid* g = grid();
        const QPoint local = g->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex i = g->indexAt(local);
        return i.isValid() ? cell(i.column(), i.row()) : QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex i = grid()->currentIndex();
        return grid()->hasFocus() && i.isValid() ? cell(i.column(), i.row()) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return cell(column + grid()->fixedCols(), row + grid()->fixedRows());
    }
    int columnCount() const override
    {
        return std::max(0, grid()->colCount() - grid()->fixedCols());
    }
    int rowCount() const override { return std::max(0, grid()->rowCount() - grid()->fixedRows()); }
    QString columnDescription(int column) const override
    {
        return grid()->fixedRows() > 0 ? grid()->cell(column + grid()->fixedCols(), 0).simplified()
                                       : QString();
    }
    QString rowDescription(int row) const override
    {
        return grid()->fixedCols() > 0 ? grid()->cell(0, row + grid()->fixedRows()).simplified()
                                       : QString();
    }
    int selectedCellCount() const override { return grid()->selectedCol() < 0 ? 0 : 1; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        if (grid()->selectedCol() < 0)
            return {};
        return {cell(grid()->selectedCol(), grid()->selectedRow())};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // A cell reads its text live: new figures keep it, only a new shape
        // of the grid ends it.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            forgetCells();
    }

private:
    void forgetCells()
    {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    mutable QHash<int, QAccessible::Id> m_cells;
};

AccessibleGrid* gridInterface(StringGrid* grid)
{
    return static_cast<AccessibleGrid*>(QAccessible::queryAccessibleInterface(grid));
}

QList<QAccessibleInterface*> AccessibleCell::columnHeaderCells() const
{
    if (!m_grid || m_grid->fixedRows() == 0)
        return {};
    return {gridInterface(m_grid)->cell(m_col, 0)};
}

QList<QAccessibleInterface*> AccessibleCell::rowHeaderCells() const
{
    QList<QAccessibleInterface*> out;
    if (!m_grid)
        return out;
    for (int c = 0; c < m_grid->fixedCols(); ++c)
        out << gridInterface(m_grid)->cell(c, m_row);
    return out;
}

QAccessibleInterface* gridFactory(const QString&, QObject* object)
{
    if (auto* g = qobject_cast<StringGrid*>(object))
        return new AccessibleGrid(g);
    return nullptr;
}

} // namespace

QWidget* withStringGridAccessibility(QWidget* parent)
{
    // Qt keeps the first interface it finds for an object; the factory must
    // be there before a grid is made.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
    return parent;
}

void claimAccessibleInterface(StringGrid* grid)
{
    // An interface asked for while the grid was still being built is the
    // toolkit's own table, which would show the header row as data.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    if (iface && !dynamic_cast<AccessibleGrid*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

int accessibleChildIndex(const StringGrid* grid, int col, int row)
{
    return row * grid->colCount() + col;
}

} // namespace pellatra
