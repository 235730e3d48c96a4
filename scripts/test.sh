#!/usr/bin/env bash
# Builds Pellatra with its tests and runs every test headless. Fails when the
# build fails, when any test fails, and when no test runs at all.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
pellatra_need test
export QT_QPA_PLATFORM=offscreen
build_dir="$PELLATRA_ROOT/build-tests"
pellatra_configure_and_build "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLATRA_BUILD_TESTS=ON

# Unit suites run in parallel; the widget suites one at a time (RUN_SERIAL).
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
