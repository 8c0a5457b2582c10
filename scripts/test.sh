#!/usr/bin/env bash
# Installs what is missing, builds and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh
# The start script says one line when it has to build, and once the program
# is built it builds nothing and prints nothing of its own.
touch src/app/main.cpp
built="$(scripts/run.sh --version 2>&1 >/dev/null)"
if [ "$built" != "Building Tabro WorkSheet; the first build takes a few minutes..." ]; then
  printf 'scripts/run.sh did not say that it builds:\n%s\n' "$built" >&2
  exit 1
fi
started="$(scripts/run.sh --version 2>&1)"
if [ "$started" != "$(build/tabro --version)" ]; then
  printf 'scripts/run.sh printed more than the program does:\n%s\n' "$started" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
