// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pellatra {
// Registers the compiled-in pictures; the resources live in a static
// library, so nothing registers them by itself. Safe to call repeatedly.
void initResources();
} // namespace pellatra
