#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source file opens with the licence line. This puts it first in
# each file that lacks it and leaves the others as they are, so it can run
# again after files are added. With --check it changes nothing, names each
# file without the line and fails if there is one.
#   scripts/spdx.sh [--check] [FOLDER]   (default: the project)
set -euo pipefail
line='// SPDX-License-Identifier: GPL-3.0-or-later'

check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

# Build folders hold generated sources (moc, rcc), which are not ours to
# mark; debian/ holds a package build's staging.
mapfile -d '' files < <(find "$root" \( -name .git -o -name 'build*' -o -name 'obj-*' \
  -o -path "$root/debian" \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

missing=0
for f in "${files[@]}"; do
  # A line a few lines down (under a comment the file began with) counts:
  # adding a second one above it would only repeat it.
  head -n 5 "$f" | grep -qF 'SPDX-License-Identifier:' && continue
  if [ $check -eq 1 ]; then
    echo "no licence line: ${f#"$root"/}"
    missing=$((missing + 1))
  else
    { printf '%s\n' "$line"; cat "$f"; } >"$f.spdx" && cat "$f.spdx" >"$f" && rm -f "$f.spdx"
  fi
done
if [ $check -eq 1 ] && [ $missing -gt 0 ]; then
  echo "$missing C++ file(s) without the licence line; run scripts/spdx.sh" >&2
  exit 1
fi
exit 0
