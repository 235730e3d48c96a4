// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzz target shares: a Qt application made once per process, the
// two locales the readers are tried under, and a guard that closes any modal
// window an input manages to open, so a message box shows up as the input
// that caused it rather than as a hang.

#include <QLocale>

#include <cstddef>
#include <cstdint>

namespace pellatra::fuzz {

// Creates the offscreen application on first use and returns nothing;
// `widgets` asks for a QApplication rather than a QCoreApplication.
void ensureApplication(bool widgets);

// United States English for an even selector byte, German (comma decimals,
// point grouping) for an odd one.
QLocale localeFor(std::uint8_t selector);

// Texts as the readers receive them: files are single-byte text, so every
// byte maps to one character and NULs stay in.
QString latin1Text(const std::uint8_t* data, std::size_t size);

} // namespace pellatra::fuzz
