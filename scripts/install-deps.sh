#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-lohit-orya fonts-samyak-orya fonts-dejavu-core
  xvfb xauth
  poppler-utils
  libzip-dev  # .docx and .odt packages
  libreoffice-writer-nogui  # opens converted documents in the tests (skipped without it)
  aspell aspell-or  # the Odia word list the reverse conversions are measured on
  tesseract-ocr tesseract-ocr-ori  # the Odia words the suggestions' lexicon is built from
)
# `install-deps.sh screenshot`: also what the screenshot script drives the editor with.
if [ "${1:-}" = screenshot ]; then
  packages+=(xdotool imagemagick)
fi
# `install-deps.sh bench`: also GNU time, which the benchmark scripts read peak memory from,
# and hyperfine, which times tamberlo-convert's start.
if [ "${1:-}" = bench ]; then
  packages+=(time hyperfine)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
else
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
