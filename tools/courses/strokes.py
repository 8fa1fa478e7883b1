"""Turns the installed stroke outlines into one picture for each stroke of a character."""

import json
from pathlib import Path

# The outlines lie in a square of 1024 units with y pointing up from a baseline 900 units below its top.
_PICTURE = """\
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="1024" height="1024" viewBox="0 0 1024 1024">
  <desc>From hanzi-writer-data, under the Arphic Public License.</desc>
  <path transform="matrix(1 0 0 -1 0 900)" fill="#ffffff" d="{outline}"/>
</svg>
"""


def read_outlines(stroke_set: Path, character: str) -> list[str]:
    """The SVG paths of a character's strokes in writing order; none for a character that the set lacks."""
    path = stroke_set / f"{character}.json"
    if len(character) != 1 or not character.isalpha() or not path.is_file():
        return []
    return json.loads(path.read_bytes())["strokes"]


def picture_names(character: str, count: int) -> list[str]:
    return [f"strokes/{ord(character):x}-{number}" for number in range(1, count + 1)]


def picture(outline: str) -> str:
    """One white stroke at its place in the character's square, so that the pictures of a character stack."""
    return _PICTURE.format(outline=outline)
