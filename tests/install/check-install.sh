#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks every installed file.
#   check-install.sh BUILD-FOLDER VERSION
set -uo pipefail
build="$1" version="$2"
source "$(dirname "$0")/checks.sh"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1 ||
  { cat "$prefix.log" >&2; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"

check_installed_tree "$prefix" "$version"
check_file_type "$prefix"
[ "$failures" -eq 0 ] && echo "installed tree is sound"
exit $((failures > 0))
