#!/usr/bin/env bash
# Installs what is missing, builds and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh
# Once the program is built, the start script builds nothing and prints
# nothing of its own.
started="$(scripts/run.sh --version 2>&1)"
if [ "$started" != "$(build/tabro --version)" ]; then
  printf 'scripts/run.sh printed more than the program does:\n%s\n' "$started" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
