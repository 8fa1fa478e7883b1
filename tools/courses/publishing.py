"""Lists the files that the courses are published as, under the names that the game asks for."""

from collections.abc import Iterator
from functools import partial

from . import speech, strokes
from .model import Course
from .outputs import Output
from .reading import Project


def plan_outputs(project: Project, courses: list[Course], deployment: str) -> dict[str, Output]:
    """Every file to publish, by its path in the content folder."""
    outputs: dict[str, Output] = {}
    for course in courses:
        outputs.update(_clips(course, deployment))
        outputs.update(_stroke_pictures(project, course))
        outputs.update(_tables(course, deployment))
    return outputs


def _tables(course: Course, deployment: str) -> Iterator[tuple[str, Output]]:
    for name, text in course.tables.items():
        path = f"buckets/{course.pair['curriculumBucket']}/{deployment}{course.key}{name}.txt"
        yield path, Output.of_text(course.place, text)


def _clips(course: Course, deployment: str) -> Iterator[tuple[str, Output]]:
    ending, make_clip = ("mp3", speech.mp3_clip) if course.pair["ttsIsMp3"] else ("txt", speech.base64_clip)
    voice = speech.VOICES[course.language]
    settings = " ".join([*speech.SYNTHESISER, *speech.ENCODER, voice])
    for card in course.cards:
        text = speech.text_to_speak(course.language, card)
        path = f"buckets/{course.clip_bucket}/{deployment}{card.id}.{ending}"
        yield path, Output(card.place, f"{settings}\n{text}", partial(make_clip, voice, text))


def _stroke_pictures(project: Project, course: Course) -> Iterator[tuple[str, Output]]:
    for card in course.tracing_cards:
        outlines = strokes.read_outlines(project.stroke_set, card.target_text)
        for name, outline in zip(strokes.picture_names(card.target_text, len(outlines)), outlines):
            yield f"art/{name}.svg", Output.of_text(card.place, strokes.picture(outline))
