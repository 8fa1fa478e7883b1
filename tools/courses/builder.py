"""What the word builder makes of an answer: its tiles, and the answers that a learner can build from them.

The game cuts the target text into tiles, and judges the tiles placed by their letters in order, without case, the
marks that it drops and the spaces, which the learner does not place. So an alternative is of use only when it is the
letters of those tiles in another order, however its words are spaced.
"""

import re
from dataclasses import dataclass

from .model import Card

MOST_TILES = 10
"""The number of tiles that the first guess at the tile length aims at."""
IDEAL_TILES = 10
FEWEST_LETTERS = 3

_TAG = re.compile(r"<[^>]*>")
_DROPPED = re.compile("[,.?!¿¡。〜？]")
_SPACES = re.compile(" {2,}")


def sanitised(answer: str) -> str:
    """The answer without tags and the marks that never become tiles, as the game judges it before lower-casing."""
    return _SPACES.sub(" ", _DROPPED.sub("", _TAG.sub("", answer))).strip()


def folded(text: str) -> str:
    """The text without case and the marks that the word builder drops, as a learner tells two answers apart."""
    return sanitised(text).lower()


def judged(answer: str) -> str:
    """What the game compares: the letters in order, in lower case, without the spaces."""
    return folded(answer).replace(" ", "")


def offered(card: Card) -> bool:
    """Whether the game asks the card in the word builder at all."""
    letters = sanitised(card.target_text)
    return len(letters) >= FEWEST_LETTERS and len(set(letters)) > 1


@dataclass(frozen=True)
class Tiles:
    tiles: list[str]
    word_ends: list[int]
    """For each word, the number of tiles up to and including its last."""


def _cut_word(word: str, length: int) -> list[str]:
    letters = word.lower()
    pieces = [""] * max(1, len(letters) // length)
    for index, letter in enumerate(letters):
        pieces[min(index // length, len(pieces) - 1)] += letter
    return pieces


def _cut_at(answer: str, length: int) -> Tiles:
    tiles: list[str] = []
    word_ends = []
    for word in answer.split(" "):
        tiles += _cut_word(word, length)
        word_ends.append(len(tiles))
    return Tiles(tiles, word_ends)


def cut(answer: str) -> Tiles:
    text = sanitised(answer)
    length = max(1, len(text.replace(" ", "")) // MOST_TILES)
    fine, coarse = _cut_at(text, length), _cut_at(text, length + 1)
    return coarse if abs(len(coarse.tiles) - IDEAL_TILES) < abs(len(fine.tiles) - IDEAL_TILES) else fine


def buildable(target: str, answer: str) -> bool:
    """Whether some order of the target's tiles spells `answer` as the game judges it."""
    tiles = [tile for tile in cut(target).tiles if tile]
    goal = judged(answer)
    seen: set[tuple[int, frozenset[int]]] = set()

    def extend(position: int, used: frozenset[int]) -> bool:
        if len(used) == len(tiles):
            return position == len(goal)
        if (position, used) in seen:
            return False
        seen.add((position, used))
        tried = set()
        for index, tile in enumerate(tiles):
            if index in used or tile in tried or not goal.startswith(tile, position):
                continue
            tried.add(tile)
            if extend(position + len(tile), used | {index}):
                return True
        return False

    return extend(0, frozenset())
