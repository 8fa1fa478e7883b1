#!/usr/bin/python3
"""Paints the cards' frames, the booster packs and the pieces of the cards' visual effects, into assets/art."""

import math
import random
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(TOOLS / "places"))

from canvas import INK, WHITE, light, mix, polygon, scallop, shade, star_path  # noqa: E402

ART = TOOLS.parent / "assets" / "art"
GOLD = "#ffc33d"
CARD = (420, 640)
WINDOW = "M38 340V150Q38 40 148 40H272Q382 40 382 150V340Z"
LEAF = "M0 0Q14-15 38 0Q14 15 0 0Z"

FRAMES = {"attack": "#c4503c", "defense": "#3f7fc0", "skill": "#4c9a58", "finisher": "#e59a26",
          "quick-draw": "#2fa0a0", "wound": "#5a4a5e", "enemy": "#6d4796"}
RINGS = {"common": ("#c9a273", None), "uncommon": ("#cfe3d4", "#4fd465"), "rare": ("#d6f1fa", "#33c4f2"),
         "epic": ("#ffd75e", "#d052f5")}
EMBLEMS = {
    "wanderer": ("#3f9a6a", star_path(0, 0, 88, 24, 4) + star_path(0, 0, 14, 14, 4)),
    "venom": ("#74479f", "M0-86Q62-8 62 26A62 62 0 0 1-62 26Q-62-8 0-86ZM-38 8L-8 24Q-34 40-38 8ZM38 8L8 24Q34 40 38 8Z"),
    "bulwark": ("#3a72b8", "M0-80Q34-58 68-60Q72 46 0 86Q-72 46-68-60Q-34-58 0-80Z" + star_path(0, -2, 40, 17)),
    "wildfire": ("#cc4628", "M4-92Q18-48 44-24Q50-38 48-50Q92 30 44 70Q0 98-44 70Q-88 28-42-34Q-40-14-28-6Q-30-56 4-92Z"
                            "M0 8Q-40 48-14 66Q0 72 14 66Q40 48 0 8Z"),
}


def write(name: str, size: tuple[int, int], *parts: str) -> None:
    """Saves a picture whose origin is its upper left corner."""
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                    f'viewBox="0 0 {size[0]} {size[1]}">\n' + "\n".join(parts) + "\n</svg>\n")


def path(data: str, fill: str = "none", line: float = 0, ink: str = INK, opacity: float = 1) -> str:
    """A shape, with an outline when `line` is above 0."""
    stroke = f' stroke="{ink}" stroke-width="{line}" stroke-linejoin="round" stroke-linecap="round"' if line else ""
    fade = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{data}" fill="{fill}" fill-rule="evenodd"{stroke}{fade}/>'


def box(x: float, y: float, width: float, height: float, radius: float) -> str:
    """The path of a rounded rectangle."""
    arc = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} -{radius} {radius}h-{across}"
            f"{arc} -{radius} -{radius}v-{down}{arc} {radius} -{radius}Z")


def disc(x: float, y: float, radius: float) -> str:
    """The path of a circle."""
    return box(x - radius, y - radius, 2 * radius, 2 * radius, radius)


def placed(x: float, y: float, *parts: str, turn: float = 0, scale: float = 1) -> str:
    """Shapes that were drawn about the origin."""
    return f'<g transform="translate({x:.0f} {y:.0f}) rotate({turn:.0f}) scale({scale})">{"".join(parts)}</g>'


def fall(name: str, top: str, bottom: str) -> str:
    """A gradient from top to bottom."""
    return (f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>')


def rays(x: float, y: float, radius: float, strength: float, count: int = 14) -> str:
    """White rays over a halo, both fading outward."""
    wedges = "".join(polygon([(x, y)] + [(x + math.cos(a) * radius * 1.02, y + math.sin(a) * radius * 1.02)
                                         for a in (i * math.tau / count, (i + 0.5) * math.tau / count)])
                     for i in range(count))
    return (f'<defs><radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{radius}">'
            f'<stop offset="0" stop-color="#fff" stop-opacity="{strength}"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            + path(wedges, "url(#halo)") + path(disc(x, y, radius), "url(#halo)"))


def sparkles(places: list[tuple[int, int, int]], colour: str = WHITE, opacity: float = 0.75) -> str:
    """Four-pointed stars, each given by its centre and radius."""
    return path("".join(star_path(x, y, r, r * 0.32, 4) for x, y, r in places), colour, opacity=opacity)


def sprig(x: float, y: float, turn: float, colour: str, scale: float = 1, line: float = 3.5) -> str:
    """Three leaves from one point."""
    leaves = (placed(0, 0, path(LEAF, colour, line), turn=angle, scale=size)
              for angle, size in ((-48, 0.8), (48, 0.8), (0, 1)))
    return placed(x, y, *leaves, turn=turn, scale=scale)


def gem(x: float, y: float, radius: float, colour: str) -> str:
    """A cut stone."""
    r = radius
    return placed(x, y, path(polygon([(0, -r), (r * 1.1, 0), (0, r), (-r * 1.1, 0)]), colour),
                  path(polygon([(0, -r), (0, 0), (-r * 1.1, 0)]), WHITE, opacity=0.6),
                  path(polygon([(0, r), (0, 0), (r * 1.1, 0)]), shade(colour, 0.35)),
                  path(polygon([(0, -r), (r * 1.1, 0), (0, r), (-r * 1.1, 0)]), line=4.5))


def board(colour: str) -> str:
    """What fronts and backs are painted on."""
    return (fall("board", light(colour, 0.18), shade(colour, 0.22)) + path(box(4, 4, 412, 632, 36), shade(colour, 0.5), 8)
            + path(box(8, 8, 404, 612, 32), "url(#board)")
            + path(box(17, 17, 386, 594, 25), line=3, ink=light(colour, 0.55), opacity=0.75))


def paint_frame(name: str, colour: str) -> None:
    """The front and the title's banner of one family of cards."""
    paper = "#e9dfd6" if name == "wound" else "#fff6dd"
    write(f"cards/{name}/front", CARD, board(colour), fall("paper", paper, mix(paper, "#d6b67e", 0.38)),
          sprig(388, 32, 135, light(colour, 0.5), 0.95, 0), sprig(32, 32, 45, light(colour, 0.5), 0.95, 0),
          path(box(30, 350, 360, 250, 22), "url(#paper)", 5),
          path(box(40, 360, 340, 230, 14), line=2, ink=mix(colour, paper, 0.6)),
          sprig(198, 602, 180, light(colour, 0.45), 0.85), sprig(222, 602, 0, light(colour, 0.45), 0.85),
          gem(210, 602, 14, GOLD))
    tail = path("M52 30H6L22 62L6 94H62Z", shade(colour, 0.42), 6) + path("M34 76L62 94V76Z", INK, 3)
    write(f"cards/{name}/banner", (460, 100), fall("cloth", shade(colour, 0.08), shade(colour, 0.36)), tail,
          f'<g transform="translate(460 0) scale(-1 1)">{tail}</g>',
          path("M34 12Q230-2 426 12V80Q230 68 34 80Z", "url(#cloth)", 6),
          path("M44 21Q230 8 416 21", line=4, ink=light(colour, 0.6), opacity=0.8))


def window_rim(metal: str) -> str:
    """The moulding around a card's picture."""
    return (fall("metal", light(metal, 0.35), shade(metal, 0.25)) + path(WINDOW, line=21)
            + path(WINDOW, line=12, ink="url(#metal)")
            + path("M36 150Q36 38 148 38H272", line=3, ink=WHITE, opacity=0.7))


def paint_rings() -> None:
    """The rims that tell rarity: richer in metal, stone and leaves, and thorns for a wound."""
    for rank, (name, (metal, stone)) in enumerate(RINGS.items()):
        parts = [window_rim(metal)]
        if rank >= 2:
            parts += [sprig(194, 36, 180, metal, 1.15), sprig(226, 36, 0, metal, 1.15)]
            parts += [gem(x, 240, 13, stone) for x in (38, 382)]
        if rank >= 3:
            parts += [sprig(x, 226, -90, metal, 0.8) for x in (38, 382)] + [gem(354, 68, 16, stone)]
        parts.append(gem(210, 36, 17 + 4 * rank, stone) if stone else path(disc(210, 39, 11), light(metal), 4.5))
        write(f"cards/rings/{name}", CARD, *parts)
    thorn = path("M-4-11L27 0L-4 11Z", "#a8505c", 4)
    spots = [(38, 280, 0), (38, 215, 0), (150, 40, 90), (210, 40, 90), (270, 40, 90), (352, 68, 135), (382, 150, 180),
             (382, 215, 180), (382, 280, 180)]
    write("cards/rings/wound", CARD, *(placed(x, y, thorn, turn=turn) for x, y, turn in spots), window_rim("#8c4650"))


def paint_back(name: str, colour: str, trim: str) -> None:
    """A wreath and a star, which read either way up."""
    wreath = (placed(210 + 112 * math.cos(a), 314 + 112 * math.sin(a), path(LEAF, trim, 3.5), turn=math.degrees(a) + 62)
              for a in (i * math.tau / 18 for i in range(18)))
    corners = (sprig(x, y, turn, trim, 1.3) for x, y, turn in ((52, 52, 45), (368, 52, 135), (52, 576, -45),
                                                               (368, 576, -135)))
    write(f"cards/{name}", CARD, board(colour), path(box(34, 34, 352, 560, 16), shade(colour, 0.4), 5, trim),
          rays(210, 314, 175, 0.45), path(polygon([(210, 76), (372, 314), (210, 552), (48, 314)]), line=3, ink=trim),
          *corners, *wreath, path(disc(210, 314, 108), trim, 6), path(disc(210, 314, 92), colour, 5),
          placed(210, 314, path(star_path(0, 0, 58, 22, 4), shade(trim), 4), turn=45),
          path(star_path(210, 314, 86, 23, 4), light(trim, 0.5), 5), gem(210, 314, 17, colour),
          gem(210, 84, 20, trim), gem(210, 544, 20, trim),
          sparkles([(100, 160, 11), (322, 150, 8), (96, 470, 8), (324, 474, 11)], trim))


def paint_fittings() -> None:
    """What every card has: the tinted scene behind its icon, its badges and its glow."""
    write("cards/sky", CARD, path(WINDOW, WHITE),
          path("M38 262Q90 226 150 262Q230 290 290 250Q340 222 382 248V340H38Z", "#d2d2d8"),
          path("M38 300Q120 270 210 288Q300 270 382 296V340H38Z", "#a4a4b2"))
    write("cards/sheen", CARD, rays(210, 185, 165, 0.5),
          sparkles([(78, 214, 10), (330, 112, 14), (350, 160, 7), (128, 82, 7), (340, 236, 9)]))
    write("cards/energy", (120, 120), fall("orb", "#63c8f5", "#2664b8"), path(star_path(60, 60, 56, 47, 10), GOLD, 6),
          path(disc(60, 60, 41), "url(#orb)", 5), path("M32 50Q38 30 60 28", line=6, ink=WHITE, opacity=0.6))
    flame = "M50 5Q60 24 76 34Q80 28 80 22Q108 68 80 100Q50 122 20 100Q-8 68 20 28Q22 38 30 42Q30 18 50 5Z"
    write("cards/adrenaline", (100, 116), fall("fire", "#ffa23a", "#cf2f2f"), path(flame, "url(#fire)", 6),
          path("M18 64Q14 80 24 92", line=5, ink=WHITE, opacity=0.5))
    write("cards/pennant", (100, 190), path("M14 4H86V182L50 152L14 182Z", "#8f2430", 6),
          path("M26 4V156L50 136L74 156V4", line=3, ink=GOLD))
    write("cards/glow", (540, 760), *(path(box(i * 3, i * 3, 540 - i * 6, 760 - i * 6, 96 - i * 3), WHITE,
                                           opacity=round(0.012 + i * 0.008, 3)) for i in range(20)))


def paint_pack(name: str, colour: str, emblem: str) -> None:
    """A foil packet with crimped ends."""
    def crimp(y: int, teeth: int) -> str:
        edge = [(20 + i * 15, y + teeth * (34 + i % 2 * 14)) for i in range(25)]
        ribs = "".join(f"M{x} {y + teeth * 8}v{teeth * 20}" for x in range(35, 380, 30))
        return path(polygon([(20, y), *edge, (380, y)]), GOLD, 6) + path(ribs, line=4, ink=shade(GOLD))

    write(f"cards/packs/{name}", (400, 580), fall("foil", light(colour, 0.2), shade(colour, 0.35)),
          path("M20 56Q38 290 20 524H380Q362 290 380 56Z", "url(#foil)", 8), rays(200, 280, 170, 0.6),
          path("M346 60Q332 290 346 520H376Q358 290 376 60Z", shade(colour, 0.6), opacity=0.35),
          path("M46 84Q60 280 48 470", line=9, ink=WHITE, opacity=0.35), crimp(56, -1), crimp(524, 1),
          *(sprig(200 + side * 22, 462, 90 - side * 90, GOLD, 1.6, 3) for side in (-1, 1)), gem(200, 462, 24, WHITE),
          path(disc(200, 270, 126), GOLD, 7), path(disc(200, 270, 108), shade(colour, 0.5), 6),
          placed(200, 270, path(emblem, light(colour, 0.82), 6)),
          sparkles([(96, 112, 18), (306, 104, 13), (200, 100, 22), (84, 420, 11), (314, 420, 15)], opacity=0.9))


def paint_effects() -> None:
    """White shapes, which a card's colour tints."""
    write("vfx/arc", (400, 400), path("M90 14Q400 60 372 250Q352 350 250 392Q330 300 300 200Q262 80 90 14Z", WHITE))
    write("vfx/streak", (600, 80), path("M0 40L500 8L600 40L500 72Z", WHITE))
    write("vfx/gash", (80, 420), path("M56 0Q-14 200 30 420Q48 220 56 0Z", WHITE))
    write("vfx/burst", (400, 400), path(polygon([
        (200 + math.cos(i * math.tau / 20) * r, 200 + math.sin(i * math.tau / 20) * r)
        for i, r in enumerate([195, 70, 140, 76] * 5)]), WHITE))
    write("vfx/ring", (400, 400), path(disc(200, 200, 188), line=18, ink=WHITE))
    write("vfx/puff", (220, 200), fall("puff", WHITE, "#b8b8c4"),
          path(scallop(random.Random(3), 110, 100, 82, 70, 8), "url(#puff)"))


def main() -> None:
    """Paints everything."""
    for name, colour in FRAMES.items():
        paint_frame(name, colour)
    for name, (colour, emblem) in EMBLEMS.items():
        paint_pack(name, colour, emblem)
    paint_back("back", "#2c7566", GOLD)
    paint_back("back-enemy", "#573a80", "#cdb8e8")
    paint_rings()
    paint_fittings()
    paint_effects()


if __name__ == "__main__":
    main()
