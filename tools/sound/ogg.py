"""Ogg Vorbis files, through the vorbis-tools programs."""

import subprocess
from pathlib import Path

import numpy as np

from dsp import RATE, Signal

FULL_SCALE = 32768


def write_ogg(path: Path, signal: Signal, quality: float) -> None:
    channels = np.atleast_2d(signal)
    path.parent.mkdir(parents=True, exist_ok=True)
    raw = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}"]
    # With a fixed serial number, an unchanged sound gives an unchanged file.
    command = ["oggenc", "--quiet", *raw, f"--quality={quality}", "--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(channels.T * FULL_SCALE).astype("<i2").tobytes(), check=True)


def read_ogg(path: Path, channels: int) -> Signal:
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True)
    return np.frombuffer(decoded.stdout, "<i2").reshape(-1, channels).T / FULL_SCALE
