#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and is not yet there;
# packages named as arguments are wanted too (make fuzz asks for clang and its fuzzing runtime).
set -euo pipefail
paquetes=(cmake g++ make pkg-config libsdl2-dev libfreetype-dev libpng-dev fonts-dejavu-core
          libgtest-dev libbenchmark-dev xvfb xauth xdotool "$@")
faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltan+=("$p")
  fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0
echo "Instalando: ${faltan[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
