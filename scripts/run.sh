#!/usr/bin/env bash
# Installs what is missing, builds and starts Tabro WorkSheet. Arguments go to
# the program (a document to open), relative to the folder it is run from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "$root/build/tabro" "$@"
