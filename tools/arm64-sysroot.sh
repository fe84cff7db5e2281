#!/usr/bin/env bash
# Makes (once) the arm64 Debian 12 root that the cross build compiles and links against, and
# prints its path. The packages are extracted, not installed, so no arm64 code runs and nothing
# of the host's own packages changes (no multiarch).
set -euo pipefail
cd "$(dirname "$0")/.."
sysroot="$PWD/build-sysroot-arm64"
packages=(libc6-dev libstdc++-12-dev libgcc-12-dev
  qt6-base-dev qt6-declarative-dev libqt6opengl6-dev libgl-dev libegl-dev libxkbcommon-dev libvulkan-dev
  qml6-module-qtquick qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-particles qml6-module-qtqml-workerscript qml6-module-qtqml
  libopenal-dev)
stamp="${packages[*]}"
if [ ! -f "$sysroot/.zk-packages" ] || [ "$(cat "$sysroot/.zk-packages")" != "$stamp" ]; then
  tools/apt-need.sh mmdebstrap >&2
  rm -rf "$sysroot"
  # Extracted packages leave no dpkg database; the file list says which package holds a file,
  # in the form of `dpkg-query -S`.
  mmdebstrap --quiet --variant=extract --arch=arm64 --include="$(IFS=,; echo "${packages[*]}")" \
    --extract-hook='for deb in "$1"/var/cache/apt/archives/*.deb; do
        dpkg-deb -c "$deb" | awk -v p="$(dpkg-deb -f "$deb" Package)" "{ print p \": \" substr(\$6, 2) }"
      done > "$1/var/lib/dpkg/zk-files"' \
    bookworm "$sysroot" >&2
  # Links that name an absolute path would leave the root: point them at the file inside it.
  find "$sysroot" -type l -lname '/*' | while read -r link; do
    ln -sfn "$sysroot$(readlink "$link")" "$link"
  done
  echo "$stamp" >"$sysroot/.zk-packages"
fi
echo "$sysroot"
