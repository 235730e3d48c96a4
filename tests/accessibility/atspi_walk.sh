#!/usr/bin/env bash
# Walks the built program through the accessibility bus, as a screen reader
# sees it: a private D-Bus session with the AT-SPI bus, a virtual X display
# with a window manager, the program with Qt's bridge on, and atspi_walk.py
# pressing keys and reading what the bus reports.
set -euo pipefail
: "${PELLATRA_BUILD_DIR:?}" "${PELLATRA_SOURCE_DIR:?}"
source "$PELLATRA_SOURCE_DIR/tests/support/need.sh"
need xvfb-run xvfb
need xauth xauth
need dbus-run-session dbus
need openbox openbox
need xdotool xdotool
[ -x /usr/libexec/at-spi-bus-launcher ] ||
  { echo "FAIL: the AT-SPI bus is missing: install the Debian package at-spi2-core" >&2; exit 1; }
# Debian's own interpreter, which the python3-pyatspi package is for.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "FAIL: pyatspi missing: install the Debian package python3-pyatspi" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A program folder of its own, so that KTLV.INI stays out of the build.
mkdir -p "$work/bin" "$work/home"
mkdir -m 700 "$work/run"
cp "$PELLATRA_BUILD_DIR/pellatra" "$work/bin/"

status=0
env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/run" \
  PELLATRA_NO_NETWORK=1 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    "$1" >"$2" 2>&1 &
    pid=$!
    status=0
    /usr/bin/python3 "$3" || status=$?
    kill -TERM $pid $wm $bus 2>/dev/null
    wait $pid 2>/dev/null || true
    exit $status' _ "$work/bin/pellatra" "$work/log" "$PELLATRA_SOURCE_DIR/tests/accessibility/atspi_walk.py" \
  2> >(grep -v -e "fd limit" -e "dbus-daemon" -e "SpiRegistry" >&2) || status=$?
if [ $status -ne 0 ]; then
  echo "program output:"
  cat "$work/log"
fi
exit $status
