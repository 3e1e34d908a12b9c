#!/usr/bin/env bash
# ./run.sh            installs what is missing, builds, and starts the GUI
# ./run.sh ARGS...    the same, then runs pemblor-cli ARGS... instead
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" >&2
if [ $# -gt 0 ]; then
    exec "$root/build/src/pemblor-cli" "$@"
fi
exec "$root/build/src/pemblor"
