#!/usr/bin/python3
"""Renders the scores and effect recipes beside this file into assets/audio."""

import argparse
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

import numpy as np

from measure import AUDIO
from notation import SourceError
from ogg import write_ogg
from recipe import Recipe, read_recipes, render_recipe
from score import Score, read_score, render_score

HERE = Path(__file__).resolve().parent


def read_sources() -> dict[str, Score | Recipe]:
    """Every score and recipe, by the name that the game knows it by."""
    sources: dict[str, Score | Recipe] = {f"music/{p.stem}": read_score(p) for p in sorted(HERE.glob("scores/*.score"))}
    for path in sorted(HERE.glob("effects/*.sfx")):
        for recipe in read_recipes(path):
            if sources.setdefault(f"sfx/{recipe.name}", recipe) is not recipe:
                raise SourceError(f"{path.name}: there is already an effect {recipe.name}")
    return sources


def render(name: str, source: Score | Recipe) -> str:
    random = np.random.default_rng(zlib.crc32(name.encode()))
    signal = render_score(source, random) if isinstance(source, Score) else render_recipe(source, random)
    write_ogg(AUDIO / f"{name}.ogg", signal, quality=2)
    return name


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help="such as music/camp or 'sfx/card-*' (default: all)")
    parser.add_argument("-j", "--jobs", type=int, help="how many to render at once (default: one for each core)")
    arguments = parser.parse_args()
    try:
        chosen = {name: s for name, s in read_sources().items() if any(fnmatch(name, p) for p in arguments.patterns)}
        if not chosen:
            parser.error("no sound has such a name")
        with ProcessPoolExecutor(arguments.jobs) as pool:
            for name in pool.map(render, chosen, chosen.values()):
                print(name)
    except SourceError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
