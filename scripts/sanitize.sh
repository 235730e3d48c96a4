#!/usr/bin/env bash
# Builds the test suites with the address and undefined-behaviour sanitizers
# and runs them all. Any report ends the test that made it (the sanitizers
# abort instead of recovering), so CI fails on the first one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
pellatra_need sanitize
export QT_QPA_PLATFORM=offscreen
build_dir="$PELLATRA_ROOT/build-asan"
pellatra_configure_and_build "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELLATRA_BUILD_TESTS=ON -DPELLATRA_BUILD_BENCH=OFF -DPELLATRA_SANITIZE=ON

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PELLATRA_ROOT/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
