#!/usr/bin/env bash
# Builds Pellatra and starts it. Without a display, start it under xvfb-run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
pellatra_need build
pellatra_configure_and_build "$PELLATRA_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELLATRA_BUILD_TESTS=OFF -DPELLATRA_BUILD_BENCH=OFF
exec "$PELLATRA_ROOT/build/pellatra" "$@"
