#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file of the project carries the licence line; on a small tree,
# scripts/spdx.sh --check names exactly the files without it, and the script
# marks those once, leaving the rest and the build folders as they were.
set -euo pipefail
: "${PELLATRA_SOURCE_DIR:?}"
script=$PELLATRA_SOURCE_DIR/scripts/spdx.sh
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

bash "$script" --check "$PELLATRA_SOURCE_DIR" || fail "C++ files without the licence line (above)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/sub" "$tree/build-tests" "$tree/obj-x86_64-linux-gnu"
line='// SPDX-License-Identifier: GPL-3.0-or-later'
printf '%s\n#include <vector>\n' "$line" >"$tree/marked.cpp"
printf '// The window.\n%s\n#pragma once\n' "$line" >"$tree/under-comment.h"
printf '#include <vector>\nint f();\n' >"$tree/bare.cpp"
: >"$tree/empty.h"
printf 'int g();\n' >"$tree/sub/bare.h"
printf 'x\n' >"$tree/notes.txt"
printf '// moc output\n' >"$tree/build-tests/moc_window.cpp"
printf '// moc output\n' >"$tree/obj-x86_64-linux-gnu/moc_window.cpp"
cp -r "$tree" "$work/before"

rc=0
out=$(bash "$script" --check "$tree" 2>&1) || rc=$?
echo "$out"
[ $rc -ne 0 ] || fail "--check passed a tree with unmarked files"
named=$(sed -n 's/^no licence line: //p' <<<"$out" | sort | tr '\n' ' ')
[ "$named" = "bare.cpp empty.h sub/bare.h " ] || fail "--check named '$named'"
diff -r "$work/before" "$tree" >/dev/null || fail "--check changed the tree"

bash "$script" "$tree"
bash "$script" --check "$tree" >/dev/null || fail "files still unmarked after the script ran"
[ "$(cat "$tree/bare.cpp")" = "$(printf '%s\n#include <vector>\nint f();' "$line")" ] ||
  fail "bare.cpp is not its old text under the licence line"
[ "$(cat "$tree/empty.h")" = "$line" ] || fail "the empty header did not get the line alone"
for f in marked.cpp under-comment.h notes.txt build-tests/moc_window.cpp \
  obj-x86_64-linux-gnu/moc_window.cpp; do
  cmp -s "$work/before/$f" "$tree/$f" || fail "$f changed"
done
cp -r "$tree" "$work/once"
bash "$script" "$tree"
diff -r "$work/once" "$tree" || fail "a second run changed files"
echo "ok"
