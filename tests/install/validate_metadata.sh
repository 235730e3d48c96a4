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
echo "== appstreamcli validate --pedantic"
metainfo=$share/metainfo/$PELLATRA_DESKTOP_ID.metainfo.xml
# Offline, so the test needs no network; the addresses it would fetch are
# checked below instead. Pedantic remarks fail too; the one note left
# ("cid-maybe-not-rdns") is about the maker's domain, whose top level the
# validator does not know.
appstreamcli validate --pedantic --no-net --explain "$metainfo" | tee "$work/appstream.log"
if grep -Eq '^[EWP]: ' "$work/appstream.log"; then
  echo "FAIL: appstreamcli has remarks on the metainfo" >&2
  exit 1
fi
# Software centres fetch every address in the metainfo; a host under the
# reserved .example domain never answers.
if grep -En '://[^/"<]*\.example([:/"<]|$)' "$metainfo"; then
  echo "FAIL: the metainfo points at an example host" >&2
  exit 1
fi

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
