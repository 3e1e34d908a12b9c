#!/usr/bin/env bash
# package_test.sh BUILD SOURCE CLI APP_ID VERSION
# Builds the Debian package with cpack, installs it into a scratch root with dpkg, and converts
# a picture with the pemblor-cli it installed: the same bytes as the built one.
set -euo pipefail
build=$1 source=$2 cli=$3 app=$4 version=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'echo "FALLO en la línea $LINENO" >&2' ERR
fail() { echo "FALLO: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$scratch/out/pemblor_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no hay paquete: $(ls "$scratch/out")"
echo "paquete: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Every dependency is a Debian package this machine has, at a version that satisfies it.
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6svg6 qt6-translations-l10n libqt6widgets6 libgif7; do
    grep -q "\b$dep\b" <<<"$depends" || fail "Depends sin $dep: $depends"
done
IFS=',' read -ra items <<<"$depends"
for item in "${items[@]}"; do
    read -r name op want <<<"$(sed -E 's/[()]//g' <<<"$item")"
    have=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || fail "$name no es un paquete instalado"
    if [ -n "${op:-}" ]; then
        dpkg --compare-versions "$have" "$op" "$want" || fail "$name $have no cumple $op $want"
    fi
done

# A scratch dpkg database: dpkg --root installs the files there as it would under /, and
# records the package. The dependencies live on this machine's own root. Without root's rights
# dpkg cannot give the files their owner, so there the package is only unpacked.
root=$scratch/root
if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
    touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
    dpkg --root="$root" --force-depends --log=/dev/null -i "$deb" >"$scratch/dpkg.log" 2>&1 ||
        { cat "$scratch/dpkg.log"; fail "dpkg -i"; }
    [ "$(dpkg-query --root="$root" -W -f='${Status}' pemblor)" = "install ok installed" ] ||
        fail "dpkg no registra el paquete"
else
    dpkg -x "$deb" "$root" || fail "dpkg -x"
fi
for f in usr/bin/pemblor usr/bin/pemblor-cli usr/share/applications/$app.desktop \
    usr/share/icons/hicolor/scalable/apps/$app.svg usr/share/metainfo/$app.metainfo.xml \
    usr/share/man/man1/pemblor.1.gz usr/share/man/man1/pemblor-cli.1.gz \
    usr/share/bash-completion/completions/pemblor-cli; do
    [ -f "$root/$f" ] || fail "el paquete no instala /$f"
done

picture=$source/examples/logo.png
"$root/usr/bin/pemblor-cli" image "$picture" --dialect c -o "$scratch/packaged.c" 2>/dev/null ||
    fail "el pemblor-cli del paquete no convierte $picture"
"$cli" image "$picture" --dialect c -o "$scratch/built.c" 2>/dev/null
cmp -s "$scratch/packaged.c" "$scratch/built.c" || fail "el pemblor-cli del paquete escribe otros bytes"
[ -s "$scratch/packaged.c" ] || fail "tabla vacía"
echo "paquete correcto"
