#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what apt would install:
# the dependencies on the Qt modules, libsodium and the report font, and the
# program, help, desktop entry, MIME package, metainfo and icons under /usr.
# The checked package is left in the build folder, where a clean-machine
# check installs it.
set -euo pipefail
: "${PELLATRA_CPACK:?}" "${PELLATRA_BUILD_DIR:?}" "${PELLATRA_DESKTOP_ID:?}"
# The test command installs these; a missing one is a fault of the set-up,
# never a reason to skip.
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "FAIL: ${tool%%:*} missing: install the Debian package ${tool#*:}" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$PELLATRA_CPACK" -G DEB --config "$PELLATRA_BUILD_DIR/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$work"/pellatra_*.deb)
[ -f "${debs[0]}" ] || fail "no pellatra_*.deb"
deb=${debs[0]}
echo "$(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6network6 \
  libqt6charts6 libqt6svg6 libqt6help6 libqt6sql6-sqlite libsodium23 fonts-liberation; do
  grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends" || fail "Depends lacks $pkg"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/pellatra ./usr/share/pellatra/help/KTLV.qhc ./usr/share/pellatra/help/KTLV.qch \
  "./usr/share/applications/$PELLATRA_DESKTOP_ID.desktop" ./usr/share/mime/packages/pellatra.xml \
  "./usr/share/metainfo/$PELLATRA_DESKTOP_ID.metainfo.xml" \
  ./usr/share/icons/hicolor/scalable/apps/pellatra.svg \
  ./usr/share/icons/hicolor/48x48/apps/pellatra.png; do
  grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done

dpkg-deb -x "$deb" "$work/x"
grep -qx 'Exec="/usr/bin/pellatra" %f' "$work/x/usr/share/applications/$PELLATRA_DESKTOP_ID.desktop" ||
  fail "the packaged desktop entry does not start /usr/bin/pellatra"
rm -f "$PELLATRA_BUILD_DIR"/pellatra_*.deb
cp "$deb" "$PELLATRA_BUILD_DIR/"
echo "ok"
