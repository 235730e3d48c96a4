#!/usr/bin/env bash
# Validates the installed desktop entry, AppStream metainfo and MIME package
# with the desktop's own tools. The test command installs them, so a missing
# tool fails the test with the package to install.
set -euo pipefail
: "${PELLATRA_CMAKE:?}" "${PELLATRA_BUILD_DIR:?}" "${PELLATRA_DESKTOP_ID:?}"
datadir=${PELLATRA_INSTALL_DATADIR:-share}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/root "$PELLATRA_CMAKE" --install "$PELLATRA_BUILD_DIR" --prefix /usr >/dev/null
share=$work/root/usr/$datadir

need() {
  command -v "$1" >/dev/null || { echo "FAIL: $1 missing: install the Debian package $2" >&2; exit 1; }
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need update-mime-database shared-mime-info

echo "== desktop-file-validate"
desktop-file-validate "$share/applications/$PELLATRA_DESKTOP_ID.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$share/metainfo/$PELLATRA_DESKTOP_ID.metainfo.xml"

# The database built from the package alone must map "*.ktl" to the type
# the desktop entry opens.
echo "== update-mime-database"
update-mime-database "$share/mime"
type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$share/applications/$PELLATRA_DESKTOP_ID.desktop")
grep -q ":$type:\*\.ktl$" "$share/mime/globs2" || {
  cat "$share/mime/globs2" >&2
  echo "FAIL: *.ktl is not mapped to $type" >&2
  exit 1
}
echo "ok"
