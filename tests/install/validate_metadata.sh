#!/usr/bin/env bash
# Validates the installed desktop entry, AppStream metainfo and MIME package
# with the desktop's own tools; each check is skipped when its tool is
# missing, the whole test when all are.
set -euo pipefail
: "${PELLATRA_CMAKE:?}" "${PELLATRA_BUILD_DIR:?}" "${PELLATRA_DESKTOP_ID:?}"
datadir=${PELLATRA_INSTALL_DATADIR:-share}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/root "$PELLATRA_CMAKE" --install "$PELLATRA_BUILD_DIR" --prefix /usr >/dev/null
share=$work/root/usr/$datadir

ran=0
if command -v desktop-file-validate >/dev/null; then
  echo "== desktop-file-validate"
  desktop-file-validate "$share/applications/$PELLATRA_DESKTOP_ID.desktop"
  ran=1
else
  echo "desktop-file-validate missing (desktop-file-utils): skipped"
fi
if command -v appstreamcli >/dev/null; then
  echo "== appstreamcli validate"
  appstreamcli validate --no-net --explain "$share/metainfo/$PELLATRA_DESKTOP_ID.metainfo.xml"
  ran=1
else
  echo "appstreamcli missing (appstream): skipped"
fi
if command -v update-mime-database >/dev/null; then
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
  ran=1
else
  echo "update-mime-database missing (shared-mime-info): skipped"
fi
[ $ran -eq 1 ] || exit 77
echo "ok"
