#!/usr/bin/env bash
# Host instructions per KR16 instruction of the fast loop, counted by callgrind (valgrind).
#
#   bench/cuenta-instrucciones.sh [BUILD [CONFIGURACION [REGISTRADOR [SALTO]]]]
#
# BUILD holds cuenta_instrucciones (make bench builds it; by default the folder this script is in
# when that holds one, else ./build); the other arguments are cuenta_instrucciones' own. Two runs,
# of 20,000 and 120,000 instructions: the difference of their counts over 100,000.
set -euo pipefail
propia=$(cd "$(dirname "$0")" && pwd)
if [ $# -ge 1 ]; then
  carpeta=$1
  shift
elif [ -x "$propia/cuenta_instrucciones" ]; then
  carpeta=$propia
else
  carpeta=build
fi
programa=$carpeta/cuenta_instrucciones
if [ ! -x "$programa" ]; then
  echo "No hay cuenta_instrucciones en $carpeta (make bench lo construye)" >&2
  exit 2
fi
if ! command -v valgrind >/dev/null; then
  echo "Hace falta valgrind" >&2
  exit 2
fi
argumentos=("$@")
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
cuenta() { # INSTRUCCIONES
  valgrind --tool=callgrind --callgrind-out-file="$trabajo/$1.out" "$programa" "$1" "${argumentos[@]}" >/dev/null 2>"$trabajo/$1.txt" ||
    { cat "$trabajo/$1.txt" >&2; exit 1; }
  sed -n 's/.*I *refs: *//p' "$trabajo/$1.txt" | tr -d ,
}
corta=$(cuenta 20000)
larga=$(cuenta 120000)
echo "$(((larga - corta) / 100000)) instrucciones de la máquina por instrucción KR16" \
  "(configuración ${argumentos[0]:-0}, registrador ${argumentos[1]:-0}, salto ${argumentos[2]:-0})"
