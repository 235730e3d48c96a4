#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each: first over
# its kept regression inputs, then from its seed corpus for a bounded time.
# Fails on a crash, a sanitizer report, a hang or a leak. Usage:
#   scripts/fuzz.sh [seconds per target]        (default 30)
# Findings (libFuzzer's crash-*, leak-*, oom-* and timeout-* files) are
# written to build-fuzz/findings/<target>/, never into the tree; the summary
# of executions per target to build-fuzz/fuzz-summary.txt.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
pellatra_need fuzz
seconds=${1:-30}
build_dir="$PELLATRA_ROOT/build-fuzz"
fuzz_dir="$PELLATRA_ROOT/fuzz"

targets=()
for src in "$fuzz_dir"/fuzz_*.cpp; do
  name=$(basename "$src" .cpp)
  targets+=("$name")
done

CXX=clang++ CC=clang cmake -S "$PELLATRA_ROOT" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLATRA_BUILD_TESTS=OFF -DPELLATRA_BUILD_BENCH=OFF \
  -DPELLATRA_SANITIZE=ON -DPELLATRA_FUZZ=ON
cmake --build "$build_dir" --parallel "$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PELLATRA_ROOT/scripts/lsan.supp:print_suppressions=0"

summary="$build_dir/fuzz-summary.txt"
: >"$summary"
status=0
for name in "${targets[@]}"; do
  reader=${name#fuzz_}
  exe="$build_dir/fuzz/$name"
  findings="$build_dir/findings/$reader"
  work="$build_dir/corpus-work/$reader"
  rm -rf "$findings"
  mkdir -p "$findings" "$work"

  regressions=("$fuzz_dir/regressions/$reader"/*)
  if [ -e "${regressions[0]}" ]; then
    echo "== $name: ${#regressions[@]} regression inputs"
    if ! "$exe" -timeout=20 -rss_limit_mb=4096 -artifact_prefix="$findings/" "${regressions[@]}"; then
      echo "FAIL: $name fails on a kept regression input" >&2
      status=1
      continue
    fi
  fi

  echo "== $name: ${seconds}s from corpus/$reader"
  log="$findings/run.log"
  # The work corpus lives in the build folder, so a run never edits the
  # seeds that are kept in the repository.
  if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "$fuzz_dir/corpus/$reader" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "$reader ${runs:-0}" >>"$summary"
    echo "   ${runs:-0} executions, no finding"
  else
    tail -n 60 "$log" >&2
    echo "FAIL: $name found a fault; the input is in $findings" >&2
    echo "$reader FAILED" >>"$summary"
    status=1
  fi
done
cat "$summary"
exit $status
