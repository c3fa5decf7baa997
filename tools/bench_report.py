#!/usr/bin/env python3
"""bench_report.py TARGETS RESULTS [--every]: prints each figure beside its target.

RESULTS is the folder that run_benchmarks.py filled. Fails, naming each, when a target is missed, when a
benchmark that a target needs did not run or failed, and when a program stopped short. A target is judged
when its benchmarks were asked for; with --every, every target is.

The benchmarks that open a window, and the evolution show, ran twice: under the software driver, from the tap to
the frame drawn, and under the null driver, which takes every call and draws nothing, so that what is left is
the client's own share. Their targets hold for that share; the software driver's figure stands beside it.
"""
import json
import re
import sys
from pathlib import Path

MILLISECONDS = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}
# The benchmarks that run under both drivers.
ON_BOTH_DRIVERS = re.compile(r"^(Open|EvolutionShow$)")
# What the environment of their second run holds, and how the name of its result file ends.
NULL_DRIVER = {"GALLIUM_NOOP": "1"}
NULL_DRIVER_RESULTS = ".null.json"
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


def on_both_drivers(name):
    return bool(ON_BOTH_DRIVERS.match(name))


def read_runs(results, null_driver=False):
    """Each benchmark's run under one driver: its run alone, else the median of one run several times, the
    failure of any that failed. Of one that ran with its baseline again and again, that median is also kept, as
    "paired"."""
    runs = {}
    alone = {}
    medians = {}
    for path in sorted(results.glob("*.json")):
        if path.name.endswith(NULL_DRIVER_RESULTS) != null_driver:
            continue
        file_runs = read_json_runs(path)
        repeated = {plain_name(run["run_name"]) for run in file_runs if run.get("run_type") == "aggregate"}
        for run in file_runs:
            kind = run.get("run_type", "iteration")
            if kind == "iteration":
                name = plain_name(run["name"])
                if not runs.get(name, {}).get("error_occurred"):
                    runs[name] = with_figures(run)
                if name not in repeated and not alone.get(name, {}).get("error_occurred"):
                    alone[name] = run
            elif kind == "aggregate" and run.get("aggregate_name") == "median":
                medians[plain_name(run["run_name"])] = with_figures(run)
    for name, median in medians.items():
        if not runs.get(name, {}).get("error_occurred"):
            runs[name] = {**alone.get(name, median), "paired": median}
    return runs


def read_planned(results):
    return {plain_name(name) for path in results.glob("*.list") for name in path.read_text().split()}


def read_stops(results):
    return [(path.name.removesuffix(".stopped"), line) for path in sorted(results.glob("*.stopped"))
            for line in path.read_text().splitlines()]


def read_targets(path):
    lines = Path(path).read_text().splitlines()
    return [line.split("\t") for line in lines if line and not line.startswith("#")]


def measure(runs, name, figure, baseline=None):
    """The figure, or why there is none. A ratio is taken from the medians of the pair's runs side by side."""
    for each in [name, baseline] if baseline else [name]:
        if each not in runs:
            return None, f"DID NOT RUN {each}"
        if runs[each].get("error_occurred"):
            return None, f"FAILED {each}: {runs[each].get('error_message', '')}"
        if figure not in runs[each]:
            return None, f"NOT MEASURED by {each}"
    if not baseline:
        return runs[name][figure], None
    return runs[name].get("paired", runs[name])[figure] / runs[baseline].get("paired", runs[baseline])[figure], None


def judge(drivers, name, figure, limit, baseline=None):
    """The table's row, with the software driver's figure and the null driver's: its last column starts with
    "ok" when the target holds."""
    software, null = drivers
    shown = f"{figure}, against {baseline.split('/')[-1]}" if baseline else figure
    runs = null if on_both_drivers(name) else software
    value, problem = measure(runs, name, figure, baseline)
    beside = measure(software, name, figure, baseline)[0] if runs is null else value
    figures = ["" if each is None else f"{each:.2f}" for each in [beside, value if runs is null else None]]
    if problem:
        return name, shown, *figures, limit, problem + (" under the null driver" if runs is null else "")
    verdict = "ok" if value <= float(limit) else "MISSED"
    return name, shown, *figures, limit, f"{verdict} {runs[name].get('label', '')}"


def asked_for(target, planned, every):
    name, _figure, _limit, *baseline = target
    return every or all(each in planned for each in [name, *baseline])


def main(targets_path, results, *options):
    results = Path(results)
    drivers = read_runs(results), read_runs(results, null_driver=True)
    planned = read_planned(results)
    targets = [target for target in read_targets(targets_path) if asked_for(target, planned, "--every" in options)]
    rows = [judge(drivers, *target) for target in targets]
    judged = {target[0] for target in targets}
    for driver, runs in zip(["", " under the null driver"], drivers):
        rows += [(name, "", "", "", "", f"FAILED{driver} {run.get('error_message', '')}")
                 for name, run in runs.items() if run.get("error_occurred") and name not in judged]
    rows += [(program, "", "", "", "", f"STOPPED: {why}") for program, why in read_stops(results)]
    for row in [("Benchmark", "Figure", "Software", "Null", "At most", ""), *rows]:
        print("{:31} {:25} {:>9} {:>9} {:>8}  {}".format(*row).rstrip())
    print("A figure under Null is the client's own share, drawn by the null driver; where there is one, the target"
          " holds for it.")
    failures = [row for row in rows if not row[5].startswith("ok")]
    if failures:
        print(f"\n{len(failures)} of {len(rows)} failed:")
        for name, figure, *_figures, _limit, verdict in failures:
            print(f"  {name}{' ' + figure if figure else ''}: {verdict.strip()}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
