"""Runs one benchmark of deepward-bench briefly, and fails unless it runs to its end.

usage: brief_test.py BENCH NAME

A benchmark that calls SkipWithError still leaves the program with status 0, so its report is
read as well; one that throws or aborts ends the program early. How fast it ran is not judged.
"""

import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path


def exactly(name):
    """A filter that matches the name alone, its punctuation taken as it stands."""
    return "^" + "".join(c if c.isalnum() or c in "_/:" else f"[{c}]" for c in name) + "$"


def main():
    bench, name = sys.argv[1:]
    with tempfile.TemporaryDirectory() as folder:
        report = Path(folder) / "report.json"
        status = subprocess.run(
            [bench, f"--benchmark_filter={exactly(name)}", "--benchmark_min_time=0",
             f"--benchmark_out={report}", "--benchmark_out_format=json"],
            env={**os.environ, "DEEPWARD_BENCH_BRIEF": "1"},
            check=False).returncode
        if status < 0:
            sys.exit(f"{name} ended the program by signal {-status}")
        if status != 0:
            sys.exit(f"{name} ended the program with status {status}")
        runs = json.loads(report.read_text())["benchmarks"]
    failed = [run for run in runs if run.get("error_occurred")]
    if failed:
        sys.exit("\n".join(f"{run['name']} failed: {run.get('error_message')}" for run in failed))
    if name not in (run["name"] for run in runs):
        sys.exit(f"{name} did not run")


if __name__ == "__main__":
    main()
