#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not its tests or
# benchmarks) and starts Tabro WorkSheet. The build says nothing unless it
# fails. Arguments go to the program (a document to open), relative to the
# folder it is run from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# One line when something has to be compiled or linked, nothing when the
# program is up to date.
announce='!said && /Building (C|CXX) object|Linking CXX/ {
  print "Building Tabro WorkSheet; the first build takes a few minutes..." > "/dev/stderr"
  fflush("/dev/stderr")
  said = 1
}
{ print }'
if ! { cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$root/build" --target tabro --parallel "$(nproc)"; } 2>&1 |
     awk "$announce" > "$log"; then
  cat "$log" >&2
  echo "run.sh: the build failed; see above" >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
exec "$root/build/tabro" "$@"
