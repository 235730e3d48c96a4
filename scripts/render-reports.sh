#!/usr/bin/env bash
# Renders every report from the sample values to PDF and to one PNG per page,
# for a person to compare with the layouts. Usage:
#   scripts/render-reports.sh [build folder] [output folder]
# The build folder defaults to build-tests, the one scripts/test.sh uses, the
# output folder to reports-out in it. A folder configured without the tests
# (as scripts/run.sh leaves build) is configured with them first; only the
# reports suite is built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-tests}
out=${2:-$build/reports-out}

# shellcheck source=scripts/deps.sh
source "$root/scripts/deps.sh"
pellatra_need test look

if ! grep -qs '^PELLATRA_BUILD_TESTS:BOOL=ON$' "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLATRA_BUILD_TESTS=ON
fi
cmake --build "$build" --parallel "$(nproc)" --target reports_tst_reports
rm -rf "$out"
mkdir -p "$out"
PELLATRA_REPORT_DIR="$out" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  "$build/tests/reports_tst_reports" renderSamplesForReview

for pdf in "$out"/*.pdf; do
  pdftoppm -png -r 96 "$pdf" "${pdf%.pdf}"
done
ls -1 "$out"
