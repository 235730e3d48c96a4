#pragma once

namespace pellatra {

class TfrmMain;

// The two single-page resets that start-up runs before everything else.
void ResetAmortValues(TfrmMain& frm);
void ResetPPCValues(TfrmMain& frm);

// Every calculator to zero values (clearing the value-set flag and the
// general preference values) or to sample values.
void ResetAllToZero(TfrmMain& frm);
void ResetAllToSamples(TfrmMain& frm);

} // namespace pellatra
