"""The band: pitched voices, which take a frequency and a length, and drums, which take neither."""

from collections.abc import Callable

import numpy as np

from dsp import Random, Signal, band_noise, gate, harmonics, modes, phase_of, ramp, timeline, wander

Voice = Callable[[float, float, Random], Signal]
Drum = Callable[[Random], Signal]


def plucked(position: float, slope: float, sustain: float, damping: float, ring: float) -> Voice:
    """A string plucked at `position` of its length; it may `ring` on for some seconds after the note."""

    def play(frequency: float, seconds: float, random: Random) -> Signal:
        time = timeline(seconds + ring)
        decay = sustain * (220 / frequency) ** 0.45
        partials = [
            (k * (1 + 4e-5 * k * k), np.sin(np.pi * k * position) / k**slope, decay / (1 + damping * (k - 1)))
            for k in range(1, 19)
        ]
        finger = 0.03 * band_noise(len(time), [1400], 2, random) * np.exp(-time / 0.008)
        return (modes(time, frequency, partials) + finger) * gate(time, 0.003, ring)

    return play


def struck(partials: list[tuple[float, float, float]], ring: float) -> Voice:
    """A bar, tine or bell, which rings for its own time however short the note is."""

    def play(frequency: float, _seconds: float, _random: Random) -> Signal:
        time = timeline(ring)
        return modes(time, frequency, partials) * gate(time, 0.002, ring / 2)

    return play


def blown(overtones: list[float], attack: float, vibrato: float, breath: float) -> Voice:
    """A wind instrument: it scoops up to the pitch, brightens as it swells and adds vibrato to long notes."""

    def play(frequency: float, seconds: float, random: Random) -> Signal:
        time = timeline(seconds + 0.05)
        sway = np.sin(2 * np.pi * random.uniform(4.8, 5.5) * time) * ramp((time - 0.15) / 0.4)
        bend = vibrato * sway - 0.01 * np.exp(-time / 0.025) + 0.0007 * wander(len(time), 9, random)
        swell = gate(time, min(attack, seconds / 2), 0.09) * (0.75 + 0.25 * np.exp(-time / 0.7) + 0.05 * sway)
        tone = harmonics(frequency * (1 + bend), [level * swell ** (k / 3) for k, level in enumerate(overtones)])
        air = band_noise(len(time), [frequency * 2.5], 2, random) * breath * (1 + 3 * np.exp(-time / 0.04))
        return (tone + air) * swell

    return play


def bowed(attack: float, release: float, brightness: float) -> Voice:
    """Three players on one note, each a little out of tune with the others."""

    def play(frequency: float, seconds: float, random: Random) -> Signal:
        time = timeline(seconds + release)
        overtones = [1 / k / (1 + (k * frequency / brightness) ** 2) for k in range(1, 13)]
        players = [
            level * harmonics(frequency * (detune + 0.0015 * wander(len(time), 6, random)), overtones)
            for detune, level in ((0.996, 0.45), (1, 1), (1.004, 0.45))
        ]
        return sum(players) * gate(time, attack, release * 1.2)

    return play


def skin(frequency: float, decay: float, slap: float) -> Drum:
    """A drum head, whose pitch sinks as it settles."""

    def hit(random: Random) -> Signal:
        time = timeline(decay * 6)
        phase = phase_of(frequency * (1 + 0.6 * np.exp(-time / 0.018)))
        body = np.sin(phase) * np.exp(-time / decay)
        body += (0.45 * np.sin(1.59 * phase) + 0.3 * np.sin(2.3 * phase)) * np.exp(-2.5 * time / decay)
        hand = slap * band_noise(len(time), [frequency * 7], 3, random) * np.exp(-time / 0.015)
        return (body + hand) * gate(time, 0.001, decay)

    return hit


def rattle(centre: float, octaves: float, attack: float, decay: float) -> Drum:
    def hit(random: Random) -> Signal:
        time = timeline(attack + decay * 6)
        fall = np.exp(-np.maximum(time - attack, 0) / decay)
        return band_noise(len(time), [centre], octaves, random) * fall * gate(time, attack, decay)

    return hit


def tambourine(random: Random) -> Signal:
    time = timeline(0.3)
    jingles = [(ratio, 0.3, random.uniform(0.03, 0.07)) for ratio in random.uniform(1, 2.1, 16)]
    hiss = 0.5 * band_noise(len(time), [7000], 1, random) * np.exp(-time / 0.035)
    return (modes(time, 4600, jingles) + hiss) * gate(time, 0.003, 0.05)


def woodblock(random: Random) -> Signal:
    time = timeline(0.15)
    partials = [(1, 1, 0.022), (1.58, 0.4, 0.012), (2.9, 0.25, 0.007)]
    return modes(time, random.uniform(860, 900), partials) * gate(time, 0.0006, 0.03)


VOICES: dict[str, Voice] = {
    "harp": plucked(position=0.31, slope=1.6, sustain=1.1, damping=0.55, ring=1.1),
    "lute": plucked(position=0.17, slope=1.25, sustain=0.7, damping=0.4, ring=0.25),
    "pizzicato": plucked(position=0.27, slope=1.3, sustain=0.2, damping=0.5, ring=0.2),
    "bass": plucked(position=0.19, slope=1.35, sustain=0.5, damping=0.35, ring=0.09),
    "marimba": struck([(1, 1, 0.2), (3.99, 0.3, 0.05), (9.9, 0.07, 0.015)], ring=0.8),
    "kalimba": struck([(1, 1, 0.36), (2, 0.1, 0.15), (5.9, 0.16, 0.03)], ring=1.2),
    "bell": struck([(1, 1, 0.55), (1.003, 0.2, 0.7), (2, 0.22, 0.3), (3, 0.07, 0.2), (5.4, 0.08, 0.05)], ring=1.9),
    "chime": struck([(0.5, 0.2, 1.2), (1, 1, 1), (2.005, 0.4, 0.6), (2.76, 0.25, 0.35), (5.4, 0.1, 0.12)], ring=3),
    "flute": blown([1, 0.34, 0.16, 0.05, 0.025], attack=0.05, vibrato=0.005, breath=0.022),
    "ocarina": blown([1, 0.06, 0.08, 0.01], attack=0.035, vibrato=0.006, breath=0.014),
    "reed": blown([1, 0.12, 0.55, 0.1, 0.26, 0.06, 0.1, 0.02, 0.03], attack=0.035, vibrato=0.002, breath=0.01),
    "horn": blown([1, 0.8, 0.55, 0.36, 0.22, 0.12, 0.07, 0.04], attack=0.06, vibrato=0.002, breath=0.004),
    "strings": bowed(attack=0.45, release=0.5, brightness=1100),
    "fiddle": bowed(attack=0.025, release=0.06, brightness=2000),
}

DRUMS: dict[str, Drum] = {
    "drum": skin(82, decay=0.1, slap=0.12),
    "wardrum": skin(62, decay=0.2, slap=0.25),
    "tom": skin(140, decay=0.09, slap=0.2),
    "bongo": skin(290, decay=0.04, slap=0.2),
    "shaker": rattle(6500, 1.2, attack=0.014, decay=0.022),
    "brush": rattle(2600, 3, attack=0.002, decay=0.045),
    "cymbal": rattle(6000, 2, attack=0.006, decay=0.4),
    "tambourine": tambourine,
    "woodblock": woodblock,
}
