// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace pellatra {

// The value's shortest decimal text at 15 significant digits, with "." as the
// decimal point and the exponent form (1.5E-6, 1E20) below 0.00001 or beyond
// 15 integer digits. The locale-free core of the program's number text.
std::string numberTextC(double v, int significantDigits = 15);

// A whole number taken from a floating value the way the program always
// does it: the value is written as decimal text and that text is read as a
// 32-bit whole number. A fraction, an exponent form or a value outside the
// 32-bit range raises ConversionError "'<text>' is not a valid integer value".
std::int32_t wholeFromFloat(double v);

// Reads a decimal whole-number text (optional sign, digits, surrounding
// blanks) as a 32-bit value; anything else raises the same ConversionError.
std::int32_t wholeFromText(const std::string& text);

} // namespace pellatra
