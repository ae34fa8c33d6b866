#!/usr/bin/env bash
# Draws the pictures of the README with the real tavix, headless: the machine as it shows at start
# and the demo program ZOMERI run in timing-diagram mode, each as an 8-bit indexed PNG.
# Usage: tools/retrata.sh TAVIX [FOLDER]   writes FOLDER/inicio.png and FOLDER/cronograma.png
#                                          (FOLDER: docs/ of the source tree)
#        tools/retrata.sh --comprueba TAVIX  draws them afresh and fails unless they equal docs/'s
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)

comprueba=0
if [[ ${1:-} == --comprueba ]]; then
    comprueba=1
    shift
fi
tavix=$(realpath "${1:?usage: tools/retrata.sh [--comprueba] TAVIX [FOLDER]}")
destino=${2:-$raiz/docs}

trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
cp "$raiz/recursos/ZOMERI.EJE" "$trabajo/"

# One run: the title's key, the commands given, one dump, and the end.
retrata() {
    local fichero=$1
    shift
    {
        printf 'tecla INTRO\ninactivo\n'
        for orden in "$@"; do
            printf 'teclas "%s"\ntecla INTRO\ninactivo 60000\n' "$orden"
        done
        printf 'volcado %s\ncerrar\n' "$fichero"
    } > "$trabajo/guion.txt"
    (cd "$trabajo" && TAVIX_KIT=sinventana TAVIX_GUION=guion.txt "$tavix" > /dev/null)
}

retrata inicio.png
retrata cronograma.png "V 31" "+C" "L ZOMERI" "T 7"

if ((comprueba)); then
    estado=0
    for f in inicio.png cronograma.png; do
        if ! cmp -s "$trabajo/$f" "$raiz/docs/$f"; then
            echo "docs/$f is not what tavix draws now: run tools/retrata.sh build/tavix" >&2
            estado=1
        fi
    done
    exit $estado
fi
mkdir -p "$destino"
cp "$trabajo/inicio.png" "$trabajo/cronograma.png" "$destino/"
