#!/usr/bin/env python3
"""bench_report.py TARGETS RESULTS [--every]: prints each figure beside its target.

RESULTS is the folder that run_benchmarks.py filled. Fails, naming each, when a target is missed, when a
benchmark that a target needs did not run or failed, and when a program stopped short. A target is judged
when its benchmarks were asked for; with --every, every target is.
"""
import json
import re
import sys
from pathlib import Path

MILLISECONDS = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}
RUN_OPTIONS = re.compile(r"/(iterations:\d+|repeats:\d+|threads:\d+|min_time:[\d.]+s?|process_time|real_time"
                         r"|manual_time)")


def plain_name(name):
    return RUN_OPTIONS.sub("", name)


def read_json_runs(path):
    """The runs of a result file, also of one that its program left unfinished."""
    try:
        text = Path(path).read_text()
    except FileNotFoundError:
        return []
    try:
        return json.loads(text)["benchmarks"]
    except (json.JSONDecodeError, KeyError):
        return list(salvaged_runs(text))


def salvaged_runs(text):
    start = text.find('"benchmarks"')
    start = text.find("[", start) + 1 if start >= 0 else -1
    if start <= 0:
        return
    decoder = json.JSONDecoder()
    while True:
        start = text.find("{", start)
        if start < 0:
            return
        try:
            run, start = decoder.raw_decode(text, start)
        except json.JSONDecodeError:
            return
        yield run


def with_figures(run):
    if "cpu_time" in run:
        run["ms"] = run["cpu_time"] * MILLISECONDS[run["time_unit"]]
    if run.get("bytes_per_second"):
        run["ms per MB"] = 1e9 / run["bytes_per_second"]
    return run


def read_runs(results):
    """Each benchmark's run: the median of one run several times, the failure of any that failed."""
    runs = {}
    medians = {}
    for path in sorted(results.glob("*.json")):
        for run in read_json_runs(path):
            kind = run.get("run_type", "iteration")
            if kind == "iteration":
                name = plain_name(run["name"])
                if not runs.get(name, {}).get("error_occurred"):
                    runs[name] = with_figures(run)
            elif kind == "aggregate" and run.get("aggregate_name") == "median":
                medians[plain_name(run["run_name"])] = with_figures(run)
    for name, median in medians.items():
        if not runs.get(name, {}).get("error_occurred"):
            runs[name] = median
    return runs


def read_planned(results):
    return {plain_name(name) for path in results.glob("*.list") for name in path.read_text().split()}


def read_stops(results):
    return [(path.name.removesuffix(".stopped"), line) for path in sorted(results.glob("*.stopped"))
            for line in path.read_text().splitlines()]


def read_targets(path):
    lines = Path(path).read_text().splitlines()
    return [line.split("\t") for line in lines if line and not line.startswith("#")]


def judge(runs, name, figure, limit, baseline=None):
    """The table's row: its last column starts with "ok" when the target holds."""
    for each in [name, baseline] if baseline else [name]:
        if each not in runs:
            return name, figure, "", limit, f"DID NOT RUN {each}"
        if runs[each].get("error_occurred"):
            return name, figure, "", limit, f"FAILED {each}: {runs[each].get('error_message', '')}"
        if figure not in runs[each]:
            return name, figure, "", limit, f"NOT MEASURED by {each}"
    value = runs[name][figure]
    if baseline:
        value /= runs[baseline][figure]
        figure = f"{figure}, against {baseline.split('/')[-1]}"
    verdict = "ok" if value <= float(limit) else "MISSED"
    return name, figure, f"{value:.2f}", limit, f"{verdict} {runs[name].get('label', '')}"


def asked_for(target, planned, every):
    name, _figure, _limit, *baseline = target
    return every or all(each in planned for each in [name, *baseline])


def main(targets_path, results, *options):
    results = Path(results)
    runs = read_runs(results)
    planned = read_planned(results)
    targets = [target for target in read_targets(targets_path) if asked_for(target, planned, "--every" in options)]
    rows = [judge(runs, *target) for target in targets]
    judged = {target[0] for target in targets}
    rows += [(name, "", "", "", f"FAILED {run.get('error_message', '')}") for name, run in runs.items()
             if run.get("error_occurred") and name not in judged]
    rows += [(program, "", "", "", f"STOPPED: {why}") for program, why in read_stops(results)]
    for row in [("Benchmark", "Figure", "Measured", "At most", ""), *rows]:
        print("{:31} {:25} {:>9} {:>8}  {}".format(*row).rstrip())
    failures = [row for row in rows if not row[4].startswith("ok")]
    if failures:
        print(f"\n{len(failures)} of {len(rows)} failed:")
        for name, figure, _measured, _limit, verdict in failures:
            print(f"  {name}{' ' + figure if figure else ''}: {verdict.strip()}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
