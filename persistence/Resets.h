// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/MainState.h"

namespace pellatra {

class CalcPage;
class Workspace;

// The run-wide state as the start left it at the two points where pages
// read it: once the preferences file was read (the two single-page resets
// run then) and once the zero reset had cleared its share.
struct StartStates {
    MainState preferences;
    MainState zeroed;
};

// What every run starts from, the window's and the report command's alike:
// the preferences file, the two single-page resets, then every calculator
// to zero. Pages the workspace has not made yet are left to startPage(),
// with the states returned here.
StartStates LoadStartValues(Workspace& ws);

// The start's share of one page, for a page made after the start: the same
// steps on that page, with the run-wide state as the start had it at each
// step, whatever it holds now. The state the page found is put back, and
// since pages only read it, nothing else of the start is repeated.
void startPage(Workspace& ws, CalcPage& page, const StartStates& at);

// Every calculator to zero values (clearing the value-set flag and the
// general preference values) or to sample values.
void ResetAllToZero(Workspace& ws);
void ResetAllToSamples(Workspace& ws);

} // namespace pellatra
