// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The start the page benchmarks share: offscreen unless told otherwise, the
// program's settings kept out of the user's folders, one main window for
// every benchmark of the run.

#include "shell/Main.h"

#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <memory>

namespace pellatra::bench {

// Runs the benchmarks with frm set to the main window, shown or not.
inline int runPageBenchmarks(int argc, char** argv, TfrmMain*& frm, bool shown)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window registers the file type and reads its settings at start;
    // keep that out of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    auto window = std::make_unique<TfrmMain>();
    frm = window.get();
    if (shown) {
        window->show();
        QApplication::processEvents();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frm = nullptr;
    return 0;
}

} // namespace pellatra::bench
