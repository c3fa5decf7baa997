#!/usr/bin/env python3
"""The benchmark report fails on what it must, and the runner carries on past a program that crashes."""
import contextlib
import io
import json
import os
import shutil
import stat
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import bench_report  # noqa: E402
import run_benchmarks  # noqa: E402

TARGETS = "Fast\tms\t2\nLean\tallocations\t0\nRatio/Big\tms\t1.5\tRatio/Small\n"


def run_record(name, ms, **counters):
    return {"name": name, "run_type": "iteration", "cpu_time": ms, "time_unit": "ms", **counters}


class Report(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        (self.folder / "targets.tsv").write_text("# benchmark\tfigure\tat most\n" + TARGETS)
        self.results = self.folder / "results"
        self.results.mkdir()

    def give(self, program, runs, listed=None):
        names = listed if listed is not None else [run["name"] for run in runs]
        (self.results / f"{program}.list").write_text("\n".join(names) + "\n")
        (self.results / f"{program}.json").write_text(json.dumps({"benchmarks": runs}))

    def report(self, *options):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = bench_report.main(self.folder / "targets.tsv", self.results, *options)
        return status, out.getvalue()

    def give_all_held(self):
        self.give("a_bench", [run_record("Fast/iterations:50", 1.0), run_record("Lean", 3.0, allocations=0)])
        self.give("b_bench", [run_record("Ratio/Big", 1.2), run_record("Ratio/Small", 1.0)])

    def test_held_targets_pass(self):
        self.give_all_held()
        status, out = self.report("--every")
        self.assertEqual(status, 0, out)

    def test_each_miss_fails_and_is_named(self):
        cases = [
            ("a time over its limit", [run_record("Fast", 2.5)], "Fast ms: MISSED"),
            ("a counter over its limit", [run_record("Lean", 1, allocations=4)], "Lean allocations: MISSED"),
            ("a counter that prints as 0.00", [run_record("Lean", 1, allocations=0.003)],
             "Lean allocations: MISSED"),
            ("a ratio over its limit", [run_record("Ratio/Big", 2), run_record("Ratio/Small", 1)],
             "Ratio/Big ms, against Small: MISSED"),
            ("a benchmark that failed", [{**run_record("Fast", 1), "error_occurred": True,
                                          "error_message": "no login"}], "FAILED Fast: no login"),
            ("a counter never set", [run_record("Lean", 1)], "NOT MEASURED by Lean"),
        ]
        for case, runs, named in cases:
            with self.subTest(case):
                self.give_all_held()
                self.give("c_bench", runs)
                status, out = self.report("--every")
                self.assertEqual(status, 1, out)
                self.assertIn(named, out)

    def test_a_target_whose_benchmark_did_not_run_fails_a_run_of_everything(self):
        self.give("a_bench", [run_record("Fast", 1.0), run_record("Lean", 3.0, allocations=0)])
        self.assertEqual(self.report("--every")[0], 1)
        self.assertIn("DID NOT RUN Ratio/Big", self.report("--every")[1])
        self.assertEqual(self.report()[0], 0, "a filtered run judges only what it asked for")

    def test_a_listed_benchmark_that_gave_nothing_fails_a_filtered_run(self):
        self.give("a_bench", [run_record("Fast", 1.0)], listed=["Fast/iterations:50", "Lean"])
        status, out = self.report()
        self.assertEqual(status, 1)
        self.assertIn("Lean allocations: DID NOT RUN Lean", out)

    def test_a_benchmark_run_again_and_again_is_judged_by_its_median_unless_one_run_failed(self):
        repeated = [run_record("Ratio/Big", ms) for ms in (1.0, 9.0, 1.2)]
        median = {**run_record("Ratio/Big_median", 1.2), "run_type": "aggregate", "aggregate_name": "median",
                  "run_name": "Ratio/Big"}
        failed = {**run_record("Ratio/Big", 1.0), "error_occurred": True, "error_message": "no login"}
        cases = [
            ("the median", [*repeated, median], 0, "1.20"),
            ("a failed run", [repeated[0], failed, repeated[2], median], 1, "FAILED Ratio/Big: no login"),
        ]
        for case, runs, status, shown in cases:
            with self.subTest(case):
                self.give("a_bench", [run_record("Fast", 1.0), run_record("Lean", 3.0, allocations=0)])
                self.give("b_bench", [*runs, run_record("Ratio/Small", 1.0)], listed=["Ratio/Big", "Ratio/Small"])
                self.assertEqual(self.report("--every")[0], status)
                self.assertIn(shown, self.report("--every")[1])

    def test_a_window_opening_is_judged_by_the_null_driver_with_the_software_driver_beside(self):
        (self.folder / "targets.tsv").write_text("OpenBox\tfirst open ms\t5\n")
        (self.results / "a_bench.list").write_text("OpenBox\n")
        software = {"benchmarks": [run_record("OpenBox", 9.0, **{"first open ms": 80.0})]}
        null = {"benchmarks": [run_record("OpenBox", 1.0, **{"first open ms": own}) for own in [4.0]]}
        (self.results / "a_bench.1.json").write_text(json.dumps(software))
        status, out = self.report()
        self.assertEqual(status, 1, "a window opening that did not run under the null driver fails")
        self.assertIn("DID NOT RUN OpenBox under the null driver", out)
        for own, status in [(4.0, 0), (6.0, 1)]:
            with self.subTest(own=own):
                null["benchmarks"][0]["first open ms"] = own
                (self.results / "a_bench.1.null.json").write_text(json.dumps(null))
                code, out = self.report()
                self.assertEqual(code, status, out)
                row = next(line for line in out.splitlines() if line.startswith("OpenBox"))
                self.assertEqual(row.split()[4:7], ["80.00", f"{own:.2f}", "5"])

    def test_a_paired_window_opening_takes_its_first_open_from_its_run_alone_and_its_ratio_from_the_pair(self):
        (self.folder / "targets.tsv").write_text(
            "OpenBox/9\tfirst open ms\t5\nOpenBox/9\tre-open ms\t1.25\tOpenBox/1\n")
        (self.results / "a_bench.list").write_text("OpenBox/9\nOpenBox/1\n")

        def median(name, reopen):
            return {**run_record(name + "_median", 1.0, **{"first open ms": 1.0, "re-open ms": reopen}),
                    "run_type": "aggregate", "aggregate_name": "median", "run_name": name}

        alone = {"benchmarks": [run_record("OpenBox/9", 1.0, **{"first open ms": 7.0, "re-open ms": 9.0})]}
        paired = {"benchmarks": [run_record("OpenBox/9", 1.0, **{"first open ms": 1.0, "re-open ms": 1.1}),
                                 median("OpenBox/9", 1.1), median("OpenBox/1", 1.0)]}
        for driver in ["", ".null"]:
            (self.results / f"a_bench.1{driver}.json").write_text(json.dumps(alone))
            (self.results / f"a_bench.2{driver}.json").write_text(json.dumps(paired))
        status, out = self.report()
        self.assertEqual(status, 1, out)
        self.assertIn("OpenBox/9 first open ms: MISSED", out)
        self.assertNotIn("re-open ms, against 1: MISSED", out)

    def test_an_unfinished_file_keeps_its_finished_runs_and_the_stop_is_named(self):
        self.give_all_held()
        whole = json.dumps({"context": {}, "benchmarks": [run_record("Fast", 9.0), run_record("Lean", 1)]})
        (self.results / "a_bench.json").write_text(whole[: whole.rindex('"name": "Lean"')])
        (self.results / "a_bench.stopped").write_text("exited with -6\n")
        status, out = self.report()
        self.assertEqual(status, 1)
        self.assertIn("Fast ms: MISSED", out)
        self.assertIn("a_bench: STOPPED: exited with -6", out)


# A stand-in for a benchmark program: "Crash" aborts it; the others write one result each.
FAKE_PROGRAM = """\
    #!/usr/bin/env python3
    import json, os, re, sys
    names = ["First", "Crash", "Last/iterations:5", "Pair/Small", "Pair/Big", "OpenBox/1", "OpenBox/9"]
    arguments = dict(argument.split("=", 1) for argument in sys.argv[1:] if "=" in argument)
    chosen = [name for name in names if re.search(arguments["--benchmark_filter"], name)]
    if "--benchmark_list_tests" in sys.argv:
        if os.environ.get("FAKE_CANNOT_LIST"):
            os.abort()
        print("\\n".join(chosen))
        sys.exit(0)
    runs = []
    for name in chosen:
        if name == "Crash":
            os.abort()
        # Each run of a name takes a millisecond longer than the one before.
        with open(os.path.join(os.path.dirname(sys.argv[0]), "turns"), "a+") as turns:
            turns.seek(0)
            before = turns.read().split().count(name)
            turns.write(name + "\\n")
        runs.append({"name": name, "run_name": name, "run_type": "iteration", "cpu_time": before,
                     "time_unit": "ms",
                     "process": os.getpid(), "arguments": sys.argv[1:],
                     "null driver": os.environ.get("GALLIUM_NOOP") == "1"})
        with open(arguments["--benchmark_out"], "w") as out:
            json.dump({"benchmarks": runs}, out)
"""


def fake_program(test):
    """The fake program, its targets and an empty folder for its results, gone when `test` ends."""
    folder = Path(tempfile.mkdtemp())
    test.addCleanup(shutil.rmtree, folder)
    program = folder / "fake_bench"
    program.write_text(textwrap.dedent(FAKE_PROGRAM))
    program.chmod(program.stat().st_mode | stat.S_IXUSR)
    targets = folder / "targets.tsv"
    targets.write_text("# benchmark\tfigure\tat most\tbaseline\nFirst\tms\t2\nPair/Big\tms\t1.25\tPair/Small\n"
                       "OpenBox/9\tre-open ms\t1.25\tOpenBox/1\n")
    results = folder / "results"
    results.mkdir()
    return program, targets, results


def runs_of(results):
    return [run for path in results.glob("*.json") for run in bench_report.read_json_runs(path)]


class Runner(unittest.TestCase):
    def test_a_crash_costs_only_the_benchmark_that_crashed(self):
        program, targets, results = fake_program(self)
        with contextlib.redirect_stdout(io.StringIO()), open(os.devnull, "w") as quiet:
            with contextlib.redirect_stderr(quiet):
                run_benchmarks.main("First|Crash|Last", results, targets, str(program))
        self.assertEqual(set(bench_report.read_runs(results)), {"First", "Last"})
        stops = (results / "fake_bench.stopped").read_text()
        self.assertIn("Crash exited with", stops)
        self.assertNotIn("First exited", stops)

    def test_a_program_that_cannot_list_its_benchmarks_fails_a_filtered_run_by_name(self):
        program, targets, results = fake_program(self)
        missing = program.parent / "gone_bench"
        os.environ["FAKE_CANNOT_LIST"] = "1"
        try:
            with contextlib.redirect_stdout(io.StringIO()):
                run_benchmarks.main("First", results, targets, str(program), str(missing))
        finally:
            del os.environ["FAKE_CANNOT_LIST"]
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = bench_report.main(targets, results)
        self.assertEqual(status, 1)
        self.assertIn("fake_bench: STOPPED: could not list its benchmarks: it exited with", out.getvalue())
        self.assertIn("gone_bench: STOPPED: could not list its benchmarks", out.getvalue())

    def test_each_benchmark_runs_in_a_process_of_its_own(self):
        program, targets, results = fake_program(self)
        with contextlib.redirect_stdout(io.StringIO()):
            run_benchmarks.main("First|Last", results, targets, str(program))
        self.assertEqual(len({run["process"] for run in runs_of(results)}), 2)

    def test_a_benchmark_and_its_baseline_run_in_turns_each_a_process_and_are_judged_by_their_medians(self):
        program, targets, results = fake_program(self)
        with contextlib.redirect_stdout(io.StringIO()):
            run_benchmarks.main("Pair", results, targets, str(program))
        pair = [run for run in runs_of(results) if run["run_type"] == "iteration"]
        repetitions = run_benchmarks.PAIRED_REPETITIONS
        self.assertEqual(sorted(run["name"] for run in pair),
                         ["Pair/Big"] * repetitions + ["Pair/Small"] * repetitions)
        self.assertEqual(len({run["process"] for run in pair}), 2 * repetitions)
        self.assertEqual(list(results.glob("*.turn")), [])
        runs = bench_report.read_runs(results)
        self.assertEqual(runs["Pair/Big"]["paired"]["ms"], (repetitions - 1) / 2)
        self.assertEqual(runs["Pair/Small"]["paired"]["repetitions"], repetitions)

    def test_a_window_opening_runs_again_under_the_null_driver_and_when_paired_also_alone(self):
        program, targets, results = fake_program(self)
        with contextlib.redirect_stdout(io.StringIO()):
            run_benchmarks.main("First|OpenBox", results, targets, str(program))
        for null_driver in [False, True]:
            with self.subTest(null_driver=null_driver):
                files = [path for path in results.glob("*.json") if path.name.endswith(".null.json") == null_driver]
                runs = [run for path in files for run in bench_report.read_json_runs(path)]
                self.assertTrue(all(run["null driver"] == null_driver for run in runs))
                names = sorted({(run["name"], "repetition_index" in run)
                                for run in runs if run["run_type"] == "iteration"})
                expected = [("OpenBox/1", False), ("OpenBox/1", True), ("OpenBox/9", False), ("OpenBox/9", True)]
                self.assertEqual(names, ([("First", False)] if not null_driver else []) + expected)


if __name__ == "__main__":
    unittest.main()
