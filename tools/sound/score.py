"""Reads a score and plays it as a stereo loop. docs/sound.md describes the notation."""

from collections.abc import Iterator
from dataclasses import dataclass, field, replace
from pathlib import Path

import numpy as np

import dsp
from dsp import Random, Signal
from instruments import DRUMS, VOICES
from notation import Chord, blame, frequency_of, parse_chord, parse_note, read_lines, split_length, split_options

CEILING = dsp.gain(-2.5)
STROKES = {"X": 1.0, "x": 0.62, "o": 0.32}
STRUM_SECONDS = 0.011


@dataclass(frozen=True)
class Track:
    instrument: str
    level: float
    pan: float
    lowest: int
    hold: float


@dataclass(frozen=True)
class Line:
    """What one track plays in one section."""

    place: str
    kind: str
    bars: list[list[str]]
    shift: int = 0


@dataclass
class Section:
    chords: list[list[Chord]] = field(default_factory=list)
    lines: dict[str, Line] = field(default_factory=dict)


@dataclass(frozen=True)
class Note:
    """Start and length count steps. A drum stroke has no pitches."""

    start: float
    length: float
    pitches: list[int]
    force: float


@dataclass
class Score:
    settings: dict[str, float] = field(
        default_factory=lambda: {"tempo": 100, "beats": 4, "steps": 8, "swing": 0, "room": 1.6, "level": -16}
    )
    tracks: dict[str, Track] = field(default_factory=dict)
    sections: dict[str, Section] = field(default_factory=dict)

    def seconds(self, step: float) -> float:
        """When a step falls; swing holds back every second one."""
        swung = step + self.settings["swing"] * (1 - abs(step % 2 - 1))
        return swung * 60 / self.settings["tempo"] * self.settings["beats"] / self.settings["steps"]


def split_bars(words: list[str]) -> list[list[str]]:
    return [bar.split() for bar in " ".join(words).split("|")]


def read_track(instrument: str, level: str = "0", pan: str = "0", low: str = "c3", hold: str = "1") -> Track:
    if instrument not in VOICES | DRUMS:
        raise KeyError(instrument)
    return Track(instrument, float(level), float(pan), parse_note(low), float(hold))


def read_part(section: Section, place: str, track: str, kind: str, words: list[str]) -> None:
    if kind == "rests":
        del section.lines[track]
    elif kind in ("takes", "doubles"):
        source = section.lines.pop(words[0]) if kind == "takes" else section.lines[words[0]]
        section.lines[track] = replace(source, shift=source.shift + int(words[1]))
    elif kind == "then":
        line = section.lines[track]
        section.lines[track] = replace(line, bars=line.bars + split_bars(words))
    elif kind in ("notes", "figure", "beat"):
        section.lines[track] = Line(place, kind, split_bars(words))
    else:
        raise KeyError(kind)


def read_score(path: Path) -> Score:
    score, section = Score(), Section()
    for place, (head, *words) in read_lines(path):
        with blame(place):
            if head in score.settings:
                score.settings[head] = float(words[0])
            elif head == "track":
                (name, instrument), options = split_options(words)
                score.tracks[name] = read_track(instrument, **options)
            elif head == "section":
                (name,), options = split_options(words)
                model = score.sections[options["like"]] if options else Section()
                section = score.sections[name] = Section(model.chords, dict(model.lines))
            elif head == "chords":
                section.chords = [[parse_chord(symbol) for symbol in bar] for bar in split_bars(words)]
            elif head in score.tracks:
                read_part(section, place, head, words[0], words[1:])
            else:
                raise KeyError(head)
    return score


def chord_pitches(symbol: str, chord: Chord, lowest: int) -> list[int]:
    """The pitches of a figure's symbol: B is the bass, C the whole chord, and a number a degree above the root."""

    def placed(pitch: int) -> int:
        return lowest + (pitch - lowest) % 12

    if symbol == "B":
        return [placed(chord.bass)]
    if symbol == "C":
        return sorted(placed(chord.root + interval) for interval in chord.intervals)
    octaves, degree = divmod(int(symbol) - 1, 7)
    interval = {0: 0, 2: chord.intervals[1], 4: chord.intervals[2]}[degree]
    return [placed(chord.root) + 12 * octaves + interval]


def bar_notes(line: Line, words: list[str], chords: list[Chord], track: Track, steps: float) -> Iterator[Note]:
    if line.kind == "beat":
        strokes = "".join(words)
        for index, stroke in enumerate(strokes):
            if stroke != ".":
                yield Note(index * steps / len(strokes), 0, [], STROKES[stroke])
        return

    start, chord_steps = 0.0, steps / len(chords)
    for name, length in map(split_length, words):
        force = 1 if start == 0 else 0.9 if length > 1 else 0.8
        if name != "-" and line.kind == "notes":
            yield Note(start, length, [parse_note(name) + line.shift], force)
        elif name != "-":
            # A held figure moves with the harmony.
            changes = [index * chord_steps for index in range(len(chords))]
            cuts = [start, *(change for change in changes if start < change < start + length), start + length]
            for begin, end in zip(cuts, cuts[1:]):
                pitches = chord_pitches(name, chords[int(begin / chord_steps)], track.lowest)
                yield Note(begin, end - begin, [pitch + line.shift for pitch in pitches], force)
        start += length
    if start != steps:
        raise ValueError(f'the bar "{" ".join(words)}" has {start:g} steps, not {steps:g}')


def track_notes(score: Score, name: str) -> list[Note]:
    """Every note of a track. A line shorter than its section repeats."""
    notes, first_bar, steps = [], 0, score.settings["steps"]
    for section in score.sections.values():
        if line := section.lines.get(name):
            with blame(line.place):
                if len(section.chords) % len(line.bars):
                    raise ValueError(f"{len(line.bars)} bars do not fit a section of {len(section.chords)}")
                for bar, chords in enumerate(section.chords):
                    for note in bar_notes(line, line.bars[bar % len(line.bars)], chords, score.tracks[name], steps):
                        notes.append(replace(note, start=note.start + (first_bar + bar) * steps))
        first_bar += len(section.chords)
    return notes


def play_track(score: Score, name: str, count: int, random: Random) -> Signal:
    """One track at its level. Notes that ring past the end sound on at the start, which makes the loop seamless."""
    track, total = score.tracks[name], np.zeros(count)
    for note in track_notes(score, name):
        start = score.seconds(note.start)
        length = (score.seconds(note.start + note.length) - start) * track.hold
        if note.pitches:
            strings = [VOICES[track.instrument](frequency_of(pitch), length, random) for pitch in note.pitches]
            sound = dsp.mix([(index * STRUM_SECONDS, string) for index, string in enumerate(strings)])
            sound /= np.sqrt(len(strings))
        else:
            sound = DRUMS[track.instrument](random)
        first = dsp.samples(start + random.uniform(0.002, 0.009))
        total[np.arange(first, first + len(sound)) % count] += sound * note.force * random.uniform(0.92, 1.05)
    levels = dsp.window_levels(total, 0.1)
    playing_level = np.percentile(levels[levels > levels.max() / 10], 85)
    return total * dsp.gain(track.level) / playing_level


def render_score(score: Score, random: Random) -> Signal:
    """The left and right channels of the whole loop."""
    bars = sum(len(section.chords) for section in score.sections.values())
    count = dsp.samples(score.seconds(bars * score.settings["steps"]))
    channels = np.zeros((2, count))
    for name, track in score.tracks.items():
        angle = (track.pan + 1) * np.pi / 4
        channels += np.outer([np.cos(angle), np.sin(angle)], play_track(score, name, count, random))
    centre = channels.mean(axis=0)
    channels += [0.36 * dsp.reverberate(centre, score.settings["room"], random) for _ in channels]
    channels = dsp.band_limit(channels, 45, 11000)
    return dsp.limit_loop(channels * dsp.gain(score.settings["level"]) / dsp.rms(channels), CEILING)
