#pragma once

namespace pellatra {

class Workspace;

// The two single-page resets that start-up runs before everything else.
void ResetAmortValues(Workspace& ws);
void ResetPPCValues(Workspace& ws);

// What every run starts from, the window's and the report command's alike:
// the preferences file, the two single-page resets, then every calculator
// to zero.
void LoadStartValues(Workspace& ws);

// Every calculator to zero values (clearing the value-set flag and the
// general preference values) or to sample values.
void ResetAllToZero(Workspace& ws);
void ResetAllToSamples(Workspace& ws);

} // namespace pellatra
