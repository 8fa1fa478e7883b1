"""The reviewed list of a course: where a dictionary is wrong, a person has said so, and why.

Reviewed.tsv in the course's folder has the columns check, text, reading and reason:

    spelling    champiñón             hunspell-es lacks the common word for a mushroom
    pinyin      有空        yǒu kòng   free time: pinyin-pro reads 空 as kōng here
    simplified  著                    ...

An entry that no card needs any more is an error, so that the list stays short.
"""

from dataclasses import dataclass
from pathlib import Path

from . import pinyin
from .model import Place, Problems

FILE_NAME = "Reviewed.tsv"
CHECKS = ("spelling", "pinyin", "simplified")


@dataclass
class _Entry:
    place: Place
    reading: list[str]
    used: bool = False
    """Whether the entry settled something that the dictionary flagged."""


class Reviewed:
    def __init__(self) -> None:
        self._entries: dict[tuple[str, str], _Entry] = {}

    @staticmethod
    def read(folder: Path, problems: Problems) -> "Reviewed":
        reviewed = Reviewed()
        path = folder / FILE_NAME
        if not path.is_file():
            return reviewed
        lines = path.read_text(encoding="utf-8").replace("\r\n", "\n").split("\n")
        for number, line in enumerate(lines[1:], start=2):
            if line.strip():
                reviewed._add(Place(path, number), [cell.strip() for cell in line.split("\t")], problems)
        return reviewed

    def _add(self, place: Place, cells: list[str], problems: Problems) -> None:
        check, text, reading, reason = (cells + [""] * 4)[:4]
        if len(cells) > 4 or check not in CHECKS or not text or not reason:
            checks = ", ".join(CHECKS)
            problems.add(place, f"an entry needs a check ({checks}), a text, a reading for pinyin and a reason")
            return
        syllables = []
        if check == "pinyin":
            try:
                syllables = pinyin.numbered_syllables(reading)
            except ValueError as error:
                problems.add(place, str(error))
                return
            if len(syllables) != pinyin.count_characters(text) or len(syllables) != len(text):
                problems.add(place, "the reading needs one syllable for each character of the text")
                return
        elif reading:
            problems.add(place, "only a pinyin entry has a reading")
            return
        if (check, text) in self._entries:
            problems.add(place, f'"{text}" is already on line {self._entries[check, text].place.line}')
            return
        self._entries[check, text] = _Entry(place, syllables)

    def allows(self, check: str, text: str) -> bool:
        """Whether the text is on the list for the check; the entry is then in use."""
        entry = self._entries.get((check, text))
        if entry:
            entry.used = True
        return entry is not None

    def readings(self, text: str, index: int) -> list[tuple[str, "_Entry"]]:
        """The listed readings of the Han character at `index` of `text`, one for each word of the list around it."""
        found = []
        for (check, word), entry in self._entries.items():
            start = text.find(word) if check == "pinyin" else -1
            while start >= 0:
                offset = index - pinyin.count_characters(text[:start])
                if 0 <= offset < len(entry.reading):
                    found.append((entry.reading[offset], entry))
                start = text.find(word, start + 1)
        return found

    def report_unused(self, problems: Problems) -> None:
        for (check, text), entry in self._entries.items():
            if not entry.used:
                problems.add(entry.place, f'the course no longer needs "{text}" in the list for {check}: delete it')
