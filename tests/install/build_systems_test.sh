#!/usr/bin/env bash
# build_systems_test.sh BUILD SOURCE CLI APP_ID VERSION
# A small firmware project in C that includes tables made by find_package(Pemblor), and the same
# tables made by the README's Makefile rule: the first build makes them, a build with nothing
# changed makes and compiles nothing, and a changed picture makes its own table again and
# recompiles what includes it, and nothing else. With each CMake generator installed (make,
# ninja).
set -euo pipefail
source_dir=$2 cli=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'echo "FALLO en la línea $LINENO" >&2' ERR
fail() { echo "FALLO: $*" >&2; exit 1; }

project=$scratch/firmware
mkdir -p "$project/art"
cp "$source_dir/examples/logo.png" "$project/art/logo.png"
cp "$source_dir/examples/logo.bmp" "$project/art/flecha.bmp"
"$cli" image "$source_dir/examples/logo.png" --dialect c99 --fit 32x16 -o "$scratch/small.c" 2>/dev/null
"$cli" show "$scratch/small.c" --look paper -o "$project/art/icono.png"

cat >"$project/pemblor.toml" <<'TOML'
[[table]]
input = "art/logo.png"
output = "logo.c"
kind = "image"
target = "u8g2"

[[table]]
input = "art/icono.png"
output = "tablas/icono.c"
kind = "image"
target = "ssd1306"
invert = true
TOML

cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(firmware C)
find_package(Pemblor REQUIRED)
add_executable(firmware main.c)
pemblor_add_tables(firmware MANIFEST pemblor.toml)
pemblor_add_image(firmware art/flecha.bmp TARGET_DISPLAY st7920 NAME flecha)
CMAKE

cat >"$project/main.c" <<'C'
#include "logo.c"
#include "tablas/icono.c"
#include "flecha.c"

int main(void) {
    return (logo[0] + icono[icono_PAGES * icono_WIDTH - 1] + flecha[flecha_ROW_BYTES]) & 1;
}
C

# The modification time of each file, one "name time" a line.
stamps() { (cd "$1" && stat -c '%n %Y.%y' logo.c tablas/icono.c flecha.c "$(find . -name 'main.c.o' | head -1)"); }

generators=("Unix Makefiles")
command -v ninja >/dev/null && generators+=("Ninja")
for generator in "${generators[@]}"; do
    build=$scratch/build-${generator// /-}
    cmake -S "$project" -B "$build" -G "$generator" -DPemblor_DIR="$source_dir/cmake" \
        -DPEMBLOR_CLI="$cli" >"$scratch/configure.log" 2>&1 ||
        { cat "$scratch/configure.log"; fail "$generator: configurar"; }
    cmake --build "$build" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; fail "$generator: primera compilación"; }
    grep -q "target=u8g2" "$build/logo.c" || fail "$generator: logo.c no es la tabla de u8g2"
    grep -q "target=st7920" "$build/flecha.c" || fail "$generator: flecha.c no es la tabla de st7920"
    first=$(stamps "$build")

    sleep 1
    cmake --build "$build" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; fail "$generator: segunda compilación"; }
    [ "$(stamps "$build")" = "$first" ] || fail "$generator: sin cambios se rehízo algo:
$first
$(stamps "$build")"
    ! grep -q "pemblor:" "$scratch/build.log" || fail "$generator: sin cambios corrió pemblor: $(cat "$scratch/build.log")"

    # A new picture: its table and the object that includes it, nothing else.
    "$cli" show "$build/tablas/icono.c" --look paper -o "$project/art/logo.png"
    cmake --build "$build" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; fail "$generator: tras cambiar la imagen"; }
    after=$(stamps "$build")
    # The files whose time moved (diff says 1 when there are any).
    changed=$({ diff <(echo "$first") <(echo "$after") || true; } | sed -n 's/^> \([^ ]*\) .*/\1/p' |
        LC_ALL=C sort | tr '\n' ' ')
    [ "$changed" = "./CMakeFiles/firmware.dir/main.c.o logo.c " ] ||
        fail "$generator: una imagen nueva rehízo: $changed"
    sleep 1
    cmake --build "$build" >"$scratch/build.log" 2>&1 || fail "$generator: cuarta compilación"
    [ "$(stamps "$build")" = "$after" ] || fail "$generator: tras rehacer, se rehízo otra vez"
    cp "$source_dir/examples/logo.png" "$project/art/logo.png"
done
# The README's Makefile rule, on the manifest alone.
plain=$scratch/plain
mkdir -p "$plain/art"
cp "$project/pemblor.toml" "$plain/"
cp "$source_dir/examples/logo.png" "$plain/art/logo.png"
cp "$project/art/icono.png" "$plain/art/icono.png"
printf '#include "logo.c"\n#include "tablas/icono.c"\nint main(void) { return logo[0] + icono[0]; }\n' >"$plain/firmware.c"
sed -n '/^```make$/,/^```$/p' "$source_dir/README.md" | sed '1d;$d' |
    sed "s|pemblor-cli|$cli|g" >"$plain/Makefile"
grep -q -- '--depfile' "$plain/Makefile" || fail "el README no tiene la regla de make"
mstamps() { (cd "$plain" && stat -c '%n %Y.%y' logo.c tablas/icono.c firmware.o); }
make -C "$plain" >"$scratch/make.log" 2>&1 || { cat "$scratch/make.log"; fail "make: primera vez"; }
first=$(mstamps)
sleep 1
make -C "$plain" >"$scratch/make.log" 2>&1 || fail "make: segunda vez"
[ "$(mstamps)" = "$first" ] || fail "make: sin cambios se rehízo algo"
! grep -q "pemblor-cli build" "$scratch/make.log" || fail "make: sin cambios corrió pemblor-cli"
"$cli" show "$plain/tablas/icono.c" --look paper -o "$plain/art/logo.png"
make -C "$plain" >"$scratch/make.log" 2>&1 || fail "make: tras cambiar la imagen"
changed=$({ diff <(echo "$first") <(mstamps) || true; } | sed -n 's/^> \([^ ]*\) .*/\1/p' |
    LC_ALL=C sort | tr '\n' ' ')
[ "$changed" = "firmware.o logo.c " ] || fail "make: una imagen nueva rehízo: $changed"
echo "CMake y make correctos"
