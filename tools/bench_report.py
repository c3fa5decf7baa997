#!/usr/bin/env python3
"""bench_report.py TARGETS RESULT.json...: prints each figure beside its target.

Fails when a benchmark did. A missed target is only marked, since times depend on the machine.
"""
import json
import re
import sys
from pathlib import Path

MILLISECONDS = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}
RUN_OPTIONS = re.compile(r"/(iterations:\d+|process_time|real_time)")


def read_runs(paths):
    runs = {}
    for path in paths:
        for run in json.loads(Path(path).read_text())["benchmarks"]:
            if run["run_type"] == "iteration":
                run["ms"] = run["cpu_time"] * MILLISECONDS[run["time_unit"]]
                if run.get("bytes_per_second"):
                    run["ms per MB"] = 1e9 / run["bytes_per_second"]
                runs[RUN_OPTIONS.sub("", run["name"])] = run
    return runs


def read_targets(path):
    lines = Path(path).read_text().splitlines()
    return [line.split("\t") for line in lines if not line.startswith("#")]


def judge(runs, name, figure, limit, baseline=None):
    """The table's row, or None when a benchmark that it needs has not run to its end."""
    needed = [name, baseline] if baseline else [name]
    if any(each not in runs or runs[each].get("error_occurred") for each in needed):
        return None
    value = runs[name][figure]
    if baseline:
        value /= runs[baseline][figure]
        figure = f"{figure}, against {baseline.split('/')[-1]}"
    verdict = "ok" if value <= float(limit) else "MISSED"
    return name, figure, f"{value:.2f}", limit, f"{verdict} {runs[name].get('label', '')}"


def main(targets_path, *result_paths):
    runs = read_runs(result_paths)
    rows = [("Benchmark", "Figure", "Measured", "At most", "")]
    rows += filter(None, (judge(runs, *target) for target in read_targets(targets_path)))
    failed = [name for name, run in runs.items() if run.get("error_occurred")]
    rows += [(name, "", "", "", "FAILED " + runs[name]["error_message"]) for name in failed]
    for row in rows:
        print("{:31} {:25} {:>9} {:>8}  {}".format(*row).rstrip())
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
