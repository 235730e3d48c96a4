#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# debian/control's Build-Depends and scripts/deps.sh's lists name the same
# packages, so that the package build and the README's commands need the
# same machine: every package deps.sh builds with is a Build-Depends (g++
# comes with build-essential), every Build-Depends without a profile is one
# deps.sh builds with, and one marked <!nocheck> is one deps.sh installs to
# run or test the program. Copies of debian/control with one fault each
# prove that each way the lists can part is named.
set -euo pipefail
: "${PELLATRA_SOURCE_DIR:?}"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# compare CONTROL: prints each disagreement with scripts/deps.sh, fails if any.
compare() {
  local control=$1
  # shellcheck source=../../scripts/deps.sh
  source "$PELLATRA_SOURCE_DIR/scripts/deps.sh"
  local -A build=() other=() plain=()
  local p entry name faults=0
  for p in "${PELLATRA_PACKAGES_BUILD[@]}"; do build[$p]=1; done
  for p in "${PELLATRA_PACKAGES_RUN[@]}" "${PELLATRA_PACKAGES_TEST[@]}"; do other[$p]=1; done
  # The field with its continuation lines, comments left out, one entry a line.
  while IFS= read -r entry; do
    entry=$(sed -E 's/^[[:space:]]+|[[:space:]]+$//g' <<<"$entry")
    [ -n "$entry" ] || continue
    name=${entry%%[ (:<\[]*}
    if [[ $entry == *"<!nocheck>"* ]]; then
      [ -n "${other[$name]:-}" ] ||
        { echo "Build-Depends $name <!nocheck>: scripts/deps.sh installs it to run or test nothing"; faults=$((faults + 1)); }
    elif [ "$name" = debhelper-compat ]; then
      :
    else
      plain[$name]=1
      [ -n "${build[$name]:-}" ] ||
        { echo "Build-Depends $name: not in scripts/deps.sh's build list (a package only the suites need is marked <!nocheck>)"; faults=$((faults + 1)); }
    fi
  done < <(awk '/^#/ { next } /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
                on && /^[ \t]/ { print; next } { on = 0 }' "$control" | tr ',' '\n')
  for p in "${PELLATRA_PACKAGES_BUILD[@]}"; do
    [ "$p" != g++ ] || continue
    [ -n "${plain[$p]:-}" ] ||
      { echo "scripts/deps.sh builds with $p: debian/control's Build-Depends lack it"; faults=$((faults + 1)); }
  done
  [ $faults -eq 0 ]
}

control=$PELLATRA_SOURCE_DIR/debian/control
out=$(compare "$control" 2>&1) || fail "debian/control and scripts/deps.sh disagree:
$out"
echo "debian/control's Build-Depends agree with scripts/deps.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# name | sed program applied to debian/control | what the comparison must say
cases=(
  "a build package missing|/^ *libsodium-dev,\$/d|deps.sh builds with libsodium-dev: debian/control's Build-Depends lack it"
  "the last one missing, with its comma|s/^( *libsimpleini-dev),\$/\\1/; /^ *libsodium-dev,\$/d; /<!nocheck>/d|builds with libsodium-dev"
  "a package deps.sh never installs|s/^( *cmake,)\$/\\1 libfoo-dev (>= 2),/|Build-Depends libfoo-dev: not in scripts/deps.sh's build list"
  "a suites' package without its profile|s/fonts-liberation <!nocheck>/fonts-liberation/|Build-Depends fonts-liberation: not in scripts/deps.sh's build list"
  "a profile on a package deps.sh never installs|s/^( *cmake,)\$/\\1 libfoo1 <!nocheck>,/|Build-Depends libfoo1 <!nocheck>: scripts/deps.sh installs it to run or test nothing"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name program expected <<<"$c"
  sed -E "$program" "$control" >"$work/control"
  cmp -s "$control" "$work/control" && fail "$name: the case changed nothing in debian/control"
  if out=$(compare "$work/control" 2>&1); then
    fail "$name: the comparison passed"
  fi
  grep -qF "$expected" <<<"$out" || fail "$name: the comparison said '$out'"
  echo "$name: $(head -n 1 <<<"$out")"
done
echo "ok"
