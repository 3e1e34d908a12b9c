#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors in build-tests/, and runs the whole
# test suite headless: the core, the platform layer, the windows, the command line, the
# installed files and the Debian package.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build-tests" -DCMAKE_BUILD_TYPE=Release \
    -DPEMBLOR_WERROR=ON -DPEMBLOR_BUILD_TESTS=ON
cd "$root/build-tests"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${PEMBLOR_TEST_JOBS:-$(nproc)}"
