"""What scores and recipes have in common: lines of words, note names and chord symbols."""

import re
from collections.abc import Iterator
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus": (0, 5, 7),
    "dim": (0, 3, 6),
}


class SourceError(Exception):
    """A mistake in a score or a recipe; the message names the file and the line."""


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple[int, ...]
    bass: int


def read_lines(path: Path) -> Iterator[tuple[str, list[str]]]:
    """Yields the place and the words of each line that is neither blank nor a comment."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield f"{path.name}:{number}", line.split()


@contextmanager
def blame(place: str) -> Iterator[None]:
    """Reports whatever goes wrong inside as a mistake at `place`."""
    try:
        yield
    except KeyError as error:
        raise SourceError(f"{place}: unknown name {error}") from error
    except (ValueError, TypeError, IndexError) as error:
        raise SourceError(f"{place}: {error}") from error


def split_options(words: list[str]) -> tuple[list[str], dict[str, str]]:
    """Separates plain words from those of the form name=value."""
    return [word for word in words if "=" not in word], dict(word.split("=") for word in words if "=" in word)


def split_length(word: str) -> tuple[str, float]:
    """Reads "a4:3" as a4 for three steps; a bare name lasts one."""
    name, _, steps = word.partition(":")
    return name, float(steps or 1)


def pitch_class(name: str) -> int:
    return SEMITONES[name[0].lower()] + ACCIDENTALS[name[1:]]


def parse_note(name: str) -> int:
    """The MIDI number of a name such as f#5 or bb3."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def frequency_of(note: int) -> float:
    return 440 * 2 ** ((note - 69) / 12)


def parse_chord(symbol: str) -> Chord:
    match = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", symbol)
    if not match:
        raise ValueError(f"{symbol} is not a chord")
    return Chord(pitch_class(match[1]), QUALITIES[match[2]], pitch_class(match[3] or match[1]))
