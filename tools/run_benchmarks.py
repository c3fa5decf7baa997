#!/usr/bin/env python3
"""run_benchmarks.py FILTER RESULTS PROGRAM...: runs each program's benchmarks that match FILTER.

Writes into the folder RESULTS, for each program, what it was asked to run (NAME.list), what each of its
benchmarks measured (NAME.N.json) and, when one stopped short, why (NAME.stopped). Each benchmark runs in a
process of its own, so that what one leaves behind (a window opened to draw as in play, pictures loaded, a
crash) changes no other's figure, and a filtered run measures what a run of everything does.
"""
import subprocess
import sys
from pathlib import Path

from bench_report import read_json_runs

# Longer than the slowest program takes on a loaded machine; past it, the program is taken to hang.
LONGEST_RUN_SECONDS = 45 * 60

# std::regex's extended grammar, which the benchmark library's filter uses.
REGEX_SPECIALS = set("\\.[](){}*+?|^$")


def exact_filter(name):
    return "^" + "".join("\\" + each if each in REGEX_SPECIALS else each for each in name) + "$"


def listed(program, benchmark_filter):
    result = subprocess.run([program, "--benchmark_list_tests", f"--benchmark_filter={benchmark_filter}"],
                            capture_output=True, text=True, check=False)
    return result.stdout.split()


def run(program, benchmark_filter, out):
    """Why the program stopped short, or None."""
    print(f"\033[1m== {Path(program).name}\033[0m", flush=True)
    command = [program, f"--benchmark_filter={benchmark_filter}", f"--benchmark_out={out}"]
    try:
        status = subprocess.run(command, check=False, timeout=LONGEST_RUN_SECONDS).returncode
    except subprocess.TimeoutExpired:
        return f"was ended after {LONGEST_RUN_SECONDS // 60} minutes"
    return None if status == 0 else f"exited with {status}"


def note_stop(results, name, why):
    with open(results / f"{name}.stopped", "a", encoding="utf-8") as notes:
        notes.write(why + "\n")


def run_program(program, benchmark_filter, results):
    name = Path(program).name
    planned = listed(program, benchmark_filter)
    if not planned:
        return
    (results / f"{name}.list").write_text("\n".join(planned) + "\n")
    for number, benchmark in enumerate(planned, start=1):
        stop = run(program, exact_filter(benchmark), results / f"{name}.{number}.json")
        if stop is not None:
            note_stop(results, name, f"{benchmark} {stop}")


def main(benchmark_filter, results, *programs):
    for program in programs:
        run_program(program, benchmark_filter, Path(results))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
