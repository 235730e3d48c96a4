// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a StringGrid appears to a screen reader: a table of its body cells,
// with its header row as column headers and its fixed columns as row
// headers, so a figure is read with what it stands for, never as one more
// row of data.

#include <QAccessible>

class QWidget;

namespace pellatra {

class StringGrid;

// Makes sure the grid's accessibility factory is in place before the first
// grid is built; returns parent unchanged, for a constructor's base call.
QWidget* withStringGridAccessibility(QWidget* parent);

// Called once the grid is built: drops an interface made for it before.
void claimAccessibleInterface(StringGrid* grid);

// The child index of the cell (col, row) of the grid, in the terms the
// grid's accessible interface counts its children: row by row over the
// whole grid, headers included.
int accessibleChildIndex(const StringGrid* grid, int col, int row);

} // namespace pellatra
