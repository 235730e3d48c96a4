#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The version is written once, as the project's; debian/changelog cannot
# take it from there, so its newest entry must name the same one. The
# program, the manual page and the metainfo of the build carry it, with the
# newest entry's day as the release date.
set -euo pipefail
: "${PELLATRA_SOURCE_DIR:?}" "${PELLATRA_BUILD_DIR:?}" "${PELLATRA_VERSION:?}" "${PELLATRA_DESKTOP_ID:?}"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
changelog=$PELLATRA_SOURCE_DIR/debian/changelog
logged=$(sed -nE '1s/^pellatra \(([^)]+)\) .*/\1/p' "$changelog")
[ "$logged" = "$PELLATRA_VERSION" ] ||
  fail "debian/changelog's newest entry is '$logged', the project's version $PELLATRA_VERSION: add an entry"
day=$(date -u -d "$(sed -nE '0,/^ -- /s/^ -- .*>  (.*)$/\1/p' "$changelog")" +%F) ||
  fail "debian/changelog's newest entry has no date date(1) reads"
echo "version $PELLATRA_VERSION of $day"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$PELLATRA_BUILD_DIR/pellatra" --version)
[ "$out" = "Pellatra $PELLATRA_VERSION" ] || fail "the program says '$out'"
th=$(sed -n 2p "$PELLATRA_BUILD_DIR/packaging/doc/pellatra.1")
[ "$th" = ".TH PELLATRA 1 \"$day\" \"Pellatra $PELLATRA_VERSION\" \"User Commands\"" ] ||
  fail "the manual page's heading is '$th'"
grep -qF "<release version=\"$PELLATRA_VERSION\" date=\"$day\"/>" \
  "$PELLATRA_BUILD_DIR/packaging/$PELLATRA_DESKTOP_ID.metainfo.xml" || fail "the metainfo names another release"
echo "ok"
