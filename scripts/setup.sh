#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the GUI need, and nothing when all are
# there. Uses sudo when not run as root. Quiet: apt's output is shown only when it fails.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libgl-dev libgif-dev libfontconfig-dev libxkbcommon-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-dejavu-extra xvfb xauth
    qt6-translations-l10n libqt6svg6
    desktop-file-utils appstream dpkg-dev file groff-base
    gcc-avr avr-libc sdcc
    libfreetype-dev libfontconfig-dev libpng-dev libjpeg62-turbo-dev libtomlplusplus-dev xfonts-utils strace
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instalando paquetes: ${missing[*]}" >&2
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "setup.sh: no se pudieron instalar los paquetes" >&2
    exit 1
fi
