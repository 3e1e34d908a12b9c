# bash completion for pemblor-cli.
# The commands, their options and the values an option takes are read from the program's own
# help ("pemblor-cli --help", "pemblor-cli COMMAND --help"), so whatever the help lists is
# completed, and nothing the program would refuse is offered.

# Prints the option lines of a command's help as "OPTION PLACEHOLDER" (placeholder may be
# empty): "  --dialect basic|c|rgb  lenguaje..." gives "--dialect basic|c|rgb", and
# "  --bold, --italic" gives one line for each.
_pemblor_cli_options() {
    local line form item
    while IFS= read -r line; do
        # Option lines start two blanks in; deeper lines go on a description.
        [[ $line =~ ^\ \ (-[^ ].*)$ ]] || continue
        form=${BASH_REMATCH[1]}
        form=${form%%  *} # the description starts after two blanks
        while [[ -n $form ]]; do
            item=${form%%, *}
            [[ $item == "$form" ]] && form="" || form=${form#*, }
            [[ $item == -- ]] && continue
            printf '%s\n' "$item"
        done
    done < <("$1" "$2" --help 2>/dev/null)
}

# The command names of the overview's "Órdenes:" list.
_pemblor_cli_commands() {
    local line listing=0
    while IFS= read -r line; do
        if [[ $line == Órdenes:* ]]; then
            listing=1
        elif ((listing)); then
            [[ -z $line ]] && break
            [[ $line =~ ^\ \ ([a-z][a-z0-9-]*) ]] && printf '%s\n' "${BASH_REMATCH[1]}"
        fi
    done < <("$1" --help 2>/dev/null)
}

_pemblor_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]}
    [[ $program == "~/"* ]] && program=$HOME/${program#"~/"}
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "$(_pemblor_cli_commands "$program") help --help --version" -- "$cur")
        return
    fi
    local command=${COMP_WORDS[1]}
    if [[ $command == help || $command == --help ]]; then
        ((COMP_CWORD == 2)) && mapfile -t COMPREPLY < <(compgen -W "$(_pemblor_cli_commands "$program")" -- "$cur")
        return
    fi

    # After "--" every word is a file.
    local i
    for ((i = 2; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            compopt -o filenames 2>/dev/null
            return
        fi
    done

    local entry option value="" options=()
    while IFS= read -r entry; do
        option=${entry%% *}
        options+=("$option")
        [[ -z $value && $option == "$prev" && $entry == *" "* ]] && value=${entry#* }
    done < <(_pemblor_cli_options "$program" "$command")

    if [[ -n $value ]]; then
        if [[ $value == *"|"* ]]; then
            # Words the program takes as they are; a placeholder among them (ANCHOxALTO|none)
            # is left out.
            local words="" word
            for word in ${value//|/ }; do
                [[ $word =~ ^[a-z0-9][a-z0-9-]*$ ]] && words+=" $word"
            done
            mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
        elif [[ $prev == --family ]]; then
            # The families "font" takes, every name fontconfig gives a face ("DejaVu Sans
            # Condensed" too), and none it would refuse.
            local IFS=$'\n'
            mapfile -t COMPREPLY < <(compgen -W "$("$program" font --list-families 2>/dev/null)" -- "$cur")
            local k
            for k in "${!COMPREPLY[@]}"; do COMPREPLY[k]=$(printf '%q' "${COMPREPLY[k]}"); done
        elif [[ $value == SALIDA || $value == ARCHIVO || $value == *.* ]]; then
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            compopt -o filenames 2>/dev/null
        fi
        # Numbers and names: nothing to guess.
        return
    fi
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "${options[*]}" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        compopt -o filenames 2>/dev/null
    fi
}

complete -F _pemblor_cli pemblor-cli
