#!/usr/bin/env bash
# Runs qmllint on every QML file of the project; any warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build-test}"
mapfile -t files < <(git ls-files '*.qml'; git ls-files --others --exclude-standard '*.qml')
[ ${#files[@]} -eq 0 ] && exit 0
out=$(/usr/lib/qt6/bin/qmllint -I "$build_dir/qml" "${files[@]}" 2>&1) || { echo "$out"; exit 1; }
if [ -n "$out" ]; then echo "$out"; exit 1; fi
echo "qmllint: ${#files[@]} files clean"
