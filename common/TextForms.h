// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text forms every layer shares. Each takes the QLocale it formats with;
// nothing here keeps a formatting state of its own.

#include <QLocale>
#include <QString>

#include <cstdint>

namespace pellatra {

// The locale the program formats with: the user's, except that the bare "C"
// locale (no regional settings at all) is taken as United States English.
QLocale programLocale();
QLocale effectiveLocale(const QLocale& loc);

// Number text: 15 significant digits, shortest form, the regional decimal
// separator, exponent form (1.5E-6) below 0.00001 or beyond 15 integer digits.
QString numberText(double v, const QLocale& loc);

// The strict reader of number text: surrounding blanks, a sign, digits with
// at most one regional decimal separator and an optional exponent. Anything
// else (thousands separators, another decimal separator, "inf", an overflow)
// raises ConversionError "'<text>' is not a valid floating point value",
// the text quoted as quotedForMessage quotes it.
double readNumberText(const QString& text, const QLocale& loc);
bool tryReadNumberText(const QString& text, const QLocale& loc, double* out);

// A text from outside the program (a file's line, a key's value) as a
// message quotes it: in single quotes, cut after kQuotedLength characters
// with "…", and with line breaks and other control characters shown as
// spaces, so that a message stays one readable line.
inline constexpr int kQuotedLength = 40;
QString quotedForMessage(const QString& text);

// General text with p significant digits: shortest form, exponent form only
// beyond p integer digits or below 0.00001.
QString generalText(double v, int p, const QLocale& loc);
// The same digits as generalText, always written out in full ("1000000",
// "0.000001"), for a figure a person reads beside others of its kind.
QString plainGeneralText(double v, int p, const QLocale& loc);

// Currency text: the value at 10 significant digits, shown with `decimals`
// decimals in the regional currency format (symbol, separators, negative form).
QString currencyText(double v, const QLocale& loc, int decimals = 2);

// Fixed text: `decimals` decimals with regional separators and no grouping,
// the value first rounded to `precision` significant digits.
QString fixedText(double v, int precision, int decimals, const QLocale& loc);

// Round to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double v);

// Round, then take the result as a 32-bit whole number (ConversionError
// when it does not fit).
std::int32_t roundToWhole(double v);

// A whole number taken from a floating value through its decimal text: a
// fraction or a value outside 32 bits raises ConversionError.
std::int32_t toWhole(double v);

} // namespace pellatra
