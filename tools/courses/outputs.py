"""Writes the files whose recipe has changed since the last run, several at a time."""

import hashlib
import json
import os
from collections.abc import Callable
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from .model import Place


class BuildError(Exception):
    """A file could not be made."""


@dataclass(frozen=True)
class Output:
    source: Place
    recipe: str
    """Everything that the contents depend on."""
    make: Callable[[], bytes]

    @staticmethod
    def of_text(source: Place, text: str) -> "Output":
        return Output(source, text, text.encode)


def build(outputs: dict[str, Output], folder: Path, ledger_name: str, jobs: int) -> int:
    """Brings `outputs`, keyed by their paths in `folder`, up to date, and returns how many were written.

    The ledger remembers the recipe of each file made, so a file that is no longer wanted is removed and nobody
    else's is touched.
    """
    ledger_path = folder / ledger_name
    made = _read_ledger(ledger_path)
    wanted = {name: hashlib.sha256(output.recipe.encode()).hexdigest() for name, output in outputs.items()}
    stale = [name for name in wanted if made.get(name) != wanted[name] or not os.path.isfile(os.path.join(folder, name))]
    unwanted = made.keys() - wanted.keys()
    if not stale and not unwanted:
        return 0

    for name in unwanted:
        (folder / name).unlink(missing_ok=True)
    # Until a file is known to be rewritten it matches no recipe, whatever ends this run.
    ledger = wanted | dict.fromkeys(stale, "")
    _write_ledger(ledger_path, ledger)

    def make(name: str) -> None:
        try:
            _write(folder / name, outputs[name].make())
        except BuildError as error:
            raise BuildError(f"{outputs[name].source}: error: {error}") from None
        ledger[name] = wanted[name]

    pool = ThreadPoolExecutor(jobs)
    try:
        list(pool.map(make, stale))
    finally:
        pool.shutdown(cancel_futures=True)
        _write_ledger(ledger_path, ledger)
    return len(stale)


def _read_ledger(path: Path) -> dict[str, str]:
    try:
        return json.loads(path.read_bytes())
    except (FileNotFoundError, ValueError):
        return {}


def _write_ledger(path: Path, ledger: dict[str, str]) -> None:
    _write(path, json.dumps(ledger, indent=0).encode())


def _write(path: Path, contents: bytes) -> None:
    """Replaces the file in one step, because a running server may be serving it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(contents)
    partial.replace(path)
