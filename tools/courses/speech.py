"""Makes the speech clip of a card with espeak-ng and lame."""

import base64
import io
import subprocess
import wave

from . import pinyin
from .model import Card
from .outputs import BuildError
from .reading import DOWNLOAD_LIMIT

VOICES = {
    "English": "en-us",
    "French": "fr-fr",
    "German": "de",
    "Spanish": "es",
    "Italian": "it",
    "BrazilianPortuguese": "pt-br",
    "EuropeanPortuguese": "pt",
    "Korean": "ko",
    "Japanese": "ja",
    "Mandarin": "cmn-latn-pinyin",
}
"""The voice of each language that the game knows."""

# Slower than conversation, quiet enough never to clip, and without a final pause: training waits for a clip to end.
SYNTHESISER = ["espeak-ng", "-b", "1", "-s", "135", "-a", "70", "-z", "--stdin", "--stdout"]
ENCODER = ["lame", "--quiet", "-m", "m", "-b", "48", "-", "-"]

_TAIL_SECONDS = 0.08


def text_to_speak(language: str, card: Card) -> str:
    if card.spoken_text:
        return card.spoken_text
    if language == "Mandarin":
        # The voice guesses wrongly at characters with several readings; the pinyin is what the learner is shown.
        return " ".join(pinyin.numbered_syllables(card.second_text))
    return card.target_text


def mp3_clip(voice: str, text: str) -> bytes:
    return _run(ENCODER, _synthesise(voice, text))


def base64_clip(voice: str, text: str) -> bytes:
    clip = base64.b64encode(_synthesise(voice, text))
    if len(clip) >= DOWNLOAD_LIMIT:
        raise BuildError('the clip is too long for the game to download: shorten the text, or set "ttsIsMp3"')
    return clip


def _synthesise(voice: str, text: str) -> bytes:
    """A WAV file. It is written anew because a header that comes through a pipe does not know its lengths."""
    with wave.open(io.BytesIO(_run([*SYNTHESISER, "-v", voice], text.encode()))) as spoken:
        parameters = spoken.getparams()
        frames = spoken.readframes(parameters.nframes)
    if not any(frames):
        raise BuildError(f'the voice says nothing for "{text}"')

    tail = bytes(int(_TAIL_SECONDS * parameters.framerate) * parameters.sampwidth * parameters.nchannels)
    file = io.BytesIO()
    with wave.open(file, "wb") as clip:
        clip.setparams(parameters._replace(nframes=0))
        clip.writeframes(frames + tail)
    return file.getvalue()


def _run(command: list[str], data: bytes) -> bytes:
    try:
        result = subprocess.run(command, input=data, capture_output=True, check=False)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed") from None
    if result.returncode != 0 or not result.stdout:
        raise BuildError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
