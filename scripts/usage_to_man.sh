#!/usr/bin/env bash
# scripts/usage_to_man.sh PEMBLOR_CLI TEMPLATE OUTPUT
# Writes the manual page pemblor-cli(1): TEMPLATE with its line '.\" ÓRDENES' replaced by one
# subsection per command, made from that command's own --help. The page then says exactly what
# the program accepts, with the same defaults and ranges, however the options grow.
set -euo pipefail
cli=$1 template=$2 output=$3

# Text as roff reads it: a backslash is \e, a hyphen \- (a minus that searches and copies keep),
# a line that starts with a dot or an apostrophe starts with \& so it is not a request.
roff() {
    local text=${1//\\/\\e}
    text=${text//-/\\-}
    [[ $text == .* || $text == \'* ]] && text="\\&$text"
    printf '%s\n' "$text"
}

# The commands of the overview's "Órdenes:" list.
commands() {
    local line listing=0
    while IFS= read -r line; do
        if [[ $line == Órdenes:* ]]; then
            listing=1
        elif ((listing)); then
            [[ -z $line ]] && break
            [[ $line =~ ^\ \ ([a-z][a-z0-9-]*) ]] && printf '%s\n' "${BASH_REMATCH[1]}"
        fi
    done < <("$cli" --help)
}

section() {
    local line form rest first=1
    while IFS= read -r line; do
        if ((first)); then
            first=0
            roff ".SS \"${line#Uso: pemblor-cli }\"" | sed 's/^\\&//'
            continue
        fi
        if [[ -z $line ]]; then
            echo ".PP"
        elif [[ $line =~ ^\ \ (-[^ ].*)$ ]]; then
            # An option: its form, then its description after two blanks or on the next lines.
            form=${BASH_REMATCH[1]}
            rest=""
            if [[ $form == *"  "* ]]; then
                rest=${form#*  }
                rest=${rest#"${rest%%[! ]*}"}
                form=${form%%  *}
            fi
            echo ".TP"
            # A long list of values may break after any "|" (\: is a break point of no width).
            roff ".B $form" | sed 's/^\\&//; s/|/|\\:/g'
            [[ -n $rest ]] && roff "$rest"
        else
            line=${line#"${line%%[! ]*}"}
            roff "$line"
        fi
    done < <("$cli" "$1" --help)
}

tmp=$(mktemp "$output.XXXXXX")
trap 'rm -f "$tmp"' EXIT
while IFS= read -r line; do
    if [[ $line == ".\\\" ÓRDENES" ]]; then
        for command in $(commands); do section "$command"; done
    else
        printf '%s\n' "$line"
    fi
done <"$template" >"$tmp"
mv "$tmp" "$output"
trap - EXIT
