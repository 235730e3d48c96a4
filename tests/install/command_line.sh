#!/usr/bin/env bash
# The built program answers --help and --version on a machine with no
# display (no QT_QPA_PLATFORM, no X server, no Wayland), and refuses a bad
# command line with a message and a non-zero exit; the manual page documents
# every option --help lists.
set -euo pipefail
: "${PELLATRA_BUILD_DIR:?}"
program=$PELLATRA_BUILD_DIR/pellatra
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

out=$(run --version) || fail "--version ended with $?"
echo "$out"
grep -Eqx 'Pellatra [0-9]+\.[0-9]+\.[0-9]+' <<<"$out" || fail "--version printed '$out'"

out=$(run --help) || fail "--help ended with $?"
echo "$out"
grep -q 'FILE.ktl' <<<"$out" || fail "--help does not name FILE.ktl"
grep -q -- '--version' <<<"$out" || fail "--help does not list --version"

manual=$PELLATRA_BUILD_DIR/packaging/doc/pellatra.1
[ -f "$manual" ] || fail "no manual page in the build"
options=$(grep -Eo -- '(^|[ ,])--[a-z][a-z-]*' <<<"$out" | tr -d ' ,' | sort -u)
[ -n "$options" ] || fail "no option found in the --help text"
for option in $options; do
  # roff writes each '-' of an option as '\-'.
  grep -qF -- "${option//-/\\-}" "$manual" || fail "the manual page does not document $option"
done

for bad in "--bogus" "a.ktl b.ktl"; do
  rc=0
  # shellcheck disable=SC2086 # two words on purpose
  err=$(run $bad 2>&1 >/dev/null) || rc=$?
  [ $rc -ne 0 ] || fail "'$bad' was accepted"
  [ -n "$err" ] || fail "'$bad' was refused without a message"
  echo "$bad: $err"
done
echo "ok"
