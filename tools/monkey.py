#!/usr/bin/env python3
"""Runs the monkey over many seeds at once, from a new account and from the middle of the story, and adds up.

Each run is one tessal-drive process with a script of its own: a prepared account, the adventure entered, then
`monkey N`. A run that fails keeps its whole output, and the seed and action that it names play the fault again.

    tools/monkey.py --build build/sanitize --seeds 1-20 --actions 50000 --jobs 5
"""

import argparse
import json
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

STARTS = {
    "new": "story new",
    "middle": "story ready 12 6",
}

PROGRESS = re.compile(r"The monkey has made (\d+) of (\d+) actions")
FAILED_AT = re.compile(r"at action (\d+) of (\d+)")
TEXT_FAULT = re.compile(r'^".*" in \S* \(.*\) (is |runs )')


def script_for(start: str, seed: int, actions: int) -> str:
    return "\n".join([
        f"seed {seed}",
        f"account monkey-{start}-{seed}@example.com",
        STARTS[start],
        "start-story",
        f"monkey {actions}",
        "",
    ])


def parse_seeds(text: str) -> list[int]:
    seeds: list[int] = []
    for piece in text.split(","):
        low, _, high = piece.partition("-")
        seeds.extend(range(int(low), int(high or low) + 1))
    return seeds


def run_one(program: Path, out: Path, start: str, seed: int, actions: int) -> dict:
    name = f"{start}-{seed}"
    script = out / f"{name}.play"
    script.write_text(script_for(start, seed, actions))
    environment = dict(os.environ)
    environment.setdefault("LSAN_OPTIONS", f"suppressions={ROOT / 'tests/leaks.supp'}:print_suppressions=0")
    environment.setdefault("QT_QPA_PLATFORM", "offscreen")
    began = time.monotonic()
    with open(out / f"{name}.log", "w") as log:
        process = subprocess.run([str(program), "--failure-shot", str(out / f"{name}-failed.png"), str(script)],
                                 stdout=log, stderr=subprocess.STDOUT, cwd=out, env=environment)
    seconds = time.monotonic() - began
    text = (out / f"{name}.log").read_text(errors="replace")
    if process.returncode == 0:
        done = actions
    else:
        failed = FAILED_AT.findall(text)
        progress = PROGRESS.findall(text)
        # The action that failed is not counted; before the monkey starts, nothing is.
        done = int(failed[-1][0]) - 1 if failed else (int(progress[-1][0]) if progress else 0)
    return {"start": start, "seed": seed, "actions": actions, "done": done, "code": process.returncode,
            "seconds": round(seconds, 1), "log": str(out / f"{name}.log")}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/sanitize", type=Path)
    parser.add_argument("--seeds", default="1-5", help="such as 1-20 or 3,7,9")
    parser.add_argument("--actions", default=20000, type=int, help="for each seed and start")
    parser.add_argument("--starts", default="new,middle")
    parser.add_argument("--jobs", default=5, type=int)
    parser.add_argument("--out", default=None, type=Path, help="where the scripts and logs go")
    args = parser.parse_args()

    program = (args.build / "bin/tessal-drive").resolve()
    out = (args.out or args.build / "monkey").resolve()
    out.mkdir(parents=True, exist_ok=True)
    runs = [(start, seed) for seed in parse_seeds(args.seeds) for start in args.starts.split(",")]

    began = time.monotonic()
    results = []
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_one, program, out, start, seed, args.actions) for start, seed in runs]
        for future in as_completed(futures):
            result = future.result()
            results.append(result)
            verdict = "passed" if result["code"] == 0 else f"FAILED ({result['code']})"
            print(f"{result['start']:>6} seed {result['seed']:<5} {result['done']:>8} actions in "
                  f"{result['seconds']:>7.1f} s  {verdict}", flush=True)
            if result["code"] != 0:
                for line in Path(result["log"]).read_text(errors="replace").splitlines():
                    # A text that is not wholly shown has a line of its own: its words, its template and its path.
                    if "monkey with seed" in line or "CRASHED" in line or "ERROR" in line or TEXT_FAULT.match(line):
                        print("        " + line[:300], flush=True)

    wall = time.monotonic() - began
    summary = {"wall_seconds": round(wall, 1), "jobs": args.jobs, "runs": results}
    for start in args.starts.split(","):
        mine = [r for r in results if r["start"] == start]
        summary[start] = {"runs": len(mine), "actions": sum(r["done"] for r in mine),
                          "failed": [r["seed"] for r in mine if r["code"] != 0],
                          "process_seconds": round(sum(r["seconds"] for r in mine), 1)}
        print(f"{start}: {summary[start]['actions']} actions over {len(mine)} seeds, "
              f"{len(summary[start]['failed'])} failed {summary[start]['failed']}")
    print(f"{wall:.0f} s on the wall clock with {args.jobs} at once")
    (out / "summary.json").write_text(json.dumps(summary, indent=1))
    return 0 if all(r["code"] == 0 for r in results) else 1


if __name__ == "__main__":
    sys.exit(main())
