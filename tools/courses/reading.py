"""Reads the language pairs and their tables, reporting whatever is not well formed."""

import json
import re
import unicodedata
from collections.abc import Callable, Iterator
from dataclasses import dataclass
from pathlib import Path
from typing import Any, TypeVar

from .model import Card, Course, Definition, Place, Problems, Topic, Unit

DOWNLOAD_LIMIT = 500_000
"""The game reads no more than this many bytes of a published file."""

_PAIR_FIELDS = {
    "id": int,
    "nativeLanguage": str,
    "targetLanguage": str,
    "difficulties": list,
    "ttsBucketNameKey": str,
    "ttsIsMp3": bool,
    "curriculumBucket": str,
    "drawableCharacters": list,
}
_BUCKET_NAME = re.compile(r"[A-Za-z0-9][A-Za-z0-9-]*")

T = TypeVar("T")


@dataclass(frozen=True)
class Project:
    """Where the inputs lie."""

    root: Path

    @property
    def courses(self) -> Path:
        return self.root / "hosted/courses"

    @property
    def config(self) -> Path:
        return self.root / "hosted/config.json"

    @property
    def definitions(self) -> Path:
        return self.root / "assets/data/learning"

    @property
    def stroke_set(self) -> Path:
        return self.root / "node_modules/hanzi-writer-data"


class _BadRow(Exception):
    """A row of a table that cannot be used."""


class _Row:
    """The cells of one line. Cells past its end read as empty, since spreadsheets may leave them off."""

    def __init__(self, place: Place, line: str, least: int, most: int) -> None:
        self.place = place
        self._cells = line.split("\t")
        if not least <= len(self._cells) <= most:
            raise _BadRow(f"the row has {len(self._cells)} columns, but needs {least} to {most}")

    def text(self, column: int) -> str:
        return self._cells[column].strip() if column < len(self._cells) else ""

    def required(self, column: int, name: str) -> str:
        if not self.text(column):
            raise _BadRow(f"the {name} (column {column + 1}) is empty")
        return self.text(column)

    def number(self, column: int, name: str) -> int:
        if not re.fullmatch(r"[0-9]{1,9}", self.text(column)):
            raise _BadRow(f'the {name} (column {column + 1}) is "{self.text(column)}", not a number of 1 to 9 digits')
        return int(self.text(column))

    def flags(self, first: int) -> list[bool]:
        """Every cell from `first` on."""
        for column in range(first, len(self._cells)):
            if self.text(column) not in ("0", "1"):
                raise _BadRow(f'column {column + 1} is "{self.text(column)}", not 0 or 1')
        return [cell.strip() == "1" for cell in self._cells[first:]]


def _unit(row: _Row) -> Unit:
    return Unit(
        row.place,
        row.number(0, "id"),
        row.number(1, "order"),
        row.required(4, "icon"),
        name=row.required(2, "name"),
        description=row.text(3),
    )


def _topic(row: _Row) -> Topic:
    exercises = row.flags(5)[:4]
    if not any(exercises):
        raise _BadRow("the topic allows no exercise (columns 6 to 9)")
    return Topic(
        row.place,
        id=row.number(0, "id"),
        unit_id=row.number(1, "unit"),
        order=row.number(2, "order"),
        word_builder=exercises[2],
        tracing=exercises[3],
        name=row.required(3, "name"),
        description=row.text(4),
    )


def _card(row: _Row) -> Card:
    return Card(
        row.place,
        id=row.number(0, "id"),
        topic_id=row.number(1, "topic"),
        order=row.number(2, "order"),
        native_text=row.required(3, "native text"),
        target_text=row.required(5, "target text"),
        second_text=row.text(6),
        spoken_text=row.text(8),
        alternatives=[row.text(column) for column in range(9, 13) if row.text(column)],
        native_context=row.text(4),
        target_context=row.text(7),
    )


def _read_text(path: Path, problems: Problems) -> str | None:
    """The file with plain line ends and composed accents, so that a letter and its accent are one tile."""
    try:
        data = path.read_bytes()
        return unicodedata.normalize("NFC", data.decode("utf-8").removeprefix("\ufeff")).replace("\r\n", "\n")
    except OSError as error:
        problems.add(Place(path), f"cannot be read: {error.strerror}")
    except UnicodeDecodeError as error:
        problems.add(Place(path, data.count(b"\n", 0, error.start) + 1), "the text is not UTF-8")
    return None


def _read_object(path: Path, problems: Problems) -> tuple[dict[str, Any], str]:
    """A JSON file's object, or an empty one, and the file's text."""
    text = _read_text(path, problems)
    if text is None:
        return {}, ""
    try:
        value = json.loads(text)
    except json.JSONDecodeError as error:
        problems.add(Place(path, error.lineno), error.msg)
        return {}, text
    if not isinstance(value, dict):
        problems.add(Place(path), "the file is not a JSON object")
        return {}, text
    return value, text


def read_definitions(project: Project, type_name: str, problems: Problems) -> Iterator[tuple[Place, Definition]]:
    """The learning definitions of one type."""
    for path in sorted(project.definitions.glob("*.json")):
        definitions, text = _read_object(path, problems)
        for name, definition in definitions.items():
            if isinstance(definition, dict) and definition.get("type") == type_name:
                yield Place(path, text.count("\n", 0, max(0, text.find(f'"{name}"'))) + 1), definition


def _read_table(
    course: Course, path: Path, columns: tuple[int, int], parse: Callable[[_Row], T], problems: Problems
) -> list[T]:
    text = _read_text(path, problems)
    if text is None:
        return []
    course.tables[path.stem] = text
    if len(text.encode()) >= DOWNLOAD_LIMIT:
        problems.add(Place(path), f"the file must stay below {DOWNLOAD_LIMIT} bytes")
    if re.match(r"[0-9]+\t", text):
        problems.add(Place(path), "the first line must be a header: the game skips it")

    rows = []
    for number, line in enumerate(text.split("\n")[1:], start=2):
        if line.strip():
            try:
                rows.append(parse(_Row(Place(path, number), line, *columns)))
            except _BadRow as error:
                problems.add(Place(path, number), str(error))
        elif line:
            problems.add(Place(path, number), "the row holds only blanks: delete it")
    return rows


def _read_course(
    project: Project, place: Place, pair: Definition, config: dict[str, Any], problems: Problems
) -> Course | None:
    if wrong := [name for name, kind in _PAIR_FIELDS.items() if not isinstance(pair.get(name), kind)]:
        problems.add(place, f"missing or of the wrong kind: {', '.join(wrong)}")
        return None

    clip_bucket = str(config.get(pair["ttsBucketNameKey"], ""))
    if not _BUCKET_NAME.fullmatch(clip_bucket):
        problems.add(Place(project.config), f'"{pair["ttsBucketNameKey"]}" must name a bucket (letters, digits, hyphens)')
    if not _BUCKET_NAME.fullmatch(pair["curriculumBucket"]):
        problems.add(place, '"curriculumBucket" must name a bucket (letters, digits, hyphens)')

    course = Course(place, pair, pair["nativeLanguage"] + pair["targetLanguage"], clip_bucket)
    folder = project.courses / course.key
    course.units = _read_table(course, folder / "Units.tsv", (5, 5), _unit, problems)
    course.topics = _read_table(course, folder / "Packs.tsv", (9, 12), _topic, problems)
    course.cards = _read_table(course, folder / "Cards.tsv", (8, 13), _card, problems)
    return course


def read_courses(project: Project, problems: Problems) -> list[Course]:
    """One course for each language pair."""
    config, _ = _read_object(project.config, problems)
    pairs = list(read_definitions(project, "LanguagePairData", problems))
    courses = [course for place, pair in pairs if (course := _read_course(project, place, pair, config, problems))]

    if not problems.messages:
        for table in sorted(project.courses.glob("*/Cards.tsv")):
            if all(course.key != table.parent.name for course in courses):
                problems.add(Place(table), f"no language pair in {project.definitions} belongs to this course")
    return courses
