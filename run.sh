#!/usr/bin/env bash
# ./run.sh            installs what is missing, builds the two programs, and starts the GUI
# ./run.sh ARGS...    the same, then runs pemblor-cli ARGS... instead
# Builds Release in build-release/, without the tests (./test.sh has its own folder), quietly.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build-release" -DCMAKE_BUILD_TYPE=Release \
    -DPEMBLOR_BUILD_TESTS=OFF -DPEMBLOR_BUILD_BENCH=OFF
if [ $# -gt 0 ]; then
    exec "$root/build-release/src/pemblor-cli" "$@"
fi
exec "$root/build-release/src/pemblor"
