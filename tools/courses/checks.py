"""The rules that a course must keep for the game to show all of it, and to ask it fairly."""

import json
from collections import defaultdict
from collections.abc import Callable, Hashable, Iterable
from typing import TypeVar

from . import builder, pinyin, speech, strokes
from .language import check_languages
from .model import Card, Course, Place, Problems, Topic, Unit
from .reading import Project, read_definitions

FEWEST_CARDS = 8
MOST_CARDS = 14

_TILE_PUNCTUATION = "，！、；：;:…"
"""Marks that the word builder does not strip, and would hand to the learner as tiles."""

Item = TypeVar("Item", Unit, Topic, Card, Course)


def check_courses(project: Project, courses: list[Course], problems: Problems) -> None:
    icons = read_definitions(project, "UnitIconData", problems)
    icon_keys = {key for _, icon in icons for key in icon.get("keys", [])}

    _check_distinct(courses, "pair id", lambda course: course.pair["id"], problems)
    _check_distinct(courses, "pair of languages", lambda course: course.key, problems)
    _check_distinct(courses, "clip bucket", lambda course: course.clip_bucket, problems)
    for course in courses:
        _check_pair(course, problems)
        _check_units(course, icon_keys, problems)
        _check_topics(course, problems)
        _check_tracing(project, course, problems)
        if course.language == "Mandarin":
            _check_pinyin(course.cards, problems)
        check_languages(project, course, problems)


def _check_distinct(items: Iterable[Item], name: str, key: Callable[[Item], Hashable], problems: Problems) -> None:
    first: dict[Hashable, Place] = {}
    for item in items:
        if key(item) in first:
            problems.add(item.place, f'the {name} "{key(item)}" is already used on line {first[key(item)].line}')
        else:
            first[key(item)] = item.place


def _check_orders(siblings: list[Unit] | list[Topic] | list[Card], problems: Problems) -> None:
    for expected, item in enumerate(sorted(siblings, key=lambda item: item.order)):
        if item.order != expected:
            problems.add(item.place, f"the order is {item.order}, but {expected} comes next: orders count up from 0")
            return


def _check_pair(course: Course, problems: Problems) -> None:
    if course.language not in speech.VOICES:
        problems.add(course.place, f'the target language must be one of {", ".join(speech.VOICES)}')

    presets = course.pair["difficulties"]
    preset_ids = [preset.get("id") for preset in presets]
    if 0 not in preset_ids or len(set(preset_ids)) != len(preset_ids):
        problems.add(course.place, "the difficulty presets need distinct ids, one of them 0")
    for preset in presets:
        if all(unit.id != preset.get("startingUnitId") for unit in course.units):
            problems.add(course.place, f'difficulty {preset.get("id")} starts in a unit that does not exist')


def _check_units(course: Course, icon_keys: set[str], problems: Problems) -> None:
    _check_distinct(course.units, "id", lambda unit: unit.id, problems)
    _check_orders(course.units, problems)
    for unit in course.units:
        if unit.id == 0:
            problems.add(unit.place, "unit ids start at 1")
        if unit.icon_key not in icon_keys:
            problems.add(unit.place, f'there is no icon "{unit.icon_key}" in unit_icons.json')
        topics = [topic for topic in course.topics if topic.unit_id == unit.id]
        if not topics:
            problems.add(unit.place, "the unit has no topics")
        _check_orders(topics, problems)


def _check_topics(course: Course, problems: Problems) -> None:
    _check_distinct(course.topics, "id", lambda topic: topic.id, problems)
    _check_distinct(course.cards, "id", lambda card: card.id, problems)
    unit_ids = {unit.id for unit in course.units}
    topic_ids = {topic.id for topic in course.topics}

    cards_by_topic = defaultdict(list)
    for card in course.cards:
        cards_by_topic[card.topic_id].append(card)
        if card.topic_id not in topic_ids:
            problems.add(card.place, f"there is no topic {card.topic_id}")
    for topic in course.topics:
        if topic.unit_id not in unit_ids:
            problems.add(topic.place, f"there is no unit {topic.unit_id}")
        _check_cards(topic, cards_by_topic[topic.id], problems)


def _check_cards(topic: Topic, cards: list[Card], problems: Problems) -> None:
    if not FEWEST_CARDS <= len(cards) <= MOST_CARDS:
        problems.add(topic.place, f"the topic has {len(cards)} cards, but needs {FEWEST_CARDS} to {MOST_CARDS}")
    _check_orders(cards, problems)
    # Answer buttons show no context, and the word builder drops the marks that it makes no tiles of.
    _check_distinct(cards, "native text", lambda card: builder.folded(card.native_text), problems)
    _check_distinct(cards, "target text", lambda card: builder.folded(card.target_text), problems)

    lines = {builder.judged(card.target_text): card.place.line for card in cards}
    for card in cards:
        for answer in card.alternatives:
            if (line := lines.setdefault(builder.judged(answer), card.place.line)) != card.place.line:
                problems.add(card.place, f'"{answer}" is also an answer on line {line}: a question would have two')
            _check_reachable(topic, card, answer, problems)
        if topic.word_builder and (marks := [mark for mark in _TILE_PUNCTUATION if mark in card.target_text]):
            problems.add(card.place, f'the word builder would make a tile of "{marks[0]}"')


def _check_reachable(topic: Topic, card: Card, answer: str, problems: Problems) -> None:
    """Only the word builder uses an alternative, and only one that the target's tiles can spell."""
    if not topic.word_builder:
        problems.add(card.place, f'the alternative "{answer}" is never used: the topic has no word builder')
    elif not builder.offered(card):
        problems.add(card.place, f'the alternative "{answer}" is never used: the word builder skips so short a card')
    elif not builder.buildable(card.target_text, answer):
        tiles = builder.cut(card.target_text)
        shown = " ".join("|".join(tiles.tiles[start:end]) for start, end in zip([0, *tiles.word_ends], tiles.word_ends))
        problems.add(
            card.place,
            f'the alternative "{answer}" cannot be built from the tiles "{shown}": its letters must be theirs, all of '
            "them, each tile whole",
        )


def _check_pinyin(cards: list[Card], problems: Problems) -> None:
    for card in cards:
        try:
            syllables = pinyin.numbered_syllables(card.second_text)
        except ValueError as error:
            problems.add(card.place, str(error))
            continue
        characters = pinyin.count_characters(card.target_text)
        if len(syllables) != characters:
            problems.add(card.place, f"the pinyin has {len(syllables)} syllables for {characters} characters")


def _check_tracing(project: Project, course: Course, problems: Problems) -> None:
    entries = {entry.get("questionId"): entry for entry in course.pair["drawableCharacters"]}
    for card in course.tracing_cards:
        entry = entries.pop(card.id, None)
        outlines = strokes.read_outlines(project.stroke_set, card.target_text)
        if not outlines:
            problems.add(card.place, f'"{card.target_text}" is not one of the characters in {project.stroke_set}')
            continue
        expected = {"questionId": card.id, "strokes": strokes.picture_names(card.target_text, len(outlines))}
        if entry != expected:
            problems.add(card.place, f'"drawableCharacters" of {course.place} needs the entry {json.dumps(expected)}')
    for card_id in entries:
        problems.add(course.place, f'"drawableCharacters" names {card_id}, which is not a card of a tracing topic')
