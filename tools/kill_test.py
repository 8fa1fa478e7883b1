#!/usr/bin/env python3
"""Kills the game, or the server, at random moments of play, and checks what the next start finds.

Each run plays a script with tessal-drive against the embedded backend or a tessal-server on loopback, sends SIGKILL to
one of them at a moment drawn from the seed, starts again and reads the stored records:

- the next start loads the account, and does not open in a battle;
- whatever was queued for saving more than two seconds before the kill is there;
- no star, leaderboard point or result is counted twice.

The script prints a mark before each step and another two seconds of game time after it, so the marks that reached us
before the kill say which steps must be stored and which may be. The same seed gives the same runs, though where a kill
lands in the work of the program depends on the machine.

    tools/kill_test.py --build build/debug --runs 200 --seed 1
    tools/kill_test.py --build build/debug --postgres "$(tools/throwaway_postgres.sh start FOLDER)"   # servers on it
"""

import argparse
import json
import os
import random
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

EMAIL = "kt@example.com"
WOOD = "vodizoGame/inventory/resources/1/quantity"
ANSWERS_PER_STAR = 5
MAX_STARS_PER_RESULT = 10
# What dies: the game, the game while it plays on a server, the server, or the server and then the game before it returns.
KINDS = ("game", "game-on-server", "server", "both")
# A lost connection is the one error that a killed server may make the game log.
CONNECTION_ERRORS = ("Could not reach", "Connection", "connection", "timed out", "Unavailable", "DeadlineExceeded")


def stars_for(correct: int) -> int:
    counted = min(max(correct, 0), ANSWERS_PER_STAR * MAX_STARS_PER_RESULT)
    return (counted + ANSWERS_PER_STAR // 2) // ANSWERS_PER_STAR


# What the store offers first, as its buttons say, with the type and id of each in the inventory.
GEAR = [("The Entertainer", 40, "headgear", 2), ("Paper Cut", 60, "offhands", 8), ("Can It", 60, "weapons", 8),
        ("Rags to Stitches", 90, "armor", 8)]


@dataclass
class Step:
    kind: str  # buy, wood, frontier, battle
    lines: list[str]
    wood: int = 0
    points: int = 0
    results: int = 0
    gear: tuple | None = None


def draw_steps(rng: random.Random) -> list[Step]:
    """Purchases on the home page, then steps in the camp."""
    steps = []
    for name, cost, kind, id in rng.sample(GEAR, rng.randint(0, 2)):
        # A purchase under way when the server dies may fail, and says so; only one that shows as owned must be stored.
        steps.append(Step("buy", [f'tap "{name} | {cost}"', "until buyButton", "tap buyButton",
                                  "until-not ConfirmStoreSelectionMenu 20", "wait 1",
                                  f'if "{name} | Owned" echo KT owned'], gear=(name, cost, kind, id)))
    steps.append(Step("camp", ["start-story", "until-scene Camp 30"]))
    for _ in range(rng.randint(2, 6)):
        kind = rng.choice(("wood", "wood", "frontier", "battle"))
        if kind == "wood":
            quantity = rng.randint(1, 5)
            steps.append(Step(kind, [f"give wood {quantity}"], wood=quantity))
        elif kind == "frontier":
            difficulty = rng.randint(0, 2)
            steps.append(Step(kind, [f"win-frontier divide-frontier {difficulty}"], points=difficulty + 1))
        else:
            steps.append(Step(kind, ["battle gnarling", 'until "End Turn" 30', f"fight {rng.choice((1, 0.8))}",
                                     "until Victory 20", "wait 2", "while Continue tap Continue",
                                     "until-not Battle 20", "wait 1", "if campButton tap campButton",
                                     "until-scene Camp 30", "wait 1"], results=1))
    return steps


def play_script(steps: list[Step], allow_connection_errors: bool) -> str:
    lines = [f"allow-error {text!r}".replace("'", '"') for text in CONNECTION_ERRORS] if allow_connection_errors else []
    lines += [f"account {EMAIL}", "story ready 6", "restart", 'until "Choose the name that other players see" 15',
              'type textField "Kay"', "tap Save", 'until-not "Choose the name that other players see" 5',
              "until Play", "wait 3", f"stored ~/games/tessal_saga {WOOD}", "stored ~/player/inventory",
              "tap storeButton", "wait 1", "echo KT ready"]
    for number, step in enumerate(steps):
        lines.append(f"echo KT begin {number}")
        lines += step.lines
        lines += ["wait 2", f"echo KT saved {number}"]
    lines.append("echo KT end")
    return "\n".join(lines) + "\n"


CHECK_SCRIPT = "\n".join([
    "wait 6", "echo KT scene", "screen", "start-story", "wait 3", "echo KT scene", "screen",
    f"stored ~/games/tessal_saga {WOOD}", "stored ~ stars", "echo KT done"]) + "\n"


class Server:
    def __init__(self, program: Path, folder: Path, port: int, log: Path, database: str | None = None):
        self.program, self.folder, self.port, self.log, self.database = program, folder, port, log, database
        self.process: subprocess.Popen | None = None

    def start(self) -> None:
        with open(self.log, "a") as log:
            self.process = subprocess.Popen(
                [self.program, "--data", self.folder, "--listen", f"127.0.0.1:{self.port}", "--workers", "16",
                 *(["--database", self.database] if self.database else [])],
                stdout=subprocess.DEVNULL, stderr=log)
        for _ in range(500):
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=0.1):
                    if (self.folder / "storage-key").exists():
                        return
            except OSError:
                pass
            time.sleep(0.02)
        raise RuntimeError("The server did not start")

    def kill(self) -> None:
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()

    def url(self) -> str:
        return f"http://127.0.0.1:{self.port}"


def free_port() -> int:
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


@dataclass
class Drive:
    process: subprocess.Popen
    lines: list[str] = field(default_factory=list)
    errors: list[str] = field(default_factory=list)

    def marks(self) -> list[str]:
        return [line for line in self.lines if line.startswith("KT ")]


def run_drive(program: Path, data: Path, script: str, server: Server | None, seed: int) -> Drive:
    command = ["stdbuf", "-oL", program, "--data", data, "--seed", str(seed)]
    environment = dict(os.environ)
    if server:
        command += ["--server", server.url()]
        environment["TESSAL_STORAGE_KEY"] = (server.folder / "storage-key").read_text().strip()
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True, env=environment)
    drive = Drive(process)

    def read(stream, into):
        for line in stream:
            into.append(line.rstrip("\n"))

    drive.readers = [threading.Thread(target=read, args=(process.stdout, drive.lines), daemon=True),
                     threading.Thread(target=read, args=(process.stderr, drive.errors), daemon=True)]
    for reader in drive.readers:
        reader.start()
    process.stdin.write(script)
    process.stdin.close()
    return drive


def finish(drive: Drive, timeout: float = 180) -> int:
    code = drive.process.wait(timeout=timeout)
    for reader in drive.readers:
        reader.join()
    return code


def read_records(database: Path | str) -> dict:
    """The account's documents in a backend's own database, or in PostgreSQL, by collection and id."""
    if isinstance(database, str):
        rows = subprocess.run(["psql", "--no-psqlrc", "--tuples-only", "--no-align", database, "--command",
                               "SELECT json_build_array(collection, id, fields) FROM documents"],
                              capture_output=True, text=True, check=True).stdout.splitlines()
        return {(collection, id): json.loads(fields) for collection, id, fields in map(json.loads, filter(None, rows))}
    connection = sqlite3.connect(database)
    try:
        rows = connection.execute("SELECT collection, id, fields FROM documents").fetchall()
    finally:
        connection.close()
    return {(collection, id): json.loads(fields) for collection, id, fields in rows}


def check_records(records: dict, base: dict, done: list[Step], maybe: list[Step], shown_owned: int) -> list[str]:
    faults = []
    users = [id for (collection, id) in records if collection == "users"]
    if len(users) != 1:
        return [f"{len(users)} users are stored"]
    uid = users[0]
    user = records[("users", uid)]
    results = [fields for (collection, _), fields in records.items()
               if collection == f"users/{uid}/education/flash_cards/results"]
    earned = sum(stars_for(result.get("correct", 0)) for result in results)
    if user.get("stars", 0) != earned:
        faults.append(f"stars are {user.get('stars', 0)}, and the {len(results)} results earn {earned}")
    # A server keeps the real calendar, so the month is whichever one the results fell in.
    challenge = user.get("challengeStars", {})
    if challenge and sum(challenge.values()) != earned:
        faults.append(f"challenge stars are {challenge}, and the results earn {earned}")
    for tag, stars in challenge.items():
        board = records.get((f"challenges/{tag}/players", uid), {}).get("stars", 0)
        if board != stars:
            faults.append(f"the board of {tag} has {board} stars, and the player {stars}")

    def within(what: str, value: int, low: int, high: int) -> None:
        if not low <= value <= high:
            faults.append(f"{what} is {value}, not between {low} and {high}")

    def one_of_the_prefixes(what: str, value: int, per_step) -> None:
        # The steps are stored in order, so what is there is what the first k of them give, for some k from the steps
        # that had to be stored to those that had begun: a step counted twice gives a total that no k gives.
        totals = sorted({sum(per_step(s) for s in maybe[:k]) for k in range(len(done), len(maybe) + 1)})
        if value not in totals:
            faults.append(f"{what} is {value}, and the steps that may be stored give {totals}")

    one_of_the_prefixes("the number of results", len(results), lambda step: step.results)
    points = records.get(("ombervale/frontier/leaderboard", uid), {}).get("total", 0)
    one_of_the_prefixes("the leaderboard total", points, lambda step: step.points)
    game = records.get((f"users/{uid}/games", "tessal_saga"))
    if game is None:
        faults.append("no game is stored")
    else:
        wood = json.loads(game["vodizoGame"])["inventory"]["resources"][1]["quantity"]
        # A won battle may bring wood too.
        most = 10**9 if any(s.results for s in maybe) else base["wood"] + sum(s.wood for s in maybe)
        within("the wood", wood, base["wood"] + sum(s.wood for s in done), most)

    # Each purchase is paid once, and its gear is owned once.
    inventory = records.get((f"users/{uid}/player", "inventory"), {})
    bought = []
    for kind in ("headgear", "weapons", "armor", "offhands"):
        owned = inventory.get(kind, [])
        if len(owned) != len(set(owned)):
            faults.append(f"the {kind} {owned} hold one twice")
        bought += [(kind, id) for id in set(owned) - set(base["inventory"].get(kind, []))]
    paid = sum(cost for _, cost, kind, id in GEAR if (kind, id) in bought)
    if inventory.get("ludos") != base["inventory"]["ludos"] - paid:
        faults.append(f"{inventory.get('ludos')} ludos are left of {base['inventory']['ludos']}, after buying {bought}")
    within("the gear bought", len(bought), shown_owned, sum(1 for s in maybe if s.gear))
    return faults


def one_run(arguments, number: int, rng: random.Random, root: Path, kind: str) -> tuple[str, list[str]]:
    folder = root / f"run-{number}"
    data = folder / "data"
    folder.mkdir()
    server = None
    if kind != "game":
        (folder / "server").mkdir()
        database = None
        if arguments.postgres:
            # A database of its own for each run, on the server that --postgres names.
            name = f"kill_test_{number}".replace("-", "_")
            postgres(arguments.postgres, f"DROP DATABASE IF EXISTS {name} WITH (FORCE)", f"CREATE DATABASE {name}")
            database = with_database(arguments.postgres, name)
        server = Server(arguments.build / "bin/tessal-server", folder / "server", free_port(), folder / "server.log",
                        database)
        server.start()
    steps = draw_steps(rng)
    drive_seed = rng.randint(1, 1_000_000)
        # Making the account counts as two steps.
    per_step = arguments.durations.get(kind)
    # One game in four dies while the account is made; the rest, and every server, once play has begun.
    in_setup = kind in ("game", "game-on-server") and rng.random() < 0.25
    span = len(steps) + 2 if in_setup else len(steps)
    kill_at = rng.uniform(0.05, per_step * span) if per_step else float("inf")
    restart_after = rng.uniform(0.1, 1.5)
    faults = []
    try:
        drive = run_drive(arguments.build / "bin/tessal-drive", data, play_script(steps, server is not None), server,
                          drive_seed)
        started = time.monotonic()
        killed = False
        while drive.process.poll() is None:
            if not in_setup and "KT ready" not in drive.lines:
                # Without a server the start-up waits for a tap on "Try Again", so the server dies only in play.
                started = time.monotonic()
            elif not killed and time.monotonic() - started >= kill_at:
                killed = True
                if kind == "server":
                    server.kill()
                    time.sleep(restart_after)
                    server.start()
                elif kind == "both":
                    # The game plays on without the server for a while, so its writes wait on the device.
                    server.kill()
                    time.sleep(restart_after)
                    drive.process.send_signal(signal.SIGKILL)
                    server.start()
                else:
                    drive.process.send_signal(signal.SIGKILL)
            time.sleep(0.005)
        code = finish(drive)
        elapsed = time.monotonic() - started
        if not killed:
            arguments.durations[kind] = elapsed / (len(steps) + 2)
        marks = drive.marks()
        if kind == "server" or not killed:
            if code != 0:
                faults.append(f"the play failed after the server was killed: {tail(drive)}")
        if "KT ready" not in marks:
            # Killed before the account was made: the next start need only reach the title.
            check = run_drive(arguments.build / "bin/tessal-drive", data, "wait 6\n", server, drive_seed)
            if finish(check) != 0:
                faults.append(f"the next start failed: {tail(check)}")
            return ("early-" + kind if killed else kind), faults
        ready = drive.lines.index("KT ready")
        base = {"wood": int(drive.lines[ready - 2]), "inventory": json.loads(drive.lines[ready - 1])}
        saved = [int(mark.split()[2]) for mark in marks if mark.startswith("KT saved")]
        begun = [int(mark.split()[2]) for mark in marks if mark.startswith("KT begin")]
        done = steps[:max(saved) + 1] if saved else []
        maybe = steps[:max(begun) + 1] if begun else []

        check = run_drive(arguments.build / "bin/tessal-drive", data, CHECK_SCRIPT, server, drive_seed + 1)
        if finish(check) != 0:
            faults.append(f"the next start failed: {tail(check)}")
        scenes = [check.lines[i + 1] for i, line in enumerate(check.lines) if line == "KT scene" and i + 1 < len(check.lines)]
        if any("Battle" in scene.split(" at ")[0] for scene in scenes):
            faults.append(f"the next start opened in a battle: {scenes}")
        if server:
            server.kill()
            database = server.database or server.folder / "backend.db"
        else:
            database = data / "backend" / "backend.db"
        faults += check_records(read_records(database), base, done, maybe, marks.count("KT owned"))
        if faults:
            faults.insert(0, f"steps {[s.lines[0] for s in steps]}, saved {saved[-1:] }, begun {begun[-1:]}, "
                             f"drive seed {drive_seed}, kill at {kill_at:.2f}s")
        return kind if killed else "unkilled-" + kind, faults
    finally:
        if server:
            server.kill()
            if server.database and not faults:
                postgres(arguments.postgres, f"DROP DATABASE {name} WITH (FORCE)")


def postgres(url: str, *commands: str) -> None:
    arguments = [part for command in commands for part in ("--command", command)]
    subprocess.run(["psql", "--no-psqlrc", "--quiet", url, *arguments], capture_output=True, text=True, check=True)


def with_database(url: str, name: str) -> str:
    """The URL of the same server with the database `name` in place of the one that it named."""
    host_end = url.index("/", url.index("://") + 3)
    query = url.find("?", host_end)
    return url[:host_end] + "/" + name + (url[query:] if query >= 0 else "")


def tail(drive: Drive) -> str:
    """The line that failed and its reason, or the end of what was printed."""
    lines = drive.lines + drive.errors
    failed = next((i for i, line in enumerate(lines) if line.startswith("FAILED")), None)
    return " | ".join(lines[failed - 1:failed + 2] if failed else lines[-4:])


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=Path("build/debug"), help="the build folder with bin/")
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--kind", choices=("all", *KINDS), default="all", help="what is killed (all takes turns)")
    parser.add_argument("--keep", action="store_true", help="keep the folders of failed runs")
    parser.add_argument("--postgres", metavar="URL", help="run the servers on PostgreSQL, a database a run on this server")
    arguments = parser.parse_args()
    # Stopped from outside, it still ends the server that it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    arguments.build = arguments.build.resolve()
    arguments.durations = {}

    rng = random.Random(arguments.seed)
    kills, failures = Counter(), 0
    root = Path(tempfile.mkdtemp(prefix="kill-test-"))
    kinds = KINDS if arguments.kind == "all" else (arguments.kind,)
    # A first whole run of each kind measures how long play lasts, so that the kills fall anywhere in it.
    plan = [(f"measure-{kind}", kind) for kind in kinds]
    plan += [(str(number), kinds[number % len(kinds)]) for number in range(arguments.runs)]
    for number, kind in plan:
        label, faults = one_run(arguments, number, rng, root, kind)
        kills[label] += 1
        if faults:
            failures += 1
            print(f"run {number} ({label}) FAILED:\n  " + "\n  ".join(faults), flush=True)
        elif not arguments.keep:
            subprocess.run(["rm", "-rf", root / f"run-{number}"], check=False)
    print("kills: " + ", ".join(f"{label} {count}" for label, count in sorted(kills.items())))
    print(f"{failures} of {len(plan)} runs failed" + (f"; their folders are in {root}" if failures else ""))
    if not failures and not arguments.keep:
        subprocess.run(["rm", "-rf", root], check=False)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
