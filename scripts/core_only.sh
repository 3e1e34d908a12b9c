#!/usr/bin/env bash
# Builds the core and its tests without Qt in build-core/ (Qt is not even looked for, so a Qt
# header in the core fails to compile) and runs those tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" "$root/build-core" -DCMAKE_BUILD_TYPE=Release \
    -DPEMBLOR_WERROR=ON -DPEMBLOR_CORE_ONLY=ON -DPEMBLOR_BUILD_TESTS=ON
cd "$root/build-core"
ctest --output-on-failure -j"${PEMBLOR_TEST_JOBS:-$(nproc)}"
