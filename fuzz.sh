#!/usr/bin/env bash
# ./fuzz.sh [SECONDS]   builds the libFuzzer targets with clang (ASan + UBSan) and runs each for
# SECONDS (60 by default), starting from the seed corpora in fuzz/corpus/. Prints one line per
# target; any crash, leak, time-out or out-of-memory input is kept in fuzz-build/artifacts/.
set -uo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:-60}"
"$root/scripts/setup.sh"
command -v clang++ >/dev/null || { echo "clang++ hace falta para fuzz.sh" >&2; exit 1; }

build="$root/fuzz-build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPEMBLOR_BUILD_FUZZ=ON -DPEMBLOR_BUILD_TESTS=OFF >/dev/null || exit 1
targets=()
for f in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >/dev/null || exit 1

export QT_QPA_PLATFORM=offscreen
status=0
printf '%-26s %-8s %-12s %s\n' target result execs/s artifacts
for t in "${targets[@]}"; do
    work="$build/corpus/$t"
    artifacts="$build/artifacts/$t"
    mkdir -p "$work" "$artifacts"
    seeds="$root/fuzz/corpus/$t"
    [ -d "$seeds" ] || seeds=""
    log="$build/$t.log"
    "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" $seeds >"$log" 2>&1
    rc=$?
    execs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
    secs=$(grep -E '^stat::average_exec_per_sec' "$log" | awk '{print $2}')
    found=$(ls "$artifacts" 2>/dev/null | wc -l)
    result="clean"
    if [ $rc -ne 0 ] || [ "$found" -ne 0 ]; then result="FAILED"; status=1; fi
    printf '%-26s %-8s %-12s %s\n' "$t" "$result" "${secs:-?}" "$found (${execs:-?} runs)"
done
exit $status
