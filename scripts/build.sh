#!/usr/bin/env bash
# scripts/build.sh BUILD_DIR [CMAKE_OPTION ...]
# Configures and builds the project in BUILD_DIR. Quiet: the compiler's output goes to
# BUILD_DIR/build.log; a build that runs longer than a few seconds prints a short progress line
# now and then, and a failed configure or build prints what went wrong.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
mkdir -p "$build"
log="$build/build.log"

if ! cmake -S "$root" -B "$build" "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "build.sh: la configuración de CMake falló (registro: $log)" >&2
    exit 1
fi

jobs="${PEMBLOR_BUILD_JOBS:-$(nproc)}"
cmake --build "$build" -j"$jobs" >>"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null' INT TERM
start=$SECONDS
next=5
while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if ((SECONDS - start >= next)); then
        percent=$(grep -oE '^\[ *[0-9]+%\]' "$log" | tail -n 1 | tr -dc '0-9')
        echo "Compilando en $(basename "$build")/: ${percent:-0} % ($((SECONDS - start)) s)" >&2
        next=$((next + 20))
    fi
done
if ! wait "$pid"; then
    # The progress lines say nothing about the failure; everything else does.
    grep -vE '^\[ *[0-9]+%\] (Building|Linking|Built target|Automatic MOC|Generating)' "$log" >&2 || true
    echo "build.sh: la compilación falló (registro completo: $log)" >&2
    exit 1
fi
