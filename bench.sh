#!/usr/bin/env bash
# ./bench.sh   builds Release with the benchmarks and prints one table: case, median, goal.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
command -v convert >/dev/null || { sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo; $sudo apt-get install -y -qq imagemagick python3; }
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DPEMBLOR_BUILD_BENCH=ON \
    -DPEMBLOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build-bench" -j"$(nproc)" >/dev/null
echo "Máquina: $(nproc) núcleos, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
python3 "$root/scripts/bench_report.py" "$root/build-bench"
