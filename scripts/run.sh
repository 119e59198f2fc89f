#!/usr/bin/env bash
# Sets everything up, builds Chimora and starts it. It starts in the tray.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/setup.sh" "$(dirname "$here")/build"
exec "$(dirname "$here")/build/app/chimora" "$@"
