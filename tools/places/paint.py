#!/usr/bin/python3
"""Paints the game's scenery into assets/art/. Usage: paint.py [SET...], where no set means all of them."""

import importlib
import sys
from pathlib import Path

SETS = ("battle", "title", "logos", "intro", "onboarding", "region", "camp", "loot", "gathering", "portraits", "lab", "events", "watch", "dream")
ART = Path(__file__).resolve().parents[2] / "assets" / "art"


def main(names: list[str]) -> None:
    """Writes every picture of the named sets."""
    for name in names or SETS:
        if name not in SETS:
            sys.exit(f"No set is called {name}. The sets are: {', '.join(SETS)}")
        for picture, canvas in importlib.import_module(name).pictures():
            file = ART / f"{picture}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(canvas.svg(), encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
