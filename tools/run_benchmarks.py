#!/usr/bin/env python3
"""run_benchmarks.py FILTER RESULTS TARGETS PROGRAM...: runs each program's benchmarks that match FILTER.

Writes into the folder RESULTS, for each program, what it was asked to run (NAME.list), what each of its
benchmarks measured (NAME.N.json) and, when one stopped short or the program could not list its benchmarks,
why (NAME.stopped). Each benchmark runs in a
process of its own, so that what one leaves behind (a window opened to draw as in play, pictures loaded, a
crash) changes no other's figure, and a filtered run measures what a run of everything does.

A target of TARGETS that sets one benchmark against another (its baseline) has the two run in turns, each
several times in a shuffled order, and judged by their medians: run minutes apart, they would be measured at two
speeds of a shared machine, which swings by more than such a target allows. Each turn is a process of its own,
as a player's game is: the null driver never gives back what a deleted texture or buffer held, so a game that
followed another in one process found the heap filled by the last one's pictures and took fresh pages for its
own. The turns' runs go into one file, with their medians as the benchmark library writes them.

A benchmark that opens a window, and the evolution show, runs once more under the null driver (NAME.N.null.json),
for the client's own share of the time; as its first open is only a process's first, one paired with its
baseline also runs alone.
"""
import json
import os
import random
import statistics
import subprocess
import sys
from pathlib import Path

from bench_report import NULL_DRIVER, NULL_DRIVER_RESULTS, on_both_drivers, plain_name, read_json_runs, read_targets

# Longer than the slowest program takes on a loaded machine; past it, the program is taken to hang.
LONGEST_RUN_SECONDS = 45 * 60

# Enough for a median that a slow spell of the machine, which can last seconds, does not move.
PAIRED_REPETITIONS = 15

# std::regex's extended grammar, which the benchmark library's filter uses.
REGEX_SPECIALS = set("\\.[](){}*+?|^$")


def escaped(name):
    return "".join("\\" + each if each in REGEX_SPECIALS else each for each in name)


def exact_filter(*names):
    return "^(" + "|".join(escaped(name) for name in names) + ")$"


def listed(program, benchmark_filter):
    """The program's benchmarks that match, and why it could not list them, or None."""
    try:
        result = subprocess.run([program, "--benchmark_list_tests", f"--benchmark_filter={benchmark_filter}"],
                                capture_output=True, text=True, check=False, timeout=LONGEST_RUN_SECONDS)
    except subprocess.TimeoutExpired:
        return [], f"could not list its benchmarks: it was ended after {LONGEST_RUN_SECONDS // 60} minutes"
    except OSError as error:
        return [], f"could not list its benchmarks: {error.strerror}"
    if result.returncode != 0:
        return [], f"could not list its benchmarks: it exited with {result.returncode}"
    return result.stdout.split(), None


def run(program, benchmark_filter, out, environment=None):
    """Why the program stopped short, or None."""
    print(f"\033[1m== {Path(program).name}\033[0m", flush=True)
    command = [program, f"--benchmark_filter={benchmark_filter}", f"--benchmark_out={out}"]
    try:
        status = subprocess.run(command, check=False, timeout=LONGEST_RUN_SECONDS,
                                env=environment and {**os.environ, **environment}).returncode
    except subprocess.TimeoutExpired:
        return f"was ended after {LONGEST_RUN_SECONDS // 60} minutes"
    return None if status == 0 else f"exited with {status}"


def run_in_turns(program, batch, out, environment=None):
    """Each benchmark of `batch` PAIRED_REPETITIONS times, each time alone in a process, in a shuffled order;
    why one stopped short, or None."""
    turns = [name for _ in range(PAIRED_REPETITIONS) for name in batch]
    random.shuffle(turns)
    turn_out = out.with_name(out.name + ".turn")
    context = {}
    runs = []
    stop = None
    for name in turns:
        stop = run(program, exact_filter(name), turn_out, environment)
        try:
            context = json.loads(turn_out.read_text()).get("context", context)
        except (FileNotFoundError, json.JSONDecodeError):
            pass
        runs += [{**each, "repetition_index": sum(other["run_name"] == each["run_name"] for other in runs)}
                 for each in read_json_runs(turn_out)]
        turn_out.unlink(missing_ok=True)
        if stop is not None:
            break
    out.write_text(json.dumps({"context": context, "benchmarks": runs + medians_of(runs)}, indent=1))
    return stop


def medians_of(runs):
    """The median of each figure of each benchmark's runs, as the benchmark library aggregates repetitions."""
    by_name = {}
    for each in runs:
        by_name.setdefault(each["run_name"], []).append(each)
    medians = []
    for name, repeated in by_name.items():
        median = {**repeated[0], "name": f"{name}_median", "run_type": "aggregate", "aggregate_name": "median",
                  "repetitions": len(repeated)}
        for key, value in repeated[0].items():
            if isinstance(value, (int, float)) and not isinstance(value, bool) and key != "repetition_index":
                median[key] = statistics.median(each[key] for each in repeated if key in each)
        median.pop("repetition_index", None)
        medians.append(median)
    return medians


def note_stop(results, name, why):
    with open(results / f"{name}.stopped", "a", encoding="utf-8") as notes:
        notes.write(why + "\n")


def baselines_of(targets_path):
    """Each benchmark that a target sets against another, with that other."""
    return {name: baseline for name, _figure, _limit, *rest in read_targets(targets_path) for baseline in rest}


def batches(planned, baselines):
    """The planned benchmarks in the groups that share a process: a benchmark with its baseline, when both
    are planned; every other one alone."""
    by_plain_name = {plain_name(each): each for each in planned}
    partner = {}
    for name, baseline in baselines.items():
        if name in by_plain_name and baseline in by_plain_name:
            partner[by_plain_name[name]] = by_plain_name[baseline]
            partner[by_plain_name[baseline]] = by_plain_name[name]
    done = set()
    for each in planned:
        if each in done:
            continue
        batch = [each, partner[each]] if each in partner else [each]
        done.update(batch)
        if len(batch) > 1:
            yield from ([alone] for alone in batch if on_both_drivers(plain_name(alone)))
        yield batch


def run_program(program, benchmark_filter, results, baselines):
    name = Path(program).name
    planned, failure = listed(program, benchmark_filter)
    if failure is not None:
        # Which of its benchmarks the filter meant is not known, so the program itself fails the run.
        note_stop(results, name, failure)
        return
    if not planned:
        return
    (results / f"{name}.list").write_text("\n".join(planned) + "\n")
    for number, batch in enumerate(batches(planned, baselines), start=1):
        drivers = [(".json", None, "")]
        if any(on_both_drivers(plain_name(each)) for each in batch):
            drivers.append((NULL_DRIVER_RESULTS, NULL_DRIVER, " under the null driver"))
        for ending, environment, driver in drivers:
            out = results / f"{name}.{number}{ending}"
            if len(batch) == 1:
                stop = run(program, exact_filter(*batch), out, environment)
            else:
                stop = run_in_turns(program, batch, out, environment)
            if stop is not None:
                note_stop(results, name, f"{' and '.join(batch)}{driver} {stop}")


def main(benchmark_filter, results, targets_path, *programs):
    baselines = baselines_of(targets_path)
    for program in programs:
        run_program(program, benchmark_filter, Path(results), baselines)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
