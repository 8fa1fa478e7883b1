#!/usr/bin/python3
"""Writes every icon of the installed icon set as a white SVG file of its own."""

import argparse
import json
from pathlib import Path

ICON_SET = Path(__file__).resolve().parent.parent / "node_modules/@iconify-json/game-icons/icons.json"


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    out = parser.parse_args().out
    out.mkdir(parents=True, exist_ok=True)

    icon_set = json.loads(ICON_SET.read_text())
    for name, icon in icon_set["icons"].items():
        width = icon.get("width", icon_set["width"])
        height = icon.get("height", icon_set["height"])
        body = icon["body"].replace("currentColor", "#fff")
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>\n'
        (out / f"{name}.svg").write_text(svg)


if __name__ == "__main__":
    main()
