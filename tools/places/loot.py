"""Loot pictures, 256 units square. Each is painted around the origin."""

from collections.abc import Iterator

from canvas import INK, WHITE, Canvas, Painter, light, polygon, scallop, shade, star_path
from nature import crystals, leaf, twinkle
from props import GOLD, IRON, PALE_WOOD, PARCHMENT, WOOD

SIZE = 256
DEEP_GOLD = "#e0921e"


def coin(c: Canvas) -> None:
    """One gold coin."""
    c.dot(0, 0, 100, DEEP_GOLD, INK, 9)
    c.dot(-4, -5, 88, GOLD)
    c.dot(0, 0, 68, "#f7b32b", DEEP_GOLD, 7)
    c.path("M-32 36C-56-10-10-44 38-42C44 6 14 52-32 36Z", "#ffe88a", DEEP_GOLD, 6)
    c.stroke("M-38 44L14-16", DEEP_GOLD, 7)
    c.stroke("M-76-30q14-36 48-47", WHITE, 8, 0.85)


def gold(c: Canvas) -> None:
    """Stacks of coins."""
    for x, bottom, count in [(-14, 30, 5), (-58, 74, 3)]:
        for y in range(bottom, bottom - 26 * count, -26):
            c.path(f"M{x - 54} {y - 12}v24a54 22 0 0 0 108 0v-24Z", DEEP_GOLD, INK, 7)
            c.oval(x, y - 12, 54, 22, GOLD, INK, 7)
        c.oval(x, bottom - 26 * count + 14, 30, 10, "#ffe88a")
    c.put(coin, 48, 42, 0.68)
    c.put(twinkle, 78, -70, 1.2)


def key(c: Canvas) -> None:
    """A skeleton key."""
    with c.at(0, 0, angle=-40):
        c.rod("M0-30V116M0 108H40M0 76H32", GOLD, 20, edge=8)
        c.solid("M-30-30C-80-62-46-124 0-124S80-62 30-30V-8H-30Z", GOLD,
                "M30-30C80-62 50-116 14-123Q62-76 16-34V-8H30Z", width=8)
        c.path("M-22-88a14 15 0 1 0 1 0ZM20-88a14 15 0 1 0 1 0ZM0-56l-7 14h14Z", INK)
        c.stroke("M-10-26v16M10-26v16", INK, 5)
        c.stroke("M-3 10V90", "#fff3b0", 5)


def offering(c: Canvas) -> None:
    """A bowl of fruit and incense."""
    c.stroke("M24-70q-20-14 0-26t0-22", "#c8a8f0", 9)
    c.rod("M14 0L24-64", "#a8483c", 6, edge=5)
    c.put(leaf, -40, 10, 0.46, "#78c04a", angle=-36)
    c.put(leaf, 50, 10, 0.42, "#78c04a", angle=40)
    for x, y, colour in [(-46, -2, "#d6386a"), (46, 0, "#7a58d0"), (0, -14, "#f5a02e")]:
        c.dot(x, y, 32, colour, INK, 7)
        c.dot(x - 10, y - 12, 7, light(colour, 0.7))
    c.box(-42, 84, 84, 24, "#2f8f88", INK, 8, 8)
    c.solid("M-104 10H104Q96 92 0 92T-104 10Z", "#4ab8ac", "M104 10Q96 92 0 92Q64 70 70 10Z", width=8)
    c.stroke("M-72 40l18 16l18-16l18 16l18-16l18 16l18-16l18 16l18-16", GOLD, 8)


def ludo(c: Canvas) -> None:
    """The platform's gem."""
    outline = "M-58-84H58L108-22L0 104L-108-22Z"
    c.path(outline, "#b060f0")
    for facet, colour in [("M-58-84L-44-22H-108Z", "#e0b0ff"), ("M0-84L44-22H-44Z", "#f0d8ff"),
                          ("M58-84L108-22H44Z", "#9848dc"), ("M-44-22H44L0 104Z", "#c884fa"),
                          ("M44-22H108L0 104Z", "#7430b8")]:
        c.path(facet, colour)
    c.stroke(outline, INK, 9)
    c.put(twinkle, -52, -52, 1.4)


def star(c: Canvas) -> None:
    """A gold star."""
    outline = star_path(0, 8, 114, 58)
    c.path(outline, GOLD)
    for angle in range(0, 360, 72):
        with c.at(0, 8, angle=angle):
            c.path(polygon([(0, 0), (0, -114), (34, -47)]), "#f5a623")
    c.stroke(outline, INK, 9)
    c.stroke("M-22-36l14-32", WHITE, 8)


def apple(c: Canvas) -> None:
    """A red apple."""
    c.rod("M0-50q-4-30-16-48", WOOD, 9)
    c.solid("M0-52C70-96 122-20 84 56Q56 118 0 98Q-56 118-84 56C-122-20-70-96 0-52Z", "#e8453c",
            "M58-62C100-44 106 12 84 56Q56 118 0 98Q-30 108-50 98C50 90 88 10 58-62Z", width=9)
    c.put(leaf, 0, -62, 0.38, "#78c04a", angle=58)
    c.stroke("M-66 4q-2-34 24-40", "#ffd0c0", 12)


def medallion(c: Canvas) -> None:
    """The frontier's medal."""
    c.path("M-76-112H-24L24-20H-22Z", "#2f58a8", INK, 8)
    c.path("M76-112H24L-24-20H22Z", "#4a86dc", INK, 8)
    c.path(scallop(c.rng, 0, 36, 70, 70, 14), DEEP_GOLD, INK, 8)
    c.dot(0, 36, 54, "#2a9f94", GOLD, 9)
    c.path(star_path(0, 38, 40, 19), "#ffe88a", INK, 4)


def chest(c: Canvas, body: str, metal: str, gem: str, is_open: bool) -> None:
    """A treasure chest."""
    if is_open:
        c.path("M-98 4L-86-100Q0-120 86-100L98 4Z", shade(body, 0.45), INK, 8)
        c.stroke("M-76-88Q0-104 76-88", metal, 10)
        c.glow(0, -16, 110, "#fff2a0", 1)
        c.path(scallop(c.rng, 0, 4, 80, 32, 13), GOLD, INK)
        c.put(twinkle, 40, -56, 1.1)
    c.solid("M-102 6H102L94 100H-94Z", body, "M-97 70H97L94 100H-94Z", width=8)
    if not is_open:
        c.solid("M-104 6C-110-60-90-84-56-84H56C90-84 110-60 104 6Z", light(body, 0.12), "M-105-24H105V6H-105Z",
                width=8)
        c.stroke("M-36-66H36", light(body, 0.5), 8)
    for x in (-80, 54):
        c.box(x, 6 if is_open else -86, 26, 96 if is_open else 188, metal, INK, 7)
        c.dot(x + 13, 76, 4, INK)
    c.box(-108, -4, 216, 22, metal, INK, 8)
    c.path("M-26-14H26V30L0 52L-26 30Z", metal, INK)
    c.path("M0-2L14 16L0 36L-14 16Z", gem, INK, 4)


def lumber(c: Canvas, bark: str, heart: str) -> None:
    """A stack of logs."""
    for x, y in [(22, 62), (-62, 62), (-20, -10)]:
        with c.at(x, y, angle=-36):
            c.solid("M0-41H74a30 41 0 0 1 0 82H0Z", bark, "M0 16H101Q94 41 74 41H0Z", width=7)
            c.stroke("M50-18h34", shade(bark, 0.4), 5)
        c.dot(x, y, 41, heart, INK, 7)
        c.stroke(f"M{x} {y}a6 6 0 0 1 10 6a14 14 0 0 1-26-4a22 22 0 0 1 38-14", shade(heart, 0.3), 5)


def ore(c: Canvas, stone: str, vein: str) -> None:
    """A lump of ore."""
    c.put(crystals, 16, -6, 0.47, vein, INK, False, angle=12)
    c.solid("M-104 50L-80-26L-24-46L20-14L76-24L106 44L66 98H-62Z", stone, "M76-24L106 44L66 98H-62L30 62Z", width=8)
    for x, y, r in [(-50, 14, 22), (14, 40, 17), (-46, 66, 12), (66, 24, 12)]:
        c.path(star_path(x, y, r, r * 0.8, 3), vein, INK, 4)
    c.put(twinkle, -70, -62, 1)


def honeycomb(c: Canvas) -> None:
    """Dripping honeycomb."""
    c.path("M-14 60q4 22-4 36a16 16 0 1 0 30 0q-8-14 0-36Z", GOLD, INK, 7)
    for x, y in [(-34, -68), (34, -68), (-68, -10), (68, -10), (0, -10), (-34, 48), (34, 48)]:
        c.path(star_path(x, y, 39, 39, 3), GOLD, INK, 7)
        c.path(star_path(x, y, 21, 21, 3), DEEP_GOLD if x else "#fff0a0")


def acorn(c: Canvas) -> None:
    """An acorn with a snake's eye."""
    c.rod("M0-76q0-20 16-30", WOOD, 12)
    c.solid("M-70-20H70Q76 80 0 112Q-76 80-70-20Z", "#d99a4c", "M40-20H70Q76 80 0 112Q50 60 40-20Z", width=8)
    c.path("M-88-14C-96-104 96-104 88-14Q0 4-88-14Z", WOOD, INK, 8)
    c.stroke("M-54-34q12 16 26 0q14 18 28 0q14 18 28 0q14 16 26 0M-30-58q16 16 30 0q16 16 30 0", shade(WOOD, 0.4), 5)
    c.path("M-42 40Q-4 0 34 40Q-4 78-42 40Z", "#d6e85a", INK)
    c.oval(-4, 40, 6, 17, INK)


def flask(c: Canvas, liquid: str) -> None:
    """A corked flask."""
    outline = "M-24-76H24V-44C104-10 84 108 0 108S-104-10-24-44Z"
    c.box(-19, -112, 38, 40, PALE_WOOD, INK, 8, 7)
    c.path(outline, "#e4f4f8")
    c.path("M-70 14Q-30-2 0 14T70 14C82 60 50 108 0 108S-82 60-70 14Z", liquid)
    c.stroke(outline, INK, 8)
    c.box(-34, -84, 68, 18, "#e4f4f8", INK, 9, 7)
    c.stroke("M-52 36q0 30 20 44", WHITE, 9, 0.8)
    c.put(twinkle, 22, 56, 0.9)


def herb(c: Canvas, colour: str) -> None:
    """A tied sprig."""
    c.rod("M0 50l-8 60", shade(colour), 9)
    for angle, scale in [(-42, 0.64), (42, 0.64), (0, 0.8)]:
        c.put(leaf, 0, 62, scale, colour, angle=angle)
    c.rod("M-16 70l28 4", "#e8603c", 10, edge=5)


def feather(c: Canvas) -> None:
    """A goose feather."""
    with c.at(0, 0, angle=38):
        c.solid("M0 86Q-58 60-52 0l20 8l-20-30Q-50-96 0-134Q54-90 52-36l-20 22l20-4Q56 60 0 86Z", WHITE,
                "M0 86V-134Q54-90 52-36l-20 22l20-4Q56 60 0 86Z", width=8)
        c.stroke("M0-90V132", INK, 7)


def root(c: Canvas) -> None:
    """A coiling root."""
    c.put(leaf, 30, -60, 0.28, "#78c04a", angle=-30)
    c.put(leaf, 30, -60, 0.32, "#78c04a", angle=56)
    c.rod("M-10 84Q-50 110-84 84", "#b8865c", 12, edge=8)
    c.rod("M30-54C-90-60-80 10 0 12S70 76-10 84", "#b8865c", 34, edge=8)
    c.stroke("M-24-58l8 18M-56-14l18-6M8 2l-4 20M44 50l-16-4", shade("#b8865c", 0.4), 5)


def page(c: Canvas, is_recipe: bool) -> None:
    """A written sheet; a recipe has a seal."""
    with c.at(0, 0, angle=-8):
        c.box(-70, -86, 140, 172, PARCHMENT, INK, 4, 8)
        c.stroke("M-44-46h88M-44-18h64M-44 10h80M-44 38h36", PALE_WOOD, 8)
        if is_recipe:
            c.rod("M-76-88H76M-76 88H76", "#e8d098", 22, edge=7)
            c.path(scallop(c.rng, 44, 52, 26, 26, 8), "#d4453c", INK)
            c.put(twinkle, 44, 52, 0.7, "#ffc8a8")
        else:
            c.path("M70 46L30 86V46Z", "#e0c488", INK)


def bell(c: Canvas) -> None:
    """The Dawn Bell."""
    c.dot(0, -88, 20, None, INK, 10)
    c.dot(0, 86, 22, DEEP_GOLD, INK, 8)
    c.solid("M-94 74Q-62 40-60-10C-58-96 58-96 60-10Q62 40 94 74Q0 92-94 74Z", GOLD,
            "M20-72Q58-60 60-10Q62 40 94 74L50 81Q30 20 20-72Z", width=8)
    c.path(star_path(-8, 10, 34, 20, 8), "#fff3b0", DEEP_GOLD, 4)


LOOT: dict[str, tuple[Painter, *tuple[object, ...]]] = {
    "gold": (gold,), "coin": (coin,), "key": (key,), "offering": (offering,), "ludo": (ludo,), "star": (star,),
    "apple": (apple,),
    "medallion": (medallion,), "wood": (lumber, WOOD, "#f3d398"), "wood-dark": (lumber, "#55483c", "#b8c078"),
    "wood-dreamlight": (lumber, "#8f74d2", "#ffd4f0"), "ore": (ore, "#a2a4b0", "#f5a04c"), "ore-dark": (ore, "#565a6c",
                                                                                                        "#8fe05c"),
    "ore-dreamlight": (ore, "#8478c0", "#7feaf5"), "honeycomb": (honeycomb,), "acorn": (acorn,),
    "sap": (flask, "#a8c83c"),
    "dew": (flask, "#b884f5"), "herb": (herb, "#78c04a"), "drowsyleaf": (herb, "#8f8ce8"), "feather": (feather,),
    "root": (root,),
    "page": (page, False), "recipe": (page, True), "bell": (bell,),
}
CHESTS = {
    "chest": ("#b07844", IRON, INK), "chest-uncommon": ("#58a850", "#c8a070", "#d6f58a"),
    "chest-rare": ("#3f86d8", "#dfe5ee", "#7feaf5"),
    "chest-epic": ("#8a50c8", GOLD, "#ff8fd0"), "chest-legendary": ("#f08a28", "#ffe88a", "#e8384f"),
}


def pictures() -> Iterator[tuple[str, Canvas]]:
    """Every loot picture."""
    chests = {name + ending: (chest, *colours, bool(ending)) for name,
              colours in CHESTS.items() for ending in ("", "-open")}
    for name, (painter, *args) in (LOOT | chests).items():
        c = Canvas(SIZE, SIZE, name)
        with c.at(SIZE / 2, SIZE / 2):
            painter(c, *args)
        yield f"loot/{name}", c
