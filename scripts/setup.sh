#!/usr/bin/env bash
# Installs what Chimora needs on Debian 12 (only what is missing), then configures and builds it.
# Usage: scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=${1:-$top/build}
shift || true

"$here/install_packages.sh" "$here/packages.txt"
"$here/install_locales.sh" de_DE.UTF-8 pl_PL.UTF-8

cmake -S "$top" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
