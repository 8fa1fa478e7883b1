#!/usr/bin/python3
"""Decodes every file in assets/audio and prints its length and levels. Fails on clipping or an audible seam."""

import sys
from pathlib import Path

import numpy as np

import dsp
from dsp import Signal
from ogg import read_ogg

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
HIGHEST_PEAK = -1.0
LOUDEST_EDGE = -45.0


def seam_click(channels: Signal) -> float:
    """The kink where the loop closes, relative to the sharpest thousandth of those in the music. Above 1 may click."""
    kinks = np.abs(np.roll(channels, 1, axis=1) - 2 * channels + np.roll(channels, -1, axis=1))
    return float(kinks[:, [0, -1]].max() / np.percentile(kinks[:, 1:-1], 99.9))


def measure(path: Path) -> tuple[str, list[str]]:
    """The figures of one file, and what is wrong with it."""
    is_music = path.parent.name == "music"
    channels = read_ogg(path, 2 if is_music else 1)
    peak = dsp.decibels(np.abs(channels).max())
    figures = f"{channels.shape[1] / dsp.RATE:6.2f} s {path.stat().st_size / 1024:4.0f} KB  peak {peak:5.1f} dB"
    faults = ["too close to clipping"] if peak > HIGHEST_PEAK else []
    if is_music:
        click = seam_click(channels)
        figures += f"  average {dsp.decibels(dsp.rms(channels)):5.1f} dB  seam {click:.2f}"
        faults += ["clicks at the seam"] if click > 1 else []
    else:
        edge = dsp.decibels(np.abs(channels[:, [0, -1]]).max())
        figures += f"  loudest {dsp.decibels(dsp.loudest(channels[0])):5.1f} dB"
        faults += ["starts or ends abruptly"] if edge > LOUDEST_EDGE else []
    return figures, faults


def main() -> int:
    failed = False
    for path in sorted(AUDIO.glob("*/*.ogg")):
        figures, faults = measure(path)
        print(f"{path.parent.name + '/' + path.stem:28}{figures}", *(f" FAULT: {fault}" for fault in faults))
        failed |= bool(faults)
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
