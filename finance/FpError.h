// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Error types shared by every layer. The engine is plain C++, so these derive
// from the standard exceptions and carry their message as UTF-8 text.

#include <stdexcept>
#include <string>

namespace pellatra {

// An arithmetic operation that would have produced an infinity or a NaN
// (invalid operation, division by zero, overflow). Raised before the bad
// value can be returned or stored.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text or a value that cannot be taken as the number asked for: a fraction
// or an out-of-range value where a 32-bit whole number is needed, a file line
// that is no number. Deliberately not a FloatingPointError: the central error
// handler shows a different message for it.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pellatra
