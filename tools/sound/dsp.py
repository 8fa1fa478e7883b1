"""Signal building blocks shared by the instruments, the effects and the measurements."""

from collections.abc import Sequence

import numpy as np
from numpy.typing import NDArray

Signal = NDArray[np.float64]
Random = np.random.Generator

RATE = 32000
HIGHEST_PARTIAL = 13000.0


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def timeline(seconds: float) -> Signal:
    return np.arange(samples(seconds)) / RATE


def gain(decibels: float) -> float:
    return 10 ** (decibels / 20)


def decibels(amplitude: float) -> float:
    return 20 * float(np.log10(max(amplitude, 1e-9)))


def rms(signal: Signal) -> float:
    return float(np.sqrt(np.mean(signal**2)))


def window_levels(signal: Signal, seconds: float) -> Signal:
    """The RMS of every stretch of `seconds`."""
    size = samples(seconds)
    energy = np.cumsum(np.pad(signal, (1, size)) ** 2)
    return np.sqrt(np.maximum(energy[size:] - energy[:-size], 0) / size)


def loudest(signal: Signal) -> float:
    """The RMS of the loudest tenth of a second, which is about how loud a short sound seems."""
    return float(window_levels(signal, 0.1).max())


def glide(points: Sequence[float], count: int) -> Signal:
    """Moves through evenly spaced frequencies at a steady musical speed."""
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), np.log(points)))


def phase_of(frequency: Signal) -> Signal:
    return 2 * np.pi * np.cumsum(frequency) / RATE


def ramp(position: Signal) -> Signal:
    """Rises smoothly from 0 to 1 as `position` does, and stays there."""
    return np.sin(np.clip(position, 0, 1) * np.pi / 2) ** 2


def gate(time: Signal, attack: float, release: float) -> Signal:
    """An envelope that starts and ends in silence, so that nothing clicks."""
    return ramp(time / attack) * ramp((time[-1] - time) / release)


def wander(count: int, speed: float, random: Random) -> Signal:
    """A random curve around 0 that turns about `speed` times a second."""
    turns = random.standard_normal(int(count / RATE * speed) + 2)
    return np.interp(np.arange(count) / RATE * speed, np.arange(len(turns)), turns)


def harmonics(frequency: Signal, strengths: Sequence[float | Signal]) -> Signal:
    """Sums overtones of a changing pitch, leaving out those that would alias."""
    phase = phase_of(frequency)
    audible = int(HIGHEST_PARTIAL / frequency.max())
    return sum(strength * np.sin(k * phase + k * k) for k, strength in enumerate(strengths[:audible], 1))


def modes(time: Signal, frequency: float, partials: Sequence[tuple[float, float, float]]) -> Signal:
    """A struck body; each partial is its frequency ratio, strength and decay time."""
    total = np.zeros(len(time))
    for ratio, strength, decay in partials:
        if frequency * ratio < HIGHEST_PARTIAL:
            total += strength * np.exp(-time / decay) * np.sin(2 * np.pi * frequency * ratio * time)
    return total


def bell_curve(frequencies: Signal | float, centre: Signal | float, octaves: float) -> Signal:
    return np.exp(-0.5 * (np.log2(np.maximum(frequencies, 1) / centre) / (octaves / 2)) ** 2)


def band_noise(count: int, centres: Sequence[float], octaves: float, random: Random) -> Signal:
    """Noise of unit RMS in a band `octaves` wide whose centre glides through `centres`."""
    size, hop = 1024, 256
    frames = count // hop + size // hop + 1
    frequencies = np.fft.rfftfreq(size, 1 / RATE)
    shape = bell_curve(frequencies, glide(centres, frames)[:, None], octaves) / np.sqrt(frequencies + 20)
    grains = np.fft.irfft(shape * np.exp(2j * np.pi * random.random(shape.shape))) * np.hanning(size)
    total = np.zeros(frames * hop + size)
    for index, grain in enumerate(grains):
        total[index * hop : index * hop + size] += grain
    total = total[size - hop : size - hop + count]
    return total / rms(total)


def band_limit(signal: Signal, low: float, high: float) -> Signal:
    """Rolls off below `low` and above `high`. The signal is treated as a loop."""
    frequencies = np.maximum(np.fft.rfftfreq(signal.shape[-1], 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * response, signal.shape[-1])


def reverberate(signal: Signal, seconds: float, random: Random) -> Signal:
    """The echo of a room that dies away in `seconds`. Whatever passes the end wraps round to the start."""
    time = timeline(seconds)
    noise = random.standard_normal(len(time))
    room = band_limit(noise, 220, 2200) * np.exp(-6.9 * time / seconds)
    room += 0.5 * band_limit(noise, 2200, 7000) * np.exp(-16 * time / seconds)
    room *= ramp((time - 0.01) / 0.03)
    room /= np.sqrt(np.sum(room**2))
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(room, len(signal)), len(signal))


def mix(layers: Sequence[tuple[float, Signal]]) -> Signal:
    """Adds sounds, each from its own start time."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in layers))
    for start, sound in layers:
        total[samples(start) : samples(start) + len(sound)] += sound
    return total


def limit_loop(channels: Signal, ceiling: float) -> Signal:
    """Ducks smoothly around every peak above `ceiling`, also across the seam of the loop."""
    reach = 512
    needed = np.minimum(1, ceiling / np.maximum(np.abs(channels).max(axis=0), 1e-9))
    for shift in 2 ** np.arange(int(np.log2(reach)) + 1):
        needed = np.minimum(needed, np.minimum(np.roll(needed, shift), np.roll(needed, -shift)))
    window = np.hanning(2 * reach + 1)
    return channels * np.convolve(np.pad(needed, reach, "wrap"), window / window.sum(), "valid")
