"""The layers that effects are made of.

Each takes the random source and then the words of its line. A curve is a frequency in hertz, or several joined by ">"
to glide through. `rise` is the share of its length that a layer takes to swell; `fall` is how steeply it then dies.
"""

from collections.abc import Callable

import numpy as np

import dsp
from dsp import Random, Signal
from instruments import DRUMS, VOICES
from notation import frequency_of, parse_note, split_length

WAVES = {
    "sine": [1.0],
    "warm": [1, 0.35, 0.15, 0.05],
    "hollow": [1, 0, 0.3, 0, 0.14, 0, 0.06],
    "buzz": [1 / k for k in range(1, 17)],
}

# Frequency ratio, strength and share of the layer's length for which the partial rings.
BODIES = {
    "steel": [(1, 1, 0.2), (1.47, 0.7, 0.17), (2.09, 0.55, 0.13), (2.56, 0.4, 0.1), (3.71, 0.25, 0.06)],
    "plate": [(1, 1, 0.2), (1.19, 0.6, 0.2), (1.71, 0.8, 0.15), (2.41, 0.6, 0.12), (3.3, 0.5, 0.08), (5.1, 0.3, 0.05)],
    "wood": [(1, 1, 0.16), (1.62, 0.55, 0.1), (2.71, 0.4, 0.06), (4.3, 0.2, 0.03)],
    "glass": [(1, 1, 0.22), (2.32, 0.4, 0.13), (4.25, 0.18, 0.07)],
    "coin": [(1, 1, 0.2), (1.02, 0.5, 0.2), (1.73, 0.5, 0.14), (2.33, 0.3, 0.1)],
    "stone": [(1, 1, 0.08), (1.33, 0.8, 0.07), (1.91, 0.7, 0.06), (2.8, 0.6, 0.04), (4.1, 0.4, 0.03)],
}


def points(curve: str) -> list[float]:
    return [float(point) for point in curve.split(">")]


def envelope(time: Signal, rise: float = 0, fall: float = 4, flutter: float = 0) -> Signal:
    """Swells, then dies away; `flutter` chops it that many times a second."""
    length = time[-1]
    attack = max(rise * length, 0.0015)
    shape = np.exp(-fall * np.maximum(time - attack, 0) / (length - attack))
    shape *= dsp.gate(time, attack, (length - attack) / 3)
    return shape * (0.6 + 0.4 * np.cos(2 * np.pi * flutter * time))


def pitch_curve(time: Signal, curve: str, wobble: float, depth: float) -> Signal:
    return dsp.glide(points(curve), len(time)) * (1 + depth * np.sin(2 * np.pi * wobble * time))


def tone(
    _: Random, seconds: str, curve: str, wave: str = "sine", wobble: float = 0, depth: float = 0.05, **shape: float
) -> Signal:
    """A gliding pitch that may waver by `depth`, `wobble` times a second."""
    time = dsp.timeline(float(seconds))
    return dsp.harmonics(pitch_curve(time, curve, wobble, depth), WAVES[wave]) * envelope(time, **shape)


def noise(random: Random, seconds: str, curve: str, width: float = 1.5, **shape: float) -> Signal:
    """Air, fire or water: a band of noise `width` octaves wide."""
    time = dsp.timeline(float(seconds))
    return dsp.band_noise(len(time), points(curve), width, random) * envelope(time, **shape)


def swish(random: Random, seconds: str, curve: str, width: float = 1.2) -> Signal:
    """Something swung through the air."""
    return noise(random, seconds, curve, width, rise=0.65, fall=1.5)


def thud(random: Random, seconds: str, frequency: str) -> Signal:
    """A blow, with enough middle in it to carry on a phone's speaker."""
    pitch = float(frequency)
    body = tone(random, seconds, f"{pitch * 2}>{pitch}>{pitch * 0.8}>{pitch * 0.7}", "warm", fall=6)
    slap = noise(random, str(float(seconds) / 2), f"{pitch * 9}>{pitch * 4}", width=2.5, fall=7)
    return dsp.mix([(0, body), (0, 0.5 * slap)])


def strike(random: Random, seconds: str, frequency: str, body: str) -> Signal:
    """An object of one of the `BODIES`, hit once."""
    time = dsp.timeline(float(seconds))
    partials = [(ratio, strength, share * time[-1]) for ratio, strength, share in BODIES[body]]
    contact = 0.4 * dsp.band_noise(len(time), [float(frequency) * 2], 2.5, random) * np.exp(-time / 0.004)
    return (dsp.modes(time, float(frequency), partials) + contact) * dsp.gate(time, 0.0008, time[-1] / 3)


def grain(random: Random, kind: str, pitch: float) -> Signal:
    if kind == "bubble":
        return tone(random, "0.07", f"{pitch}>{pitch * 1.9}", rise=0.1, fall=3)
    if kind == "crackle":
        return noise(random, "0.018", str(pitch), width=2)
    if kind == "clap":
        return noise(random, "0.06", str(pitch), width=2, fall=6)
    if kind == "leaf":
        return noise(random, "0.07", str(pitch), rise=0.3)
    return strike(random, "0.12" if kind in ("wood", "stone") else "0.3", str(pitch), kind)


def scatter(random: Random, seconds: str, curve: str, kind: str, count: float = 8, fall: float = 1.5) -> Signal:
    """Many small sounds: bubbles, crackles, claps, leaves or pieces of one of the `BODIES`."""
    grains = []
    for index, pitch in enumerate(dsp.glide(points(curve), int(count))):
        position = (index + random.uniform(-0.4, 0.4)) / count if index else 0
        force = np.exp(-fall * position) * random.uniform(0.55, 1)
        grains.append((position * float(seconds), force * grain(random, kind, pitch * 2 ** random.uniform(-0.3, 0.3))))
    return dsp.mix(grains)


def throat(
    random: Random,
    seconds: str,
    curve: str,
    mouth: str,
    rough: float = 0.1,
    wobble: float = 0,
    depth: float = 0.05,
    **shape: float,
) -> Signal:
    """A creature's voice; `mouth` is the curve of its first formant, low for "oo" and high for "ah"."""
    time = dsp.timeline(float(seconds))
    pitch = pitch_curve(time, curve, wobble, depth) * np.exp(0.15 * rough * dsp.wander(len(time), 130, random))
    formant = dsp.glide(points(mouth), len(time))
    overtones = [
        (0.06 + dsp.bell_curve(k * pitch, formant, 0.8) + 0.6 * dsp.bell_curve(k * pitch, 2.2 * formant, 0.5)) / k**0.6
        for k in range(1, 40)
    ]
    voice = dsp.harmonics(pitch, overtones)
    voice = voice / dsp.rms(voice) + 0.5 * rough * dsp.band_noise(len(time), points(mouth), 2, random)
    return voice * envelope(time, **{"rise": 0.15, "fall": 1.2, **shape})


def crowd(random: Random, seconds: str, count: float = 12) -> Signal:
    """A small crowd that cheers."""
    voices = []
    for pitch, size in zip(random.uniform(190, 420, int(count)), random.uniform(0.9, 1.2, int(count))):
        length = str(float(seconds) * random.uniform(0.7, 1))
        curve = f"{pitch}>{pitch * 1.35}>{pitch * 1.3}>{pitch * 1.05}"
        mouth = f"{420 * size}>{820 * size}>{780 * size}>{600 * size}"
        voices.append((random.uniform(0, 0.15), throat(random, length, curve, mouth, rough=0.2)))
    return dsp.mix(voices)


def tune(random: Random, voice: str, step: str, *notes: str, cut: float = 0) -> Signal:
    """Notes `step` seconds apart, "+" joining those of a chord; they are damped away within `cut` seconds."""
    sounds, start = [], 0.0
    for names, steps in map(split_length, notes):
        length = steps * float(step)
        if names != "-":
            for name in names.split("+"):
                sounds.append((start, VOICES[voice](frequency_of(parse_note(name)), length, random)))
        start += length
    total = dsp.mix(sounds)
    if cut:
        total = total[: dsp.samples(cut)]
        total *= dsp.ramp(np.linspace(1.6, 0, len(total)))
    return total


def drum(random: Random, name: str) -> Signal:
    return DRUMS[name](random)


LAYERS: dict[str, Callable[..., Signal]] = {
    layer.__name__: layer for layer in (tone, noise, swish, thud, strike, scatter, throat, crowd, tune, drum)
}
