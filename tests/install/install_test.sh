#!/usr/bin/env bash
# install_test.sh BUILD SOURCE CLI APP_ID VERSION
# Installs into a scratch prefix and checks every file: nothing missing, nothing extra, the
# desktop entry and the AppStream file valid, the manual pages clean, the completion loadable,
# and the installed pemblor-cli runs.
set -euo pipefail
build=$1 app=$4 version=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'echo "FALLO en la línea $LINENO" >&2' ERR
fail() { echo "FALLO: $*" >&2; exit 1; }

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install"; }

expected="bin/pemblor
bin/pemblor-cli
libexec/pemblor/pemblor-font
share/applications/$app.desktop
share/bash-completion/completions/pemblor-cli
share/cmake/Pemblor/PemblorConfig.cmake
share/cmake/Pemblor/PemblorConfigVersion.cmake
share/icons/hicolor/scalable/apps/$app.svg
share/man/man1/pemblor-cli.1.gz
share/man/man1/pemblor.1.gz
share/metainfo/$app.metainfo.xml"
found=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "archivos instalados:
$found"
for program in bin/pemblor bin/pemblor-cli libexec/pemblor/pemblor-font; do
    [ -x "$prefix/$program" ] || fail "$program no es ejecutable"
done

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "entrada de escritorio"
grep -qx "Icon=$app" "$prefix/share/applications/$app.desktop" || fail "Icon= no nombra el icono instalado"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app.metainfo.xml" >"$scratch/as.log" 2>&1 ||
    { cat "$scratch/as.log"; fail "AppStream"; }
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app.metainfo.xml" || fail "versión en AppStream"

for page in pemblor pemblor-cli; do
    gz=$prefix/share/man/man1/$page.1.gz
    # groff warns of every bad request, escape or unknown character; a clean page says nothing.
    text=$(zcat "$gz")
    warnings=$(groff -k -man -Tutf8 -ww -z 2>&1 <<<"$text")
    [ -z "$warnings" ] || fail "$page.1: $warnings"
    grep -q "^\.TH ${page^^} 1 .*\"pemblor $version\"" <<<"$text" || fail "$page.1: cabecera .TH"
done

# pemblor-cli(1) describes every command and every option its help names.
page=$(zcat "$prefix/share/man/man1/pemblor-cli.1.gz" | sed 's/\\-/-/g')
for command in $(sed -n '/^Órdenes:/,/^$/s/^  \([a-z][a-z0-9-]*\).*/\1/p' <<<"$("$prefix/bin/pemblor-cli" --help)"); do
    grep -q "^\.SS \"$command " <<<"$page" || fail "pemblor-cli.1 no describe la orden $command"
    for option in $("$prefix/bin/pemblor-cli" "$command" --help | grep -oE -- '(^|[ ,(])--?[a-z][a-z0-9-]*' | grep -oE -- '--?[a-z][a-z0-9-]*' | sort -u || true); do
        grep -qF -- "$option" <<<"$page" || fail "pemblor-cli.1 no nombra $option de $command"
    done
done

bash -n "$prefix/share/bash-completion/completions/pemblor-cli" || fail "la terminación no es bash válido"
grep -q '^<svg ' "$prefix/share/icons/hicolor/scalable/apps/$app.svg" || fail "el icono no es SVG"

out=$("$prefix/bin/pemblor-cli" --version)
[ "$out" = "pemblor-cli $version" ] || fail "--version: $out"
# The installed pemblor-cli finds the font program under libexec.
"$prefix/bin/pemblor-cli" font --family "DejaVu Sans" --size 8 >"$scratch/font.inc" || fail "font instalado"
grep -q . "$scratch/font.inc" || fail "font instalado no escribió la tabla"
echo "instalación correcta"
