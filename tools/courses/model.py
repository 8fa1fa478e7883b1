"""A course as its files describe it, with the place that each row came from."""

from dataclasses import dataclass, field
from pathlib import Path
from typing import Any

Definition = dict[str, Any]


@dataclass(frozen=True)
class Place:
    """A line of a file, counted from 1."""

    path: Path
    line: int = 1

    def __str__(self) -> str:
        return f"{self.path}:{self.line}"


@dataclass
class Problems:
    """Collects everything that is wrong, so that one run reports it all."""

    messages: list[str] = field(default_factory=list)

    def add(self, place: Place, message: str) -> None:
        self.messages.append(f"{place}: error: {message}")


@dataclass
class Unit:
    place: Place
    id: int
    order: int
    icon_key: str
    name: str = ""
    description: str = ""


@dataclass
class Topic:
    place: Place
    id: int
    unit_id: int
    order: int
    word_builder: bool
    tracing: bool
    name: str = ""
    description: str = ""


@dataclass
class Card:
    place: Place
    id: int
    topic_id: int
    order: int
    native_text: str
    target_text: str
    second_text: str
    spoken_text: str
    alternatives: list[str]
    native_context: str = ""
    target_context: str = ""


@dataclass
class Course:
    """One language pair: its definition and the three tables in its folder."""

    place: Place
    pair: Definition
    key: str
    clip_bucket: str
    tables: dict[str, str] = field(default_factory=dict)
    """The text of "Units", "Packs" and "Cards", as it is published."""
    units: list[Unit] = field(default_factory=list)
    topics: list[Topic] = field(default_factory=list)
    cards: list[Card] = field(default_factory=list)

    @property
    def language(self) -> str:
        return self.pair["targetLanguage"]

    @property
    def tracing_cards(self) -> list[Card]:
        traced = {topic.id for topic in self.topics if topic.tracing}
        return [card for card in self.cards if card.topic_id in traced]
