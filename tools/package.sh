#!/usr/bin/env bash
# Builds the Debian package of the game: tools/package.sh [amd64|arm64] (default amd64).
# Installs the packaging tools it needs with apt, builds Release into build-pkg-ARCH/ (arm64 with
# Debian's aarch64 cross compiler against the sysroot of tools/arm64-sysroot.sh), makes the
# .deb with CPack, then checks the desktop entry, the AppStream metadata and the package (lintian).
set -euo pipefail
cd "$(dirname "$0")/.."
arch="${1:-amd64}"
case "$arch" in
  amd64|arm64) ;;
  *) echo "usage: tools/package.sh [amd64|arm64]" >&2; exit 2 ;;
esac

tools/install-deps.sh
needed=(lintian dpkg-dev fakeroot desktop-file-utils appstream file)
[ "$arch" = arm64 ] && needed+=(g++-aarch64-linux-gnu mmdebstrap qemu-user-static)
tools/apt-need.sh "${needed[@]}"

build="build-pkg-$arch"
options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
  -DZK_BUILD_TESTS=OFF -DZK_BUILD_BENCH=OFF -DZK_BUILD_TOOLS=OFF)
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ "$arch" = arm64 ]; then
  sysroot="$(tools/arm64-sysroot.sh)"
  options+=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" -DZK_SYSROOT="$sysroot")
fi
cmake -S . -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" --parallel "${ZK_JOBS:-$(nproc)}" >"$build/build.log" 2>&1 \
  || { tail -n 40 "$build/build.log"; exit 1; }

rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || (cd "$build" && cpack -G DEB)
deb="$(ls "$build"/*.deb)"

app_id="$(sed -n 's/^set(ZK_APP_ID \(.*\))$/\1/p' CMakeLists.txt)"
desktop-file-validate "$build/packaging/$app_id.desktop"
appstreamcli validate --no-net --explain "$build/packaging/$app_id.metainfo.xml" >/dev/null
# Warnings are shown, errors fail; its note about running as root is no finding on the package.
lintian --fail-on error "$deb" 2>&1 | grep -v '^running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || { echo "package.sh: lintian found errors" >&2; exit 1; }
echo "$deb"
