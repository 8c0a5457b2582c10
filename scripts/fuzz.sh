#!/usr/bin/env bash
# Builds the fuzz target of the workbook document reader with clang-14,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, seeds a
# corpus with generated documents and runs the fuzzer for a bounded time.
#
#   scripts/fuzz.sh [seconds] [jobs]     (defaults: 60 seconds, 1 job)
#
# The working corpus is kept in fuzz/corpus-run/ and inputs that crash, hang
# or trip a sanitizer land in fuzz/artifacts/ (both ignored by git). Exits
# non-zero when the fuzzer found something. The run starts from the merged
# corpus kept in tests/data/document/fuzz-*, which tst_griddocument reads
# back; to keep what a run found, merge it there:
#   build-fuzz/fuzz/fuzz_document -merge=1 <new folder> fuzz/corpus-run
# and copy the new folder's small inputs in as fuzz-<name>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
jobs="${2:-1}"

scripts/install-deps.sh clang-14 libclang-rt-14-dev

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTABRO_BUILD_FUZZ=ON -DTABRO_BUILD_TESTS=OFF -DTABRO_BUILD_BENCH=OFF > /dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_document

corpus=fuzz/corpus-run
artifacts=fuzz/artifacts
mkdir -p "$corpus" "$artifacts"

# Seeds: a whole document without charts, one with charts on sheets 1 and 3,
# and chart sections on their own (the target also reads its input as a
# bare chart section).
write_document() { # $1 = file, $2 = 1 for charts on sheets 1 and 3
  awk -v charts="$2" 'BEGIN {
    ORS = "\r\n"
    if (charts) { print "#TRUE#"; print "#FALSE#"; print "#TRUE#"; print "\"C:\\book1.bmp\""; print "\"/tmp/book3.bmp\"" }
    else { print "#FALSE#"; print "#FALSE#"; print "#FALSE#" }
    for (s = 1; s <= 3; s++)
      for (r = 0; r < 26; r++)
        for (c = 0; c < 26; c++) {
          if (r == 0 && c > 0) text = sprintf("%c", 64 + c); else if (c == 0 && r > 0) text = r; else if (r == 0) text = ""; else text = (r * c % 3 == 0) ? "say \"\"" r "\"\"" : r * c
          print "\"" text "\""; print (r == 0 || c == 0) ? 4 : (r + c) % 10; print (r % 5 == 0) ? -2147483633 : 16777215
          print (r == 0 || c == 0) ? "#TRUE#" : "#FALSE#"; print (c % 2) ? "#TRUE#" : "#FALSE#"; print "\"MS Sans Serif\""
          print (c % 3) ? "8.25" : "12"; print "#FALSE#"; print 0; print 300 + r; print (c == 0) ? 600 : 960
        }
    print 2; print 0; print 0; print 2; print 0; print 0
    print "\"Q1\""; print "\"Q2\""; print "\"North\""; print "\"South\""
    for (s = 1; s <= 3; s++) {
      for (t = 1; t <= 3; t++) print (s == 1) ? "\"Title " t "\"" : ""
      for (t = 1; t <= 9; t++) print (t % 4 == 1) ? "#TRUE#" : "#FALSE#"
      for (t = 1; t <= 3; t++) print (s == 1) ? "\"Arial\"" : ""
      for (t = 1; t <= 3; t++) print (s == 1) ? "\"8\"" : ""
      for (t = 1; t <= 3; t++) print (s == 1) ? "\"255\"" : "\"\""
      print (s == 1) ? 51 : 0; print (s == 1) ? 2 : ""; print (s == 1) ? 2 : 0
    }
    print 10; print -20; print 30; print 2147483647
  }' > "$1"
}
write_document "$corpus/seed-document.grd" 0
write_document "$corpus/seed-charts.grd" 1
# The chart section of the second seed alone: everything after the cell records.
tail -n +$((5 + 3 * 676 * 11 + 1)) "$corpus/seed-charts.grd" > "$corpus/seed-section.grd"
printf '0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' > "$corpus/seed-counts.grd"
cp tests/data/document/fuzz-* "$corpus/"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fuzz_args=(-max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=4096
           -artifact_prefix="$artifacts/" -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then
  fuzz_args+=(-fork="$jobs" -ignore_crashes=1)
fi
marker="$(mktemp)"
status=0
build-fuzz/fuzz/fuzz_document "${fuzz_args[@]}" "$corpus" || status=$?
found="$(find "$artifacts" -type f -newer "$marker" | sort)"
rm -f "$marker"
if [ -n "$found" ]; then
  echo "The fuzzer found inputs that fail:" >&2
  echo "$found" >&2
  exit 1
fi
exit "$status"
