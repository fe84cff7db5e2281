#!/usr/bin/env bash
# tools/install-check.sh [amd64|arm64] [DEB]: installs the package of tools/package.sh into a clean
# Debian 12 root made with mmdebstrap, runs the installed game there with --open for every screen
# of its --help and --grab, and compares each picture with the one the build tree's game draws;
# then removes a QML module's package and expects --grab to fail without a picture.
#
# amd64 installs with apt inside the root. arm64 has the packages and their dependencies
# extracted (their maintainer scripts need an arm64 CPU) and runs the game under qemu-user; the
# build tree's arm64 game runs the same way against the cross-build sysroot.
set -euo pipefail
cd "$(dirname "$0")/.."
arch="${1:-amd64}"
build="build-pkg-$arch"
deb="${2:-$(ls "$build"/*.deb 2>/dev/null | head -n 1)}"
[ -f "$deb" ] || { echo "install-check: no package; run tools/package.sh $arch first" >&2; exit 2; }
deb="$(realpath "$deb")"
needed=(mmdebstrap)
[ "$arch" = arm64 ] && needed+=(qemu-user-static)
tools/apt-need.sh "${needed[@]}"

work="$PWD/$build/install-check"
root="$work/root"
rm -rf "$work"
mkdir -p "$work/installed" "$work/built"
started=$(date +%s)

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}" 2>/dev/null || true; done
}
trap cleanup EXIT

# The module removed at the end: one the game imports, not one its own packages pull in.
removed_module=qml6-module-qtquick-layouts
if [ "$arch" = amd64 ]; then
  # apt inside the root resolves the package's Depends, as on a user's machine.
  mmdebstrap --quiet --variant=apt bookworm "$root" \
    --customize-hook="copy-in '$deb' /var/cache" \
    --customize-hook="chroot \"\$1\" apt-get install -y -qq /var/cache/$(basename "$deb") >/dev/null"
  for fs in proc dev; do
    mount --bind "/$fs" "$root/$fs"
    mounted+=("$root/$fs")
  done
  # From a folder of its own, as a desktop starts it: nothing is found through the working directory.
  in_root() { chroot "$root" /bin/sh -c 'cd /var/tmp && exec "$0" "$@"' "$@"; }
  # Paths the game in the root sees, and where they are from outside.
  inside=/var/tmp/check
  outside="$root$inside"
  built_game() { "$build/zorp_kix" "$@"; }
  remove_module() { chroot "$root" dpkg --remove --force-depends "$removed_module" >/dev/null; }
else
  mmdebstrap --quiet --variant=extract --arch=arm64 --include="$deb" \
    --hook-dir=/usr/share/mmdebstrap/hooks/file-mirror-automount bookworm "$root"
  # The hook leaves the package bound into the root in this variant.
  umount "$root$deb" 2>/dev/null || true
  libs=/lib/aarch64-linux-gnu:/usr/lib/aarch64-linux-gnu
  # qemu-user looks most paths up in the root first, but not Qt's check that its plugin and
  # module folders exist: those are named outright.
  under_qemu() { # under_qemu ROOT PROGRAM ARGS...
    local r=$1 qt=$1/usr/lib/aarch64-linux-gnu/qt6
    qemu-aarch64-static -L "$r" -E LD_LIBRARY_PATH="$libs" -E QT_PLUGIN_PATH="$qt/plugins" \
      -E QML_IMPORT_PATH="$qt/qml" "${@:2}"
  }
  in_root() { under_qemu "$root" "$root$1" "${@:2}"; }
  sysroot="$(tools/arm64-sysroot.sh)"
  built_game() { under_qemu "$sysroot" "$build/zorp_kix" "$@"; }
  # Extracted packages are not in the root's database: the module's folder goes by hand.
  remove_module() { rm -rf "$root/usr/lib/aarch64-linux-gnu/qt6/qml/QtQuick/Layouts"; }
  # qemu-user finds a path that the root lacks outside it, so the game writes here directly.
  inside="$work/check"
  outside="$inside"
fi
echo "install-check: root made in $(( $(date +%s) - started )) s"

game=/usr/games/zorp_kix
screens="$(in_root "$game" --help | tr '\n' ' ' | sed -E 's/.*--open SCREEN[^(]*\(([^)]*)\).*/\1/' | tr -d ' ' | tr ',' ' ')"
[ -n "$screens" ] || { echo "install-check: no screens in --help" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ALSOFT_DRIVERS=null
# Every run draws its pictures afresh: a picture cache kept by another build with the same sources
# (the other architecture's) would hand over its own drawings.
export XDG_CACHE_HOME="$work/cache"

failures=0
shoot() { # shoot WHERE SCREEN: runs one game with a fresh save and grabs the screen
  local where=$1 screen=$2 data picture code=0
  data="$(mktemp -d "$work/data.XXXX")"
  rm -rf "$XDG_CACHE_HOME" "$root$XDG_CACHE_HOME"
  if [ "$where" = installed ]; then
    rm -rf "$outside"
    mkdir -p "$outside"
    picture="$work/installed/$screen.png"
    in_root "$game" --data-dir "$inside/data" --open "$screen" --game fast_tap --grab "$inside/shot.png" \
      >"$work/$where-$screen.log" 2>&1 || code=$?
    [ -e "$outside/shot.png" ] && mv "$outside/shot.png" "$picture"
  else
    picture="$work/built/$screen.png"
    built_game --data-dir "$data" --open "$screen" --game fast_tap --grab "$picture" \
      >"$work/$where-$screen.log" 2>&1 || code=$?
  fi
  echo "$code"
}

checked=0
for screen in $screens; do
  a="$(shoot installed "$screen")"
  b="$(shoot built "$screen")"
  if [ "$a" != 0 ] || [ "$b" != 0 ]; then
    echo "FAIL $screen: installed exit $a, build tree exit $b"; cat "$work/installed-$screen.log"
    failures=$((failures + 1))
  elif cmp -s "$work/installed/$screen.png" "$work/built/$screen.png"; then
    echo "ok   $screen"
  else
    # A screen with moving parts (the results' confetti) differs between any two runs; only one
    # whose build-tree pictures agree with each other can be held to the same picture.
    mv "$work/built/$screen.png" "$work/built/$screen.first.png"
    b="$(shoot built "$screen")"
    if [ "$b" = 0 ] && ! cmp -s "$work/built/$screen.png" "$work/built/$screen.first.png"; then
      echo "ok   $screen (drawn; its picture changes from run to run, so it is not compared)"
    else
      echo "FAIL $screen: the installed game draws another picture than the build tree's"
      failures=$((failures + 1))
    fi
  fi
  checked=$((checked + 1))
done

# The low-latency audio settings are read from the shared data, not from beside the executable.
ALSOFT_LOGLEVEL=3 in_root "$game" --data-dir "$inside/audio" --grab "$inside/audio.png" >"$work/audio.log" 2>&1 || true
if grep -q "Loading config .*/usr/games/../share/zorp-kix/alsoft.conf" "$work/audio.log"; then
  echo "ok   the audio settings come from /usr/share/zorp-kix/alsoft.conf"
else
  echo "FAIL the installed game does not read /usr/share/zorp-kix/alsoft.conf"
  failures=$((failures + 1))
fi

remove_module
rm -f "$work/installed/home.png"
code="$(shoot installed home)"
if [ "$code" = 1 ] && [ ! -e "$work/installed/home.png" ] && grep -q 'is not installed' "$work/installed-home.log"; then
  echo "ok   without $removed_module: --grab exits 1"
else
  echo "FAIL without $removed_module: --grab exited $code"; cat "$work/installed-home.log"
  failures=$((failures + 1))
fi

echo "install-check $arch: $checked screens, $failures failures, $(( $(date +%s) - started )) s"
[ "$failures" -eq 0 ]
