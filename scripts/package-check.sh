#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice by each of the README's package routes,
# dpkg-buildpackage and CPack, from the same commit and with the same
# SOURCE_DATE_EPOCH (the newest changelog entry's), but in different
# folders, at different times, in different time zones and umasks. Fails
# unless the two .deb files of a route are the same bytes, naming the files
# that differ, or if a packaged file holds the build folder or the day of
# the build; then runs lintian on the dpkg-buildpackage upload (source and
# binary packages), where an error or a warning fails. The builds leave the
# suites out (nocheck); the README's test command runs them.
#   scripts/package-check.sh [--worktree] [--route deb|cpack] [--suites] [--no-lintian] [--out DIR]
#     --worktree    build the working tree as it stands, not the last commit
#                   (always so in a tree that is not a git checkout)
#     --suites      run the suites in the first dpkg-buildpackage build, which
#                   proves too that leaving them out changes no package
#     --route       one route only (default: both)
#     --no-lintian  leave lintian out (the clean-machine check runs it after
#                   the builds, on a root that had only the Build-Depends)
#     --out DIR     keep the first dpkg-buildpackage build's files in DIR;
#                   a CPack route run later with the same DIR checks that
#                   its package has the same files and Depends
# Needs debian/control's Build-Depends, lintian, and for CPack `file`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

worktree=0
suites=0
routes=(deb cpack)
lint=1
out=
while [ $# -gt 0 ]; do
  case $1 in
  --worktree) worktree=1 ;;
  --route)
    routes=("$2")
    shift
    ;;
  --no-lintian) lint=0 ;;
  --suites) suites=1 ;;
  --out)
    out=$2
    shift
    ;;
  *)
    echo "usage: scripts/package-check.sh [--worktree] [--route deb|cpack] [--suites] [--no-lintian] [--out DIR]" >&2
    exit 2
    ;;
  esac
  shift
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
say() { printf '\n==== package-check: %s\n' "$*"; }
failures=()
fail() {
  echo "FAIL: $*" >&2
  failures+=("$*")
}

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
release_day=$(date -u -d "@$SOURCE_DATE_EPOCH" +%F)

git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || worktree=2

# A clean copy of the project in $1, under the caller's umask.
copy_project() {
  mkdir -p "$1"
  if [ $worktree -eq 2 ]; then
    (cd "$root" && tar --exclude='./build*' --exclude='./obj-*' -cf - .) | tar -C "$1" -xf -
  elif [ $worktree -eq 1 ]; then
    (cd "$root" && git ls-files -z -co --exclude-standard | tar --null -T - -cf -) | tar -C "$1" -xf -
  else
    git clone -q --no-local "$root" "$1"
  fi
}

# The two builds of a route: the second in a deeper folder of another
# name, under umask 002 and a time zone fourteen hours ahead.
first=$work/a/pellatra
second=$work/second-build/b/pellatra
jobs=$(nproc)
kept=${out:-$work/kept}

# build_deb FOLDER [DEB_BUILD_OPTIONS]
build_deb() {
  copy_project "$1"
  (cd "$1" && DEB_BUILD_OPTIONS="${2-nocheck} parallel=$jobs" dpkg-buildpackage -us -uc) \
    >"$1.log" 2>&1 || {
    tail -n 40 "$1.log"
    return 1
  }
}
build_cpack() {
  copy_project "$1"
  # As the README builds it, less the suites and benchmarks, which add
  # nothing to the package.
  {
    cmake -S "$1" -B "$1/build-tests" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DPELLATRA_BUILD_TESTS=OFF -DPELLATRA_BUILD_BENCH=OFF &&
      cmake --build "$1/build-tests" --parallel "$jobs" &&
      (cd "$1/build-tests" && umask 022 && cpack -G DEB)
  } >"$1.log" 2>&1 || {
    tail -n 40 "$1.log"
    return 1
  }
}

# Each file in the unpacked package $2 that holds the build folder $1 (in
# the 8-bit or UTF-16 strings a program keeps) or the day of the build.
leaks() {
  local folder=$1 tree=$2 f days
  days=("$(date -u +%F)" "$(date +%F)" "$(date -u '+%b %e %Y')" "$(date '+%b %e %Y')")
  while IFS= read -r -d '' f; do
    if { strings -a "$f"; strings -a -el "$f"; } | grep -qF -e "$folder" -e "${folder%/pellatra}"; then
      echo "${f#"$tree"/} holds the build folder ${folder%/pellatra}"
    fi
    local day
    for day in "${days[@]}"; do
      [ "${day:0:10}" != "$release_day" ] || continue
      if { strings -a "$f"; strings -a -el "$f"; } | grep -qF -e "$day"; then
        echo "${f#"$tree"/} holds the day of the build ($day)"
      fi
    done
  done < <(find "$tree" -type f -print0)
}

compare() {
  local route=$1 name=$2 a=$3 b=$4
  if cmp -s "$a" "$b"; then
    echo "$route: $name is the same in both builds"
  else
    dpkg-deb -R "$a" "$work/x1"
    dpkg-deb -R "$b" "$work/x2"
    diff -r "$work/x1" "$work/x2" || true
    diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") || true
    rm -rf "$work/x1" "$work/x2"
    fail "$route: the two builds' $name differ"
  fi
  local tree=$work/tree folder found
  for folder in "$first" "$second"; do
    dpkg-deb -R "$a" "$tree"
    found=$(leaks "$folder" "$tree")
    rm -rf "$tree"
    [ -z "$found" ] || {
      echo "$found"
      fail "$route: $name holds what the build should leave out"
    }
  done
}

for route in "${routes[@]}"; do
  case $route in
  deb)
    say "dpkg-buildpackage, twice"
    if [ $suites -eq 1 ]; then
      build_deb "$first" "" || fail "dpkg-buildpackage with the suites failed in $first"
    else
      build_deb "$first" || fail "dpkg-buildpackage failed in $first"
    fi
    (umask 002 && TZ=Etc/GMT-14 build_deb "$second") || fail "dpkg-buildpackage failed in $second"
    [ ${#failures[@]} -eq 0 ] || break
    for deb in "$(dirname "$first")"/*.deb; do
      compare deb "$(basename "$deb")" "$deb" "$(dirname "$second")/$(basename "$deb")"
    done
    mkdir -p "$kept"
    find "$(dirname "$first")" -maxdepth 1 -type f -exec cp {} "$kept/" \;
    if [ $lint -eq 1 ]; then
      say "lintian on the upload"
      lintian --fail-on error,warning --no-cfg --display-info --tag-display-limit 0 \
        "$(dirname "$first")"/*.changes || fail "lintian has errors or warnings on the upload"
    fi
    ;;
  cpack)
    say "CPack, twice"
    build_cpack "$first" || fail "the CPack build failed in $first"
    (umask 002 && TZ=Etc/GMT-14 build_cpack "$second") || fail "the CPack build failed in $second"
    [ ${#failures[@]} -eq 0 ] || break
    for deb in "$first"/build-tests/*.deb; do
      compare cpack "$(basename "$deb")" "$deb" "$second/build-tests/$(basename "$deb")"
      # The two routes install one package: the same files (dpkg-buildpackage's
      # adds its lintian overrides) and the same dependencies.
      other=$kept/$(basename "$deb")
      if [ -f "$other" ]; then
        files() { dpkg-deb -c "$1" | awk '{ print $1, $6 }' | grep -v ' \./usr/share/lintian/' | grep -v ' \./$' | sort -k2; }
        diff <(files "$other") <(files "$deb") ||
          fail "CPack's package and dpkg-buildpackage's hold different files (above)"
        [ "$(dpkg-deb -f "$other" Depends)" = "$(dpkg-deb -f "$deb" Depends)" ] ||
          fail "CPack's package and dpkg-buildpackage's depend on different packages"
        echo "cpack: the same files and Depends as dpkg-buildpackage's package"
      fi
    done
    ;;
  *)
    echo "package-check.sh: unknown route '$route'" >&2
    exit 2
    ;;
  esac
  rm -rf "$work/a" "$work/second-build"
done

say "results"
if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAIL %s\n' "${failures[@]}"
  exit 1
fi
echo "every package the same in both builds, with no build folder or day in it"
