#!/usr/bin/env bash
# Checks that a clean Debian 12 builds and tests Pellatra from the README
# alone, that the Debian package the test run built installs and starts
# on a machine without development packages, and that a root with only the
# Build-Depends of debian/control builds the source and binary packages
# with dpkg-buildpackage, twice alike, that lintian passes them, and that
# CPack's package is the same in two builds too (scripts/package-check.sh).
# Usage:
#   scripts/fresh-check.sh [--worktree] [--run] [--package-suites]
#     --worktree        check the working tree as it stands (tracked and
#                       untracked files) instead of the last commit
#     --run             also check the README's run command, under
#                       xvfb-run, in a clean root of its own
#     --package-suites  run the suites in the first package build (by
#                       default both leave them out, to keep CI short)
# Needs root: it runs debootstrap, chroot and mounts. The minimal root
# (debootstrap --variant=minbase with git and ca-certificates) is made once
# from this machine's apt sources and kept in $PELLATRA_FRESH_CACHE (default
# ~/.cache/pellatra-fresh), with the downloaded packages; every check lays
# throw-away overlays over it, so nothing a check installs is kept.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"

worktree=0
check_run=0
package_suites=()
for arg in "$@"; do
  case $arg in
  --worktree) worktree=1 ;;
  --run) check_run=1 ;;
  --package-suites) package_suites=(--suites) ;;
  *)
    echo "usage: scripts/fresh-check.sh [--worktree] [--run] [--package-suites]" >&2
    exit 2
    ;;
  esac
done
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-check.sh needs root (debootstrap, chroot, mounts); run: sudo scripts/fresh-check.sh" >&2
  exit 1
fi
pellatra_need fresh

cache=${PELLATRA_FRESH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pellatra-fresh}
base=$cache/bookworm-minbase
archives=$cache/apt-archives
mkdir -p "$cache" "$archives/partial"
# One check at a time: they share the base root and the package cache.
exec 9>"$cache/lock"
if ! flock -n 9; then
  echo "fresh-check: waiting for another check to finish"
  flock 9
fi
runs=$(mktemp -d "$cache/run.XXXXXX")

say() { printf '\n==== fresh-check: %s\n' "$*"; }

# ------------------------------------------------------------ the base root
make_base() {
  [ -f "$base/.pellatra-complete" ] && return 0
  say "making the minimal Debian 12 root in $base (once)"
  local mirror
  mirror=$(apt-get indextargets --format '$(SITE)' 'Identifier: Packages' 'Target-Of: deb' \
    'Release: bookworm' | head -n 1)
  [ -n "$mirror" ] || {
    echo "fresh-check.sh: this machine's apt sources name no Debian 12 (bookworm) archive" >&2
    return 1
  }
  rm -rf --one-file-system "$base.tmp"
  debootstrap --variant=minbase --include=git,ca-certificates \
    --cache-dir="$archives" bookworm "$base.tmp" "$mirror"
  # The same archives and apt settings as this machine, so the root reaches
  # what this machine reaches.
  apt-get indextargets --format 'deb $(SITE) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' \
    'Target-Of: deb' | sort -u >"$base.tmp/etc/apt/sources.list"
  apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::Proxy) ' \
    >"$base.tmp/etc/apt/apt.conf.d/90host" || true
  rm -rf "$base.tmp"/var/cache/apt/archives/*.deb
  touch "$base.tmp/.pellatra-complete"
  mv "$base.tmp" "$base"
}

# --------------------------------------------------------------- overlays
mounted=()

# Lays a clean overlay over the base root, its folder in $root_dir. Not run
# in a subshell, so that the exit trap knows every mount.
new_root() {
  local dir=$runs/$1
  mkdir -p "$dir/upper" "$dir/work" "$dir/root"
  mount -t overlay overlay -o "lowerdir=$base,upperdir=$dir/upper,workdir=$dir/work" "$dir/root"
  mounted+=("$dir/root")
  local r=$dir/root fs
  for fs in proc sys dev; do
    mount --rbind "/$fs" "$r/$fs"
    mount --make-rslave "$r/$fs"
  done
  mount --bind "$archives" "$r/var/cache/apt/archives"
  cp -L /etc/resolv.conf "$r/etc/resolv.conf" 2>/dev/null || true
  root_dir=$r
}

# Mount points at or under a folder, deepest first.
mounts_under() {
  awk -v d="$1" '$5 == d || index($5, d "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r
}

# Unmounts a root laid by new_root and deletes its folder.
release_root() {
  local dir=${1%/root} m
  for m in $(mounts_under "$dir"); do
    umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
  # Never delete through a mount that is still there.
  if [ -n "$(mounts_under "$dir")" ]; then
    echo "fresh-check.sh: mounts left under $dir; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}
release_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    [ ! -d "${mounted[i]}" ] || release_root "${mounted[i]}" || true
  done
  [ -n "$(mounts_under "$runs")" ] || rm -rf --one-file-system "$runs"
}
trap release_all EXIT
trap 'exit 130' INT TERM

in_root() {
  local r=$1
  shift
  chroot "$r" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Puts the project into the root at /src/pellatra.
copy_project() {
  local r=$1
  mkdir -p "$r/src"
  if [ $worktree -eq 1 ]; then
    mkdir -p "$r/src/pellatra"
    (cd "$PELLATRA_ROOT" && git ls-files -z -co --exclude-standard |
      tar --null -T - --ignore-failed-read -cf -) | tar -C "$r/src/pellatra" -xf -
  else
    [ -z "$(git -C "$PELLATRA_ROOT" status --porcelain)" ] ||
      echo "fresh-check: uncommitted changes are not checked (use --worktree)"
    git clone -q --no-local "$PELLATRA_ROOT" "$r/src/pellatra"
  fi
}

make_base

results=()
status=0
pass() { results+=("PASS $*"); }
fail() {
  results+=("FAIL $*")
  status=1
}

# ------------------------------------------ 1. the README's test command
say "the README's test command in a fresh root"
new_root tests
r1=$root_dir
copy_project "$r1"
if in_root "$r1" bash -c 'cd /src/pellatra && ./scripts/test.sh'; then
  pass "./scripts/test.sh in a fresh minimal Debian 12"
else
  fail "./scripts/test.sh in a fresh minimal Debian 12"
fi

say "a second set-up installs nothing"
second=$(in_root "$r1" bash -c 'cd /src/pellatra && source scripts/deps.sh && pellatra_need test' 2>&1) || true
if [ -z "$second" ]; then
  pass "scripts/deps.sh run twice installs nothing the second time"
else
  echo "$second"
  fail "scripts/deps.sh run twice installs nothing the second time"
fi

# A package taken away must stop the configure step with its name.
say "a missing package is a configure error that names it"
check_missing() {
  local file=$1 package=$2 out
  [ -e "$r1$file" ] || {
    fail "configure names $package (no $file in the root)"
    return
  }
  mv "$r1$file" "$r1$file.away"
  out=$(in_root "$r1" cmake -S /src/pellatra -B /tmp/configure-check -G Ninja 2>&1) && {
    mv "$r1$file.away" "$r1$file"
    fail "configure without $file succeeded"
    return
  }
  mv "$r1$file.away" "$r1$file"
  rm -rf "$r1/tmp/configure-check"
  if grep -q "install the Debian package $package" <<<"$out"; then
    grep -m1 "install the Debian package $package" <<<"$out"
    pass "configure without $file names $package"
  else
    echo "$out" | tail -n 20
    fail "configure without $file names $package"
  fi
}
check_missing /usr/lib/x86_64-linux-gnu/pkgconfig/simpleini.pc libsimpleini-dev
check_missing /usr/lib/x86_64-linux-gnu/cmake/Qt6OpenGL/Qt6OpenGLConfig.cmake libqt6opengl6-dev

mkdir -p "$runs/pkg"
cp "$r1"/src/pellatra/build-tests/pellatra_*.deb "$runs/pkg/" 2>/dev/null || true
release_root "$r1"

# ------------------------------- 2. the package on a root without dev packages
say "the Debian package on a root with no development packages"
debs=("$runs"/pkg/pellatra_*.deb)
if [ ! -f "${debs[0]}" ]; then
  fail "the test run built no pellatra_*.deb"
else
  new_root package
  r2=$root_dir
  cp "${debs[0]}" "$r2/tmp/"
  name=$(basename "${debs[0]}")
  if in_root "$r2" bash -c "apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/$name" >"$runs/apt.log" 2>&1; then
    pass "apt-get install ./$name"
    devs=$(in_root "$r2" dpkg-query -W -f '${Package}\n' | grep -- '-dev$' || true)
    [ -z "$devs" ] || fail "installing the package brought development packages: $devs"
    # Starts the installed program offscreen, waits until its event loop
    # runs, and ends it with SIGTERM, as a desktop session does.
    if in_root "$r2" bash -c '
        log=/tmp/pellatra.log
        mkdir -p /tmp/run && chmod 700 /tmp/run
        XDG_RUNTIME_DIR=/tmp/run QT_QPA_PLATFORM=offscreen PELLATRA_NO_NETWORK=1 \
          QT_LOGGING_RULES=pellatra.install.info=true pellatra >"$log" 2>&1 &
        pid=$!
        for ((i = 0; i < 600; i++)); do
          grep -q "^pellatra.install: running$" "$log" && break
          kill -0 $pid 2>/dev/null || break
          sleep 0.1
        done
        started=0
        grep -q "^pellatra.install: running$" "$log" && started=1
        kill -TERM $pid 2>/dev/null
        rc=0
        wait $pid || rc=$?
        cat "$log"
        [ $started -eq 1 ] || { echo "the installed program did not start"; exit 1; }
        grep -qx "pellatra.install: help: /usr/share/pellatra/help/KTLV.qhc available" "$log" ||
          { echo "the installed program did not find its help file"; exit 1; }
        [ $rc -eq 0 ] || { echo "the installed program ended with $rc on SIGTERM"; exit 1; }
      '; then
      pass "the installed program starts offscreen, finds its help and ends cleanly on SIGTERM"
    else
      fail "the installed program starts offscreen, finds its help and ends cleanly on SIGTERM"
    fi
  else
    tail -n 30 "$runs/apt.log"
    fail "apt-get install ./$name"
  fi
  release_root "$r2"
fi

# ---------------------- 3. the source package on a root with its Build-Depends
say "the Debian source package on a root with only its Build-Depends"
new_root debsrc
r4=$root_dir
copy_project "$r4"
if in_root "$r4" bash -c 'apt-get update -qq &&
    cd /src/pellatra && DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends ./' \
  >"$runs/build-dep.log" 2>&1; then
  # Timed, since CI's time is counted.
  start=$SECONDS
  built=0
  in_root "$r4" /src/pellatra/scripts/package-check.sh --route deb --no-lintian --out /tmp/upload \
    "${package_suites[@]}" && built=1
  took=$((SECONDS - start))
  # lintian, and CPack's `file`, only now: the builds above had nothing but
  # the Build-Depends.
  in_root "$r4" bash -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    lintian file >/dev/null' || fail "apt-get install lintian file"
  if [ $built -eq 1 ]; then
    pass "dpkg-buildpackage twice with only the Build-Depends, the same .deb files ($took s)"
    if in_root "$r4" bash -c 'lintian --fail-on error,warning --no-cfg --display-info \
        --tag-display-limit 0 /tmp/upload/pellatra_*.changes'; then
      pass "lintian on the source and binary packages: no error, no warning"
    else
      fail "lintian on the source and binary packages: no error, no warning"
    fi
  else
    fail "dpkg-buildpackage twice with only the Build-Depends, the same .deb files"
  fi
  start=$SECONDS
  if in_root "$r4" /src/pellatra/scripts/package-check.sh --route cpack --out /tmp/upload; then
    pass "CPack twice, the same .deb file ($((SECONDS - start)) s)"
  else
    fail "CPack twice, the same .deb file"
  fi
else
  tail -n 30 "$runs/build-dep.log"
  fail "apt-get build-dep installs the Build-Depends"
fi
release_root "$r4"

# ------------------------------------------ 4. the README's run command
if [ $check_run -eq 1 ]; then
  say "the README's run command under xvfb-run in a fresh root"
  new_root run
  r3=$root_dir
  copy_project "$r3"
  # xvfb-run is this check's display, not part of the run command's set-up.
  if in_root "$r3" bash -c '
      apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null || exit 1
      cd /src/pellatra
      log=/tmp/run.log
      mkdir -p /tmp/run && chmod 700 /tmp/run
      XDG_RUNTIME_DIR=/tmp/run PELLATRA_NO_NETWORK=1 QT_LOGGING_RULES=pellatra.install.info=true \
        xvfb-run -a -s "-screen 0 1024x768x24" ./scripts/run.sh >"$log" 2>&1 &
      runner=$!
      until grep -q "^pellatra.install: running$" "$log"; do
        kill -0 $runner 2>/dev/null || { cat "$log"; echo "the run command ended before the window ran"; exit 1; }
        sleep 1
      done
      for p in /proc/[0-9]*; do
        [ "$(readlink "$p/exe" 2>/dev/null)" = /src/pellatra/build/pellatra ] && kill -TERM "${p#/proc/}"
      done
      rc=0
      wait $runner || rc=$?
      tail -n 20 "$log"
      grep -q "^pellatra.install: program: /src/pellatra/build/pellatra$" "$log" || exit 1
      [ $rc -eq 0 ] || { echo "the run command ended with $rc"; exit 1; }
    '; then
    pass "./scripts/run.sh builds and starts the program under xvfb-run"
  else
    fail "./scripts/run.sh builds and starts the program under xvfb-run"
  fi
  release_root "$r3"
fi

say "results"
printf '%s\n' "${results[@]}"
exit $status
