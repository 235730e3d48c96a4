// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Check for New Version": the update wizard, which lives in the update
// module (Qt Network, libsodium) and is loaded when first asked for.

class QWidget;

namespace pellatra {

// Runs the wizard over window. True when an update was started and the
// program should end. A module that cannot be loaded throws
// std::runtime_error.
bool runUpdateCheck(QWidget* window);

inline constexpr char kRunUpdateCheck[] = "pellatra_run_update_check";

} // namespace pellatra
