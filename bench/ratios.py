#!/usr/bin/env python3
"""Per-round ratios of two benchmarks of one Google Benchmark run.

    bench/ratios.py RUN.json MEASURED ANCHOR [FIELD]

Reads a run written with --benchmark_out=RUN.json (and repetitions, so every
repetition is a round; with --benchmark_enable_random_interleaving=true the
rounds of both are mixed in time) and prints the minimum, median and maximum
of MEASURED / ANCHOR over the rounds, pairing the two benchmarks' rounds by
their repetition index. MEASURED and ANCHOR are benchmark names or a unique
part of one (a whole name is taken as it is). FIELD is real_time unless given: cpu_time or a counter such as
private_MB.
"""
import json
import statistics
import sys


def rounds(benchmarks, part, field):
    names = {b["run_name"] for b in benchmarks if part == b["run_name"]} or \
        {b["run_name"] for b in benchmarks if part in b["run_name"]}
    if len(names) != 1:
        sys.exit(f"{part!r} names {len(names)} benchmarks: {sorted(names)}")
    return {b["repetition_index"]: float(b[field])
            for b in benchmarks
            if b["run_name"] in names and b.get("run_type") == "iteration"}


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    path, measured, anchor = sys.argv[1:4]
    field = sys.argv[4] if len(sys.argv) == 5 else "real_time"
    with open(path) as run:
        benchmarks = json.load(run)["benchmarks"]
    top = rounds(benchmarks, measured, field)
    bottom = rounds(benchmarks, anchor, field)
    ratios = [top[i] / bottom[i] for i in sorted(top) if i in bottom and bottom[i]]
    if not ratios:
        sys.exit("no rounds in common")
    print(f"{measured} / {anchor} ({field}, {len(ratios)} rounds): "
          f"min {min(ratios):.3f} median {statistics.median(ratios):.3f} "
          f"max {max(ratios):.3f}; medians {statistics.median(top.values()):.4g} / "
          f"{statistics.median(bottom.values()):.4g}")


if __name__ == "__main__":
    main()
