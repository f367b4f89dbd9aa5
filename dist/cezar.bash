# bash completion for cezar: its commands, options, language names (asked of
# cezar itself, so that they come from the same search and table) and files.
_cezar()
{
    local cur prev words cword
    _init_completion || return

    local i komenda="" dane=()
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            szyfruj | odszyfruj | kryptoanaliza | jezyki)
                [[ -z $komenda ]] && komenda=${words[i]}
                ;;
            -d | --dane)
                dane=(-d "${words[i + 1]}")
                ;;
        esac
    done

    case $prev in
        -d | --dane)
            _filedir -d
            return
            ;;
        -j | --jezyk)
            # The file's name first on each line; a file of a language ends
            # its line with the code, English and Polish names.
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$("${words[0]}" "${dane[@]}" jezyki 2>/dev/null |
                awk 'NF >= 7 { print $(NF - 2); print $(NF - 1); print $NF } { print $1 }' | sort -u)" -- "$cur"))
            return
            ;;
        -k | --klucz | -a | --alfabet)
            return
            ;;
        -m | --metoda)
            COMPREPLY=($(compgen -W "ngramy punkty" -- "$cur"))
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        local opcje="-d --dane -h --help"
        case $komenda in
            szyfruj | odszyfruj) opcje+=" -j --jezyk -a --alfabet -k --klucz" ;;
            kryptoanaliza) opcje+=" -j --jezyk -a --alfabet -t --tabela -w --wszystkie -l --wiersze -m --metoda" ;;
            "") opcje+=" --version" ;;
        esac
        COMPREPLY=($(compgen -W "$opcje" -- "$cur"))
        return
    fi

    case $komenda in
        "") COMPREPLY=($(compgen -W "szyfruj odszyfruj kryptoanaliza jezyki" -- "$cur")) ;;
        jezyki) ;;
        *) _filedir ;;
    esac
}
complete -F _cezar cezar
