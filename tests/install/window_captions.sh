#!/usr/bin/env bash
# The window manager shows each caption exactly as the program gives it. Qt
# appends the application display name to every caption once one is set
# ("Confirm" would read "Confirm — Pellatra"), which the widget suites cannot
# see: they read the widgets' own titles. So the built program runs here on
# a virtual X display with a scenario file, and the caption is read from the
# X server.
set -euo pipefail
: "${PELLATRA_BUILD_DIR:?}" "${PELLATRA_SOURCE_DIR:?}"
source "$PELLATRA_SOURCE_DIR/tests/support/need.sh"
need xvfb-run xvfb
need xauth xauth
need xwininfo x11-utils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A program folder of its own, so that KTLV.INI stays out of the build.
mkdir -p "$work/bin" "$work/home"
mkdir -m 700 "$work/run"
cp "$PELLATRA_BUILD_DIR/pellatra" "$work/bin/"
cp "$PELLATRA_SOURCE_DIR/tests/data/golden/samples.ktl" "$work/samples.ktl"

names=$(env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/run" \
  PELLATRA_NO_NETWORK=1 QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" "$2" >"$3" 2>&1 &
    pid=$!
    for _ in $(seq 600); do
      xwininfo -root -tree | grep -qF "\"Pellatra - samples.ktl" && break
      kill -0 $pid 2>/dev/null || break
      sleep 0.1
    done
    xwininfo -root -tree | sed -n "s/^ *0x[0-9a-f]* \"\(.*\)\": .*/\1/p"
    kill -TERM $pid 2>/dev/null
    wait $pid || true' _ "$work/bin/pellatra" "$work/samples.ktl" "$work/log")
cat "$work/log"
echo "window names:"
echo "$names"
grep -qxF "Pellatra - samples.ktl" <<<"$names" ||
  { echo "FAIL: no window captioned \"Pellatra - samples.ktl\"" >&2; exit 1; }
if grep -F " — " <<<"$names"; then
  echo "FAIL: a caption has something appended" >&2
  exit 1
fi
echo "ok"
