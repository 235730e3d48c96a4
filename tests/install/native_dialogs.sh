#!/usr/bin/env bash
# The program opens the desktop's own file dialogs (the portal's in a
# sandbox): no program source may turn them off, neither per dialog
# (DontUseNativeDialog) nor for the whole application
# (AA_DontUseNativeDialogs). Only the test programs do, so that a test can
# drive Qt's widget dialogs.
set -euo pipefail
: "${PELLATRA_SOURCE_DIR:?}"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cd "$PELLATRA_SOURCE_DIR"

mapfile -t sources < <(find . \( -path ./tests -o -path ./bench -o -path ./fuzz -o -path ./.git \
  -o -name 'build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
# A scan that found none of the dialogs' code proves nothing.
dialogs=$(grep -l 'QFileDialog' "${sources[@]}" || true)
[ -n "$dialogs" ] || fail "no program source opens a QFileDialog: the scan looks in the wrong place"
echo "file dialogs in:" $dialogs

if grep -n 'DontUseNativeDialog' "${sources[@]}"; then
  fail "program code turns the desktop's file dialogs off"
fi
grep -q 'AA_DontUseNativeDialogs' tests/support/GuiTest.cpp ||
  fail "the test fixture does not force Qt's widget dialogs"
echo "ok"
