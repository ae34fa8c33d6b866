#!/usr/bin/env bash
# Fails when a file includes a folder above its own in the layers
#   kit < grafico < entrada < maquina < cronogramas < monitor
# (montador apart: it and the rest include nothing of each other). tests/X and bench/ obey the
# rule of their folder (bench and tests/e2e sit on top); shared test fixtures come only from
# tests/apoyo, whose headers count at the highest layer they include.
# Usage: tools/comprueba-capas.sh [source root]; prints one line per fault.
set -euo pipefail
raiz=${1:-$(dirname "$0")/..}
cd "$raiz"

capa() {
    case $1 in
    kit) echo 0 ;; grafico) echo 1 ;; entrada) echo 2 ;; maquina) echo 3 ;;
    cronogramas) echo 4 ;; monitor) echo 5 ;; arriba) echo 6 ;; montador) echo 9 ;;
    *) echo -1 ;;
    esac
}

# The layer of a file, by its folder.
capaFichero() {
    local f=$1
    case $f in
    tests/apoyo/*) echo apoyo ;;
    tests/e2e/* | bench/*) echo arriba ;;
    tests/*) f=${f#tests/}; echo "${f%%/*}" ;;
    *) echo "${f%%/*}" ;;
    esac
}

# The quoted includes of a file, one per line.
incluidos() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }

fallos=0
falla() { echo "$1"; fallos=$((fallos + 1)); }

# The layer of each fixture in tests/apoyo: the highest folder it includes, through the other
# fixtures too (repeated until nothing changes).
declare -A capaApoyo
for h in tests/apoyo/*; do [ -f "$h" ] && capaApoyo[$h]=0; done
cambiado=1
while [ $cambiado -eq 1 ]; do
    cambiado=0
    for h in "${!capaApoyo[@]}"; do
        for i in $(incluidos "$h"); do
            c=-1
            if [ -f "tests/$i" ] && [ "${i%%/*}" = apoyo ]; then
                c=${capaApoyo[tests/$i]}
            elif [ -f "$i" ]; then
                c=$(capa "${i%%/*}")
            elif [ -f "tests/apoyo/$i" ]; then
                c=${capaApoyo[tests/apoyo/$i]}
            fi
            if [ "$c" -gt "${capaApoyo[$h]}" ]; then capaApoyo[$h]=$c; cambiado=1; fi
        done
    done
done

while IFS= read -r f; do
    carpeta=$(capaFichero "$f")
    propia=$(capa "$carpeta")
    [ "$carpeta" = apoyo ] && propia=${capaApoyo[$f]}
    dir=$(dirname "$f")
    for i in $(incluidos "$f"); do
        [ -f "$dir/$i" ] && [ "${i%%/*}" = "$i" ] && continue # a header beside the file
        primera=${i%%/*}
        if [ "$primera" = tests ] || { [ -f "tests/$i" ] && [ "$primera" != apoyo ]; }; then
            falla "$f: incluye $i, un fichero de otra carpeta de pruebas (las piezas comunes van en tests/apoyo)"
            continue
        fi
        if [ "$primera" = apoyo ] && [ -f "tests/$i" ]; then
            c=${capaApoyo[tests/$i]}
        else
            c=$(capa "$primera")
        fi
        [ "$c" -lt 0 ] && continue
        if [ "$c" -eq 9 ] || [ "$propia" -eq 9 ]; then
            [ "$c" -ne "$propia" ] && falla "$f: incluye $i (vorlen y tavix no comparten código)"
            continue
        fi
        [ "$c" -gt "$propia" ] && falla "$f: incluye $i, de una capa superior"
    done
done < <(find kit grafico entrada maquina cronogramas monitor montador tests bench \
    -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) 2>/dev/null | sort)

if [ $fallos -ne 0 ]; then
    echo "$fallos inclusiones contra las capas"
    exit 1
fi
echo "capas en orden: ningún fichero incluye una carpeta superior"
