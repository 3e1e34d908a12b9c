#!/usr/bin/env bash
# Makes the README's two screenshots under Xvfb: the main window with a table of the sample
# logo, and the display view of that table. Needs xvfb-run, xdotool and ImageMagick's import;
# builds the GUI first if needed. Usage: scripts/make_screenshots.sh [BUILD_FOLDER]
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
root="$(cd "$(dirname "$0")/.." && pwd)"

# The window whose title matches $1, once it is on screen.
wait_for_window() {
    local id=""
    for _ in $(seq 50); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    echo "no apareció la ventana «$1»" >&2
    return 1
}

# Inside the virtual display: start the program on the sample logo, press "Crea&r" (Alt+R),
# photograph the main window, open the display view (Ctrl+G), photograph it.
if [ "${1:-}" = "--inside" ]; then
    build="$2"
    export LC_ALL=C.UTF-8
    "$build/src/pemblor" "$root/examples/logo.png" &
    program=$!
    trap 'kill $program 2>/dev/null || true' EXIT
    main="$(wait_for_window 'PEMBLOR')"
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    sleep 0.5
    xdotool key --window "$main" alt+r
    sleep 0.5
    import -window "$main" "$root/docs/main-window.png"
    xdotool key --window "$main" ctrl+g
    view="$(wait_for_window 'Vista del GLCD')"
    sleep 0.5
    import -window "$view" "$root/docs/display-view.png"
    exit 0
fi

build="${1:-$root/build-release}"
if [ ! -x "$build/src/pemblor" ]; then
    "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DPEMBLOR_BUILD_TESTS=OFF \
        -DPEMBLOR_BUILD_BENCH=OFF
fi
for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "falta $tool" >&2; exit 1; }
done
mkdir -p "$root/docs"
xvfb-run -a -s '-screen 0 1600x1000x24' "$self" --inside "$(cd "$build" && pwd)"
echo "docs/main-window.png docs/display-view.png"
