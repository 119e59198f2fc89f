#!/usr/bin/env bash
# Sets everything up, builds Chimora and runs every test: unit, widget and end-to-end.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=$top/build
"$here/setup.sh" "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
