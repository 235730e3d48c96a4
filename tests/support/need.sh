# Sourced by the suites that drive the built program from outside: a tool
# the suite needs, or the Debian package that brings it.
need() {
  command -v "$1" >/dev/null || { echo "FAIL: $1 missing: install the Debian package $2" >&2; exit 1; }
}
