# bash completion for cezar: its commands and options in their Polish and
# English names, language names (asked of cezar itself, so that they come
# from the same search and table) and files.
_cezar()
{
    local cur prev words cword
    _init_completion || return

    local i komenda="" dane=()
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            szyfruj | encrypt) [[ -z $komenda ]] && komenda=szyfruj ;;
            odszyfruj | decrypt) [[ -z $komenda ]] && komenda=odszyfruj ;;
            kryptoanaliza | break | crack) [[ -z $komenda ]] && komenda=kryptoanaliza ;;
            jezyki | languages) [[ -z $komenda ]] && komenda=jezyki ;;
            -d | --dane | --data)
                dane=(-d "${words[i + 1]}")
                ;;
        esac
    done

    case $prev in
        -d | --dane | --data)
            _filedir -d
            return
            ;;
        -j | --jezyk | --language)
            # The file's name first on each line; a file of a language ends
            # its line with the code, English and Polish names.
            local IFS=$'\n'
            COMPREPLY=($(compgen -W "$("${words[0]}" "${dane[@]}" jezyki 2>/dev/null |
                awk 'NF >= 7 { print $(NF - 2); print $(NF - 1); print $NF } { print $1 }' | sort -u)" -- "$cur"))
            return
            ;;
        -k | --klucz | --key | -a | --alfabet | --alphabet)
            return
            ;;
        -m | --metoda | --method)
            COMPREPLY=($(compgen -W "ngramy punkty ngrams frequencies" -- "$cur"))
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        local opcje="-d --dane --data -h --help"
        case $komenda in
            szyfruj | odszyfruj) opcje+=" -j --jezyk --language -a --alfabet --alphabet -k --klucz --key" ;;
            kryptoanaliza)
                opcje+=" -j --jezyk --language -a --alfabet --alphabet -t --tabela --table"
                opcje+=" -w --wszystkie --all -l --wiersze --lines -m --metoda --method"
                ;;
            "") opcje+=" --version" ;;
        esac
        COMPREPLY=($(compgen -W "$opcje" -- "$cur"))
        return
    fi

    case $komenda in
        "") COMPREPLY=($(compgen -W "szyfruj odszyfruj kryptoanaliza jezyki encrypt decrypt break crack languages" -- "$cur")) ;;
        jezyki) ;;
        *) _filedir ;;
    esac
}
complete -F _cezar cezar
