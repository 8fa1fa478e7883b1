"""What the word builder makes of an answer: its tiles, and the lines that a learner can build from them.

The game cuts the target text into tiles and puts a space after every tile that ended a word of it, whichever tiles
were placed. So an alternative is of use only when it is those tiles in another order, with words of the same number
of tiles in the same places.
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


def judged(answer: str) -> str:
    return sanitised(answer).lower()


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
    """Whether some order of the target's tiles builds a line that the game takes for `answer`."""
    cut_target = cut(target)
    tiles = [tile for tile in cut_target.tiles if tile]
    goal = judged(answer)
    word_ends = set(cut_target.word_ends)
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
            after = position + len(tile)
            if len(used) + 1 in word_ends and len(used) + 1 < len(tiles):
                if not goal.startswith(" ", after):
                    continue
                after += 1
            if extend(after, used | {index}):
                return True
        return False

    return extend(0, frozenset())
