#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and
# contents. Skipped (status 77) where dpkg-deb is missing.
#   check-package.sh BUILD-FOLDER VERSION
set -uo pipefail
build="$1" version="$2"
source "$(dirname "$0")/checks.sh"

if ! command -v dpkg-deb > /dev/null || ! command -v dpkg-shlibdeps > /dev/null; then
  echo "dpkg-deb or dpkg-shlibdeps missing: no package built"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") \
  > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
architecture="$(dpkg --print-architecture)"
deb="$work/out/tabro_${version}_${architecture}.deb"
[ -f "$deb" ] || { fail "no $(basename "$deb") built:"; ls "$work/out" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tabro ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
field Description | head -1 | grep -q . || fail "no Description"
# Found by dpkg-shlibdeps from the program and its interchange module, plus
# the display plugin.
depends="$(field Depends)"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins \
  libxlsxwriter4 liborcus-0.17-0 libixion-0.17-0; do
  echo "$depends" | tr ',' '\n' | sed 's/^ *//' | grep -q "^$package\b" ||
    fail "Depends lacks $package: $depends"
done
dpkg-deb --info "$deb" > /dev/null || fail "dpkg-deb --info refuses the package"

# Everything lies under /usr, owned by root, as the install lays it out.
contents="$(dpkg-deb --contents "$deb")"
echo "$contents" | awk '$2 != "root/root" { bad = 1 } END { exit bad }' ||
  fail "files not owned by root in the package"
echo "$contents" | awk '{ print $6 }' | grep -v '/$' | grep -v '^\./usr/' &&
  fail "files outside /usr in the package"
dpkg-deb --extract "$deb" "$work/tree"
check_installed_tree "$work/tree/usr" "$version"
file --brief "$work/tree/usr/bin/tabro" | grep -q ", stripped" || fail "the program is not stripped"

# Built hardened as Debian builds its programs: position-independent, its
# relocations read-only and bound at start, stack-protected and with checked
# buffer functions.
program="$work/tree/usr/bin/tabro"
readelf --file-header "$program" | grep -q "Type: *DYN" || fail "the program is not position-independent"
# The long texts go to grep as here-strings: with pipefail, a pipe from echo
# into a grep -q that stops at the first match can fail on SIGPIPE.
dynamic="$(readelf --dynamic "$program")"
grep -q "FLAGS_1.*PIE" <<< "$dynamic" || fail "the program is not marked PIE"
grep -q "BIND_NOW" <<< "$dynamic" || fail "the program's symbols are not bound at start"
readelf --program-headers "$program" | grep -q GNU_RELRO || fail "the program has no read-only relocations"
symbols="$(readelf --dyn-syms --wide "$program")"
grep -q "__stack_chk_fail" <<< "$symbols" || fail "the program is not stack-protected"
grep -Eq "__[a-z]+_chk@" <<< "$symbols" || fail "the program calls no checked buffer function"

# Debian's own checks of a package, warnings included. Lintian says it would
# rather not run as root; that remark is no finding.
lintian --fail-on error,warning --display-info "$deb" 2>&1 | grep -vxF "running with root privileges is not recommended!" >&2
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian finds errors or warnings in the package"

[ "$failures" -eq 0 ] && echo "package $(basename "$deb") is sound"
exit $((failures > 0))
