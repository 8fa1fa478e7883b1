"""Holds a course to its languages: spelling with hunspell, Mandarin readings with pinyin-pro and simplified
characters with OpenCC.

What a dictionary gets wrong goes into the course's reviewed list (see reviewed.py), never into the code.
"""

import json
import os
import re
import subprocess
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

from . import pinyin
from .model import Course, Place, Problems
from .reading import Project
from .reviewed import FILE_NAME as REVIEWED
from .reviewed import Reviewed

DICTIONARIES = {
    "English": ("en_US", "hunspell-en-us"),
    "Spanish": ("es_ES", "hunspell-es"),
    "French": ("fr_FR", "hunspell-fr"),
}
"""The hunspell dictionary of each language that the check can spell, and the Debian package that holds it."""

BRITISH = {
    "autumn": "fall",
    "trousers": "pants",
    "mobile phone": "cell phone",
    "mum": "mom",
    "petrol": "gas",
    "motorway": "highway",
    "lorry": "truck",
    "nappy": "diaper",
    "crisps": "chips",
    "trainers": "sneakers",
    "fortnight": "two weeks",
    "maths": "math",
    "car park": "parking lot",
    "postcode": "zip code",
}
"""British words that a native text must not use, since the courses are in American English, and the American ones."""

_READINGS = Path(__file__).with_name("readings.js")
_LETTERS = "A-Za-zÀ-ÖØ-öø-ɏ"
_WORD = re.compile(rf"[{_LETTERS}]+(?:['’-][{_LETTERS}]+)*")
_HAN = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")


class MissingTool(Exception):
    """A program or dictionary that the check needs is not installed."""


@dataclass
class _Text:
    place: Place
    text: str
    languages: tuple[str, ...]
    """The languages in which a word of it may be written; "pinyin" for pinyin."""
    note: bool = False
    """Whether the text may talk about letters, sounds and endings ("the ny in canyon", "-ista", "co-MER")."""


def check_languages(project: Project, course: Course, problems: Problems) -> None:
    reviewed = Reviewed.read(project.courses / course.key, problems)
    try:
        _check_spelling(course, reviewed, problems)
        _check_american(course, problems)
        if course.language == "Mandarin":
            _check_readings(project, course, reviewed, problems)
            _check_simplified(course, reviewed, problems)
    except MissingTool as error:
        problems.add(course.place, str(error))
        return
    reviewed.report_unused(problems)


def _texts(course: Course) -> Iterator[_Text]:
    native = course.pair["nativeLanguage"]
    target = "pinyin" if course.language == "Mandarin" else course.language
    for unit in course.units:
        yield _Text(unit.place, unit.name, (native,))
        yield _Text(unit.place, unit.description, (native,))
    for topic in course.topics:
        yield _Text(topic.place, topic.name, (native, target), note=True)
        # Notes are English, with words of the language that they teach.
        yield _Text(topic.place, topic.description.replace("\\n", "\n"), (native, target), note=True)
    for card in course.cards:
        yield _Text(card.place, card.native_text, (native,))
        yield _Text(card.place, card.native_context, (native,))
        yield _Text(card.place, card.target_context, (target, native))
        if course.language != "Mandarin":
            for text in [card.target_text, *card.alternatives]:
                yield _Text(card.place, text, (target,))


def _words(text: _Text) -> list[tuple[str, list[str]]]:
    """Each word, and the forms of it that may be looked up."""
    words = []
    for match in _WORD.finditer(text.text):
        word = match[0].replace("’", "'")
        if not text.note:
            words.append((word, [word]))
        elif len(word) > 2 and text.text[match.start() - 1 : match.start()] != "-":
            words.append((word, [word, word.replace("-", "").lower()]))
    return words


def _check_spelling(course: Course, reviewed: Reviewed, problems: Problems) -> None:
    texts = list(_texts(course))
    words: dict[str, set[str]] = {}
    for text in texts:
        for language in text.languages:
            words.setdefault(language, set()).update(form for _, forms in _words(text) for form in forms)
    known = {language: _spelled(language, sorted(found)) for language, found in words.items()}

    for text in texts:
        for word, forms in _words(text):
            if any(form in known[language] for language in text.languages for form in forms):
                continue
            if reviewed.allows("spelling", word):
                continue
            names = " or ".join(_dictionary_name(language) for language in text.languages)
            problems.add(text.place, f'"{word}" is not in {names}: mend it, or add it to {REVIEWED} with the reason')


def _dictionary_name(language: str) -> str:
    if language == "pinyin":
        return "pinyin"
    return f"the dictionary of {DICTIONARIES[language][1]}"


def _spelled(language: str, words: list[str]) -> set[str]:
    """Those of the words that are right in the language."""
    if language == "pinyin":
        return {word for word in words if _is_pinyin(word)}
    if language not in DICTIONARIES:
        raise MissingTool(f"the check knows no dictionary of {language}: name one in {__name__}.DICTIONARIES")
    dictionary, package = DICTIONARIES[language]
    # Each word on a line of its own: hunspell prints the lines that hold a word that it does not know.
    lines = "".join(f"{word}\n" for word in words)
    output = _run(["hunspell", "-d", dictionary, "-L", "-i", "UTF-8"], lines, "hunspell")
    if output is None:
        raise MissingTool(f"hunspell has no dictionary {dictionary}: install the Debian package {package}")
    return set(words) - set(output.split("\n"))


def _is_pinyin(word: str) -> bool:
    try:
        return bool(pinyin.numbered_syllables(word))
    except ValueError:
        return False


_BRITISH = re.compile(r"\b(?:" + "|".join(BRITISH) + r")\b", re.IGNORECASE)


def _check_american(course: Course, problems: Problems) -> None:
    for text in _texts(course):
        if course.pair["nativeLanguage"] == "English" and text.languages[0] == "English":
            for british in _BRITISH.findall(text.text):
                american = BRITISH[british.lower()]
                problems.add(text.place, f'"{british}" is British: the courses are in American English ("{american}")')


def _run(command: list[str], text: str, package: str) -> str | None:
    """The program's output, or None when it failed."""
    try:
        result = subprocess.run(
            command, input=text, capture_output=True, text=True, check=False, env={**os.environ, "LC_ALL": "C.UTF-8"}
        )
    except FileNotFoundError:
        raise MissingTool(f"{command[0]} is not installed: install the Debian package {package}") from None
    return result.stdout if result.returncode == 0 else None


def _check_readings(project: Project, course: Course, reviewed: Reviewed, problems: Problems) -> None:
    """The pinyin of each card against pinyin-pro's, after the course's conventions (docs/courses.md)."""
    command = ["node", str(_READINGS), str(project.root / "node_modules")]
    output = _run(command, json.dumps([card.target_text for card in course.cards]), "nodejs")
    if output is None:
        raise MissingTool("pinyin-pro is not installed: run npm ci --ignore-scripts")
    for card, readings in zip(course.cards, json.loads(output)):
        try:
            written = pinyin.numbered_syllables(card.second_text)
        except ValueError:
            continue  # reported with the format
        if len(written) != len(readings):
            continue
        first_of_word = _first_syllables(card.second_text)
        characters = _HAN.findall(card.target_text)
        for index, (mine, theirs) in enumerate(zip(written, readings)):
            # Inside a word a syllable may be light (xièxie, péngyou), and so may the measure word 个.
            if _reads_as(mine, theirs, not first_of_word[index] or characters[index] == "个"):
                continue
            settled = [entry for listed, entry in reviewed.readings(card.target_text, index) if listed == mine]
            for entry in settled:
                entry.used = True
            if not settled:
                problems.add(card.place, f'{characters[index]} reads "{pinyin.marked(theirs)}", not "{pinyin.marked(mine)}"')


def _first_syllables(text: str) -> list[bool]:
    """For each syllable of the pinyin, whether it begins a word."""
    return [index == 0 for word in text.split() for index, _ in enumerate(pinyin.numbered_syllables(word))]


def _reads_as(written: str, expected: str, may_be_light: bool) -> bool:
    """Whether the course's syllable is the dictionary's, or the same syllable light where speech makes it light."""
    return written == expected or (may_be_light and written[-1] == "5" and written[:-1] == expected[:-1])


def _check_simplified(course: Course, reviewed: Reviewed, problems: Problems) -> None:
    texts = []
    for topic in course.topics:
        texts.append((topic.place, topic.description))
    for card in course.cards:
        texts += [(card.place, text) for text in (card.target_text, card.target_context, *card.alternatives)]
    texts = [(place, text) for place, text in texts if _HAN.search(text)]

    output = _run(["opencc", "-c", "t2s"], "".join(f"{text}\n" for _, text in texts), "opencc")
    if output is None:
        raise MissingTool("opencc cannot convert: install the Debian package opencc")
    for (place, text), simplified in zip(texts, output.split("\n")):
        if len(simplified) != len(text):
            problems.add(place, f'OpenCC writes "{text}" in Simplified characters as "{simplified}"')
            continue
        for old, new in zip(text, simplified):
            if old != new and not reviewed.allows("simplified", old):
                problems.add(place, f'"{old}" is a Traditional character: the course writes "{new}"')
