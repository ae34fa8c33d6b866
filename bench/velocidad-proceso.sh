#!/usr/bin/env bash
# KR16 instructions per second of the whole tavix process in fast mode, headless.
#
#   bench/velocidad-proceso.sh [BUILD ...]      (make bench copies it into the build folder)
#
# Each BUILD is a build folder holding a tavix binary (by default the folder this script is in
# when that holds one, else ./build). With several, their runs take turns, so that they share
# the machine's load and can be compared side by side.
#
# Four runs of tavix, each started with TAVIX_KIT=sinventana and a TAVIX_GUION script that
# leaves the title screen, switches to fast mode (+) and loads a program with L:
#   cero  nothing more: the cost of starting, loading and closing;
#   bucle G 2010 over  MOV BX,1 / MOV CX,N / ADD AX,BX / MOV [5000h],AX / DEC CX / JNZ,
#         4N + 3 instructions with the INT 3 that G plants at the end;
#   una   T 1, ORDENES times, over JMP 2000h at 2000h: a one-instruction program, so what a run
#         command costs besides its instructions (each T 1 waits until the one before has ended);
#   salto T 10000, SALTOS times, over the same program: the one-instruction program's own speed,
#         10000 x SALTOS jumps.
# Each is timed from the process's start to its end, REPETICIONES times. A command's time is its
# run's time minus that of the cero run just before it, the median over the repetitions: what the
# command itself costs, from typing it to its run having ended, memory and picture repainted.
# Instructions per second are the instructions over that time. A first run of the loop, not
# timed, checks that the loop ran to its end (the word at 5000h is N).
#
# The script's "inactivo" wakes on the program's own idle notice, so a command's time is tavix's.
# Builds whose headless kit still looked for idleness every millisecond (4c1e26f among them) add up
# to a millisecond of that polling to every command: their T 1 figure is bounded by it.
#
# Environment: VUELTAS (N, 1 to 65535, default 65535), ORDENES (default 100), SALTOS (default
# 20), REPETICIONES (default 7).
set -euo pipefail

vueltas=${VUELTAS:-65535}
repeticiones=${REPETICIONES:-7}
ordenes=${ORDENES:-100}
saltos=${SALTOS:-20}
if ! [[ $vueltas =~ ^[0-9]+$ ]] || ((vueltas < 1 || vueltas > 65535)); then
  echo "VUELTAS debe estar entre 1 y 65535" >&2
  exit 2
fi
for cuenta in REPETICIONES=$repeticiones ORDENES=$ordenes SALTOS=$saltos; do
  if ! [[ ${cuenta#*=} =~ ^[0-9]+$ ]] || ((${cuenta#*=} < 1)); then
    echo "${cuenta%=*} debe ser un número positivo" >&2
    exit 2
  fi
done

propia=$(cd "$(dirname "$0")" && pwd)
if [ $# -eq 0 ]; then
  if [ -x "$propia/tavix" ]; then set -- "$propia"; else set -- build; fi
fi
binarios=()
for carpeta in "$@"; do
  if [ ! -x "$carpeta/tavix" ]; then
    echo "No hay tavix en $carpeta" >&2
    exit 2
  fi
  binarios+=("$(cd "$carpeta" && pwd)/tavix")
done

trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

# An executable file: a title line, an empty line, then one record of address, byte count and a
# zero check field followed by the bytes, every line ended by CR LF.
ejecutable() { # FICHERO DIRECCION BYTES...
  local fichero=$1 direccion=$2
  shift 2
  printf 'PRUEBA\r\n\r\n%04X%02X00%s\r\n' "$direccion" $# "$(printf '%02X' "$@")" >"$trabajo/$fichero"
}
n_bajo=$((vueltas & 0xFF))
n_alto=$((vueltas >> 8))
ejecutable BUCLE.EJE 0x2000 \
  0xBB 0x01 0x00 `# 2000 MOV BX,1` \
  0xB9 $n_bajo $n_alto `# 2003 MOV CX,N` \
  0x03 0xC3 `# 2006 ADD AX,BX` \
  0x89 0x06 0x00 0x50 `# 2008 MOV [5000h],AX` \
  0xFF 0xC9 `# 200C DEC CX` \
  0x75 0xF6 `# 200E JNZ 2006h`
ejecutable UNA.EJE 0x2000 \
  0xE9 0x00 0x20 `# 2000 JMP 2000h (absolute)`

# The script: the title screen left, fast mode, the program loaded, then the given command lines.
guion() { # FICHERO PROGRAMA ORDEN...
  local fichero=$1 programa=$2
  shift 2
  {
    printf 'tecla INTRO\ninactivo\nteclas "+"\ntecla INTRO\ninactivo\n'
    printf 'teclas "L %s"\ntecla INTRO\ninactivo\n' "$programa"
    for orden in "$@"; do printf 'teclas "%s"\ntecla INTRO\ninactivo 600000\n' "$orden"; done
    printf 'cerrar\n'
  } >"$trabajo/$fichero"
}
guion cero.txt BUCLE
guion bucle.txt BUCLE "G 2010"
unas=()
for ((k = 0; k < ordenes; ++k)); do unas+=("T 1"); done
guion una.txt UNA "${unas[@]}"
trazas=()
for ((k = 0; k < saltos; ++k)); do trazas+=("T 10000"); done
guion salto.txt UNA "${trazas[@]}"
guion comprueba.txt BUCLE "G 2010" "S FIN 5000 5001"

# Seconds the run took, with microseconds; the run must end with code 0.
ejecuta() { # BINARIO GUION
  local inicio=$EPOCHREALTIME fin
  if ! (cd "$trabajo" && TAVIX_KIT=sinventana TAVIX_GUION=$2 "$1" >salida.txt 2>errores.txt </dev/null); then
    echo "$1 con $2 terminó con error:" >&2
    cat "$trabajo/errores.txt" >&2
    exit 1
  fi
  fin=$EPOCHREALTIME
  echo $((${fin/[.,]/} - ${inicio/[.,]/}))
}

milisegundos() { # MICROSEGUNDOS
  printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000))
}

# The memory image's record for 5000h must hold N, low byte first.
esperado=$(printf '50000200%02X%02X' $n_bajo $n_alto)
for binario in "${binarios[@]}"; do
  rm -f "$trabajo/FIN.MEM"
  ejecuta "$binario" comprueba.txt >/dev/null
  if ! tr -d '\r' <"$trabajo/FIN.MEM" 2>/dev/null | grep -qix "$esperado"; then
    echo "$binario: el bucle no dejó $vueltas en 5000h" >&2
    exit 1
  fi
done

# Each repetition runs cero, bucle, una and salto back to back, so that a command's time is taken against
# a start-up measured under the same load; the median over the repetitions counts.
declare -A tiempos
for ((r = 0; r < repeticiones; ++r)); do
  for i in "${!binarios[@]}"; do
    cero=$(ejecuta "${binarios[$i]}" cero.txt)
    tiempos[$i.cero]+=" $cero"
    for corrida in bucle una salto; do
      t=$(ejecuta "${binarios[$i]}" $corrida.txt)
      tiempos[$i.$corrida]+=" $((t - cero))"
    done
  done
done

mediana() { # VALORES...
  local ordenados
  mapfile -t ordenados < <(printf '%s\n' "$@" | sort -n)
  echo "${ordenados[$((${#ordenados[@]} / 2))]}"
}

instrucciones_bucle=$((4 * vueltas + 3))
for i in "${!binarios[@]}"; do
  # shellcheck disable=SC2086 # the lists are numbers split on blanks
  cero=$(mediana ${tiempos[$i.cero]})
  echo "${binarios[$i]}"
  printf '  %-28s %10s ms\n' "arranque, carga y cierre" "$(milisegundos "$cero")"
  for corrida in bucle una salto; do
    case $corrida in
    bucle)
      n=$instrucciones_bucle
      nombre="bucle, $n instrucciones"
      ;;
    una)
      n=$ordenes
      nombre="$n veces T 1"
      ;;
    salto)
      n=$((saltos * 10000))
      nombre="$saltos veces T 10000, un salto"
      ;;
    esac
    # shellcheck disable=SC2086
    neto=$(mediana ${tiempos[$i.$corrida]})
    if ((neto > 0)); then
      printf '  %-28s %10s ms  %10d instrucciones/s\n' "$nombre" "$(milisegundos "$neto")" $((n * 1000000 / neto))
    else
      printf '  %-27s %9s     por debajo de la resolución\n' "$nombre" "-"
    fi
  done
done
