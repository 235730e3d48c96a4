// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The engine's stand-in for hardware floating-point traps: clear the sticky
// exception flags before a computation, and test them (and the value itself)
// before a result leaves the computation. Underflow and inexact pass.

#include "finance/FpError.h"

#include <cfenv>
#include <cmath>

namespace pellatra {

inline constexpr int kTrappedFpFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Throws FloatingPointError when a trapped flag is raised; clears the flags.
void throwIfFpFlags();

// Throws FloatingPointError if v is not finite or a trapped flag is raised.
double checkedFp(double v);

// Throws FloatingPointError if v is an infinity or a NaN. For values that
// come from arithmetic outside the engine, whose flags may be stale.
double checkedFinite(double v);

// Clears the trapped flags on entry so that a computation only answers for
// its own operations.
class FpScope {
public:
    // Testing first is far cheaper than clearing: glibc's feclearexcept
    // saves and reloads the whole floating-point environment.
    FpScope()
    {
        if (std::fetestexcept(kTrappedFpFlags))
            std::feclearexcept(kTrappedFpFlags);
    }
    FpScope(const FpScope&) = delete;
    FpScope& operator=(const FpScope&) = delete;
    double check(double v) const { return checkedFp(v); }
};

} // namespace pellatra
