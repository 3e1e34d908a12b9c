#!/usr/bin/env bash
# completion_test.sh BUILD SOURCE CLI APP_ID VERSION
# The bash completion offers every command and, for each command, every option its help names,
# the values of an option that has a fixed set, and files where a file goes.
set -euo pipefail
source_dir=$2 cli=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'echo "FALLO en la línea $LINENO" >&2' ERR
fail() { echo "FALLO: $*" >&2; exit 1; }

# shellcheck source=/dev/null
source "$source_dir/data/pemblor-cli.bash"
[ "$(complete -p pemblor-cli)" = "complete -F _pemblor_cli pemblor-cli" ] || fail "complete -p"

# Prints what TAB offers after the words given (the last one is the word being typed).
offered() {
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _pemblor_cli
    printf '%s\n' "${COMPREPLY[@]}"
}
expect() { # expect WORD "what" WORDS...
    local want=$1 what=$2
    shift 2
    # Captured first: grep -q stops reading at the match, and pipefail would count the writer's
    # broken pipe as a failure.
    local got
    got=$(offered "$@")
    grep -qxF -- "$want" <<<"$got" || fail "$what: falta \"$want\" tras '$*': $(tr '\n' ' ' <<<"$got")"
}
refuse() {
    local unwanted=$1 what=$2
    shift 2
    local got
    got=$(offered "$@")
    ! grep -qxF -- "$unwanted" <<<"$got" || fail "$what: sobra \"$unwanted\" tras '$*'"
}

commands="probe image eeprom font gif show"
for c in $commands --help --version; do expect "$c" "órdenes" ""; done
expect image "órdenes" "im"
refuse probe "órdenes" "im"
expect eeprom "help ORDEN" help ""

# Every option a command's help names anywhere is offered for that command, and only there.
for c in $commands; do
    help=$("$cli" "$c" --help)
    options=$(grep -oE '(^|[ ,(])--?[a-z][a-z0-9-]*' <<<"$help" | grep -oE -- '--?[a-z][a-z0-9-]*' | sort -u || true)
    for o in $options; do expect "$o" "opciones de $c" "$c" "-"; done
done
refuse --deep "opciones de image" image "--"
refuse --kbits "opciones de font" font "-"

# Fixed sets of values, from the help's a|b|c.
expect rgb "valores" image --dialect ""
refuse rgb "valores" font --dialect ""
expect 16 "valores" eeprom --kbits 256 -o b.bin --bits ""
refuse x.png "valores" image x.png --threshold ""
expect none "valores" eeprom --kbits 256 -o b.bin --fit ""
refuse ANCHOxALTO "valores" eeprom --kbits 256 -o b.bin --fit ""

# The families font takes, with every name fontconfig gives a face, and none it refuses.
expect 'DejaVu\ Sans\ Condensed' "familias" font --family "DejaVu"
expect 'DejaVu\ Sans' "familias" font --family "DejaVu"
refuse 'DejaVu\ Sans\ Light' "familias" font --family "DejaVu"
refuse Monospace "familias" font --family "Mono"
refuse 'Sans\ Serif' "familias" font --family "Sans"

# Files where a file goes: the picture, the output, anything after "--".
touch "$scratch/logo.png" "$scratch/-raro.png"
cd "$scratch"
expect logo.png "archivos" image ""
expect logo.png "archivos" image logo.png -o ""
expect -raro.png "archivos" image -- "-"
refuse --dialect "archivos" image -- "-"
echo "terminación correcta"
