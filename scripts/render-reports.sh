#!/usr/bin/env bash
# Renders every report from the sample values to PDF and to one PNG per page,
# for a person to compare with the layouts. Usage:
#   scripts/render-reports.sh [build folder] [output folder]
# The build folder defaults to build, the output folder to reports-out in it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
out=${2:-$build/reports-out}

# shellcheck source=scripts/deps.sh
source "$root/scripts/deps.sh"
pellatra_need test look

cmake --build "$build" --target reports_tst_reports
rm -rf "$out"
mkdir -p "$out"
PELLATRA_REPORT_DIR="$out" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  "$build/tests/reports_tst_reports" renderSamplesForReview

for pdf in "$out"/*.pdf; do
  pdftoppm -png -r 96 "$pdf" "${pdf%.pdf}"
done
ls -1 "$out"
