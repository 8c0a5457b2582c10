# Checks shared by the install and package tests; sourced, not run.
# Each check prints what is wrong on stderr and counts a failure.

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# $1 = a folder holding the installed tree (bin/, share/): every file of
# installed-files.txt is there and nothing else is.
check_file_list() {
  local root="$1" listed found
  listed="$(sort "$here/installed-files.txt")"
  found="$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)"
  if [ "$listed" != "$found" ]; then
    fail "installed files differ from installed-files.txt:"
    diff <(echo "$listed") <(echo "$found") | sed 's/^/  /' >&2
  fi
}

# $1 = the installed tree: the program, its entry, icons and file type are sound.
check_installed_tree() {
  local root="$1" version="$2"
  check_file_list "$root"

  [ -x "$root/bin/tabro" ] || fail "bin/tabro is not executable"
  local said
  said="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/tabro" --version 2>&1)" ||
    fail "installed tabro --version failed: $said"
  [ "$said" = "Tabro WorkSheet $version" ] || fail "installed tabro --version said '$said'"

  local entry="$root/share/applications/tabro.desktop"
  desktop-file-validate "$entry" >&2 || fail "desktop-file-validate refuses $entry"
  local line
  for line in "Name=Tabro WorkSheet" "Name[de]=Tabro WorkSheet" "Exec=tabro %f" "Icon=tabro" \
              "MimeType=application/x-tabro-grd;" "Categories=Office;Spreadsheet;"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
  done
  grep -q '^Comment\[de\]=' "$entry" || fail "the desktop entry has no German comment"

  local png size
  for png in "$root"/share/icons/hicolor/*x*/apps/tabro.png; do
    size="$(basename "$(dirname "$(dirname "$png")")")"
    file --brief "$png" | grep -q "^PNG image data, ${size%x*} x ${size#*x}," ||
      fail "$png is not a ${size} PNG: $(file --brief "$png")"
  done
  xmllint --noout "$root/share/icons/hicolor/scalable/apps/tabro.svg" ||
    fail "the scalable icon is not well-formed"

  check_interchange_module "$root"
  check_metainfo "$root" "$version"
  check_documents "$root" "$version"
}

# $1 = the installed tree: the program starts without the interchange
# libraries, finds their module beside its own library folder and writes an
# .xlsx through it.
check_interchange_module() {
  local root="$1" module="$1/lib/tabro/modules/tabro-interchange.so" work said
  objdump -p "$root/bin/tabro" | awk '$1 == "NEEDED" { print $2 }' |
    grep -E '^lib(orcus|ixion|xlsxwriter)' &&
    fail "the installed program links the interchange libraries itself"
  [ "$(nm -D --defined-only "$module" | awk '$2 == "T" { print $3 }')" = tabro_interchange_table ] ||
    fail "the module does not export its entry alone: $(nm -D --defined-only "$module")"
  work="$(mktemp -d)"
  said="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$root/bin/tabro" --print \
    "$here/../data/document/windows-1252.grd" --pdf "$work/out.pdf" --xlsx "$work/out.xlsx" 2>&1)" ||
    fail "the installed tabro --print --xlsx failed: $said"
  unzip -l "$work/out.xlsx" xl/workbook.xml > /dev/null 2>&1 ||
    fail "the installed tabro wrote no .xlsx workbook: $said"
  rm -rf "$work"
}

# $1 = the installed tree: the software centre's entry is valid, of this
# version, and launches the installed desktop entry.
check_metainfo() {
  local root="$1" version="$2"
  local metainfo="$root/share/metainfo/org.example.tabro.metainfo.xml"
  appstreamcli validate --no-net --pedantic "$metainfo" >&2 ||
    fail "appstreamcli refuses $metainfo"
  local value
  value="$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")"
  [ "$value" = "$version" ] || fail "the metainfo's latest release is '$value'"
  value="$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")"
  [ -f "$root/share/applications/$value" ] || fail "the metainfo launches '$value', not installed"
  value="$(xmllint --xpath 'string(/component/provides/mediatype)' "$metainfo")"
  [ "$value" = "application/x-tabro-grd" ] || fail "the metainfo provides '$value'"
}

# $1 = the installed tree: the copyright, the changelog of this version and a
# manual page that says what --help says, rendered without a warning.
check_documents() {
  local root="$1" version="$2" doc="$1/share/doc/tabro"
  head -1 "$doc/copyright" |
    grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not in the machine-readable format"
  grep -qxF "License: GPL-3+" "$doc/copyright" || fail "the copyright file names no GPL-3+"
  # Every library the program and its module link, but the C and C++
  # runtime, is named with its package and licence.
  if command -v dpkg-query > /dev/null; then
    local elf library file package
    for elf in "$root/bin/tabro" "$root/lib/tabro/modules/tabro-interchange.so"; do
      while read -r library; do
        case "$library" in libc.so.* | libm.so.* | libstdc++.so.* | libgcc_s.so.*) continue ;; esac
        file="$(ldd "$elf" | awk -v lib="$library" '$1 == lib { print $3 }')"
        package="$(dpkg-query -S "$(realpath "$file")" 2>/dev/null | head -1 | cut -d: -f1)"
        [ -n "$package" ] || fail "no package holds $library ($file)"
        grep -qF "$package" "$doc/copyright" || fail "the copyright file does not name $package ($library)"
      done < <(objdump -p "$elf" | awk '$1 == "NEEDED" { print $2 }')
    done
  fi

  local said
  said="$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -SVersion 2>&1)" ||
    fail "dpkg-parsechangelog refuses the changelog: $said"
  [ "$said" = "$version" ] || fail "the changelog's latest version is '$said'"

  local manual="$root/share/man/man1/tabro.1.gz" page warnings
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 > /dev/null)"
  [ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
  lexgrog "$manual" | grep -qF ': "tabro - ' || fail "the manual page has no whatis line: $(lexgrog "$manual")"
  page="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$manual" 2>/dev/null | tr -s ' ')"
  # Each piece of --help (a usage, an option, its explanation) is in the page.
  local piece
  while IFS= read -r piece; do
    grep -qF -- "$piece" <<< "$page" || fail "the manual page lacks '$piece' from --help"
  done < <(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/tabro" --help 2>&1 |
    sed -E 's/^Usage: //; s/^ +//; s/ {2,}/\n/g' | grep -vx -e '' -e 'Options:')
}

# $1 = the installed tree: the MIME definition builds into a MIME database
# and names ".grd" documents; the desktop entry is the one that opens them.
check_file_type() {
  local root="$1" work
  work="$(mktemp -d)"
  mkdir -p "$work/share/mime/packages" "$work/share/applications" "$work/home"
  cp "$root/share/mime/packages/tabro.xml" "$work/share/mime/packages/"
  cp "$root/share/applications/tabro.desktop" "$work/share/applications/"
  xmllint --noout "$work/share/mime/packages/tabro.xml" || fail "tabro.xml is not well-formed"

  # With only this database to go by, as a desktop asks it below.
  local -x XDG_DATA_DIRS="$work/share" XDG_DATA_HOME="$work/home"
  local warnings
  warnings="$(update-mime-database "$work/share/mime" 2>&1)" ||
    fail "update-mime-database refused tabro.xml: $warnings"
  [ -z "$warnings" ] || fail "update-mime-database warned: $warnings"
  grep -qxF "50:application/x-tabro-grd:*.grd" "$work/share/mime/globs2" ||
    fail "the MIME database has no *.grd glob for application/x-tabro-grd"
  grep -qxF "application/x-tabro-grd:tabro" "$work/share/mime/icons" ||
    fail "the MIME database gives application/x-tabro-grd no icon"

  printf '#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n' > "$work/book.grd"
  local type
  type="$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$work/book.grd" 2>&1)"
  [ "$type" = "application/x-tabro-grd" ] || fail "xdg-mime names book.grd '$type'"
  # Outside a desktop session, as a terminal user asks it.
  type="$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    xdg-mime query filetype "$work/book.grd" 2>&1)"
  [ "$type" = "application/x-tabro-grd" ] || fail "xdg-mime outside a desktop names book.grd '$type'"

  update-desktop-database "$work/share/applications" ||
    fail "update-desktop-database refused the entry"
  grep -qxF "application/x-tabro-grd=tabro.desktop;" "$work/share/applications/mimeinfo.cache" ||
    fail "the desktop entry is not listed for application/x-tabro-grd"
  rm -rf "$work"
}
