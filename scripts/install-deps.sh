#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its benchmarks need,
# and nothing when they are all present already.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev
  pkg-config libxlsxwriter-dev
  # Open reads .xlsx, .ods and .csv files through it (and its formula model,
  # whose headers include Boost's).
  liborcus-dev libixion-dev libboost-dev
  # The program reads the font configuration itself at start.
  libfontconfig-dev
  fonts-liberation fonts-crosextra-carlito
  libbenchmark-dev
  clang-format
  # Tests read .xlsx files back with it.
  unzip
  # The program's catalogues are made with Qt's Linguist tools; Qt's own
  # translations of its dialogs and buttons are loaded at start.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # The program's icon is drawn from its scalable picture.
  qt6-svg-dev
  # Checking the install and building the Debian package.
  desktop-file-utils shared-mime-info libxml2-utils xdg-utils libglib2.0-bin file dpkg-dev
  # xdg-mime outside a desktop session asks mimetype.
  libfile-mimeinfo-perl
  # The manual page is written from --help; the checks render it, validate
  # the software centre's entry and run Debian's package checks.
  help2man man-db appstream lintian
  # Typing at start, and what a screen reader finds of the sheets, are tested
  # on a desktop of the test's own: a display, a window manager, keys typed
  # through the window system, a session bus and the accessibility bus of a
  # screen reader.
  xvfb openbox xdotool dbus at-spi2-core
  # Printing to a printer is tested on a print server of the test's own;
  # the PDFs' title, creator and paper are read back with pdfinfo.
  cups-daemon cups-client poppler-utils
)
# Extra packages a caller may ask for (the fuzz script asks for clang).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
