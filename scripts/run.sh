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
if ! { cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$root/build" --target tabro --parallel "$(nproc)"; } > "$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed; see above" >&2
  exit 1
fi
rm -f "$log"
trap - EXIT
exec "$root/build/tabro" "$@"
