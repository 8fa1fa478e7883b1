"""Reads effect recipes and mixes them to mono. docs/sound.md describes the notation."""

from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

import dsp
from dsp import Random, Signal
from layers import LAYERS
from notation import blame, read_lines, split_options

CEILING = dsp.gain(-3)
INAUDIBLE = dsp.gain(-48)
ROOM_SECONDS = 0.9


@dataclass
class Recipe:
    name: str
    level: float = -17
    room: float = 0.1
    layers: list[tuple[str, list[str]]] = field(default_factory=list)


def read_recipes(path: Path) -> list[Recipe]:
    recipes: list[Recipe] = []
    for place, words in read_lines(path):
        with blame(place):
            if words[0] == "effect":
                (name,), options = split_options(words[1:])
                recipes.append(Recipe(name, **{key: float(value) for key, value in options.items()}))
            else:
                recipes[-1].layers.append((place, words))
    return recipes


def render_layer(words: list[str], random: Random) -> tuple[float, Signal]:
    (start, level, kind, *arguments), options = split_options(words)
    sound = LAYERS[kind](random, *arguments, **{key: float(value) for key, value in options.items()})
    return float(start), sound * dsp.gain(float(level)) / dsp.loudest(sound)


def trim(sound: Signal) -> Signal:
    """Drops the tail that nobody would hear, and starts and ends in silence."""
    end = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * INAUDIBLE)[-1] + dsp.samples(0.02)
    sound = sound[:end]
    return sound * dsp.gate(np.arange(len(sound)) / dsp.RATE, 0.001, 0.02)


def round_peaks(sound: Signal) -> Signal:
    """Bends the odd crackle in under the ceiling, so that it does not hold down the level of the rest."""
    knee = CEILING / 1.5
    excess = np.maximum(np.abs(sound) - knee, 0)
    return sound - np.sign(sound) * (excess - (CEILING - knee) * np.tanh(excess / (CEILING - knee)))


def render_recipe(recipe: Recipe, random: Random) -> Signal:
    layers = []
    for place, words in recipe.layers:
        with blame(place):
            layers.append(render_layer(words, random))
    # Silence in front keeps the encoder from smearing the attack over the first sample.
    lead, tail = dsp.samples(0.008), dsp.samples(ROOM_SECONDS + 0.1)
    sound = np.pad(dsp.mix(layers), (lead, tail))
    sound += recipe.room * dsp.reverberate(sound, ROOM_SECONDS, random)
    sound = trim(dsp.band_limit(sound, 55, 9000)[: -dsp.samples(0.05)])
    return round_peaks(sound * dsp.gain(recipe.level) / dsp.loudest(sound))
