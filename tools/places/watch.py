"""Raptor's Watch: the Vudezadas' timber fort where the woods give way to the Undergrowth, and the animals that come home."""

from collections.abc import Iterator

from camp import HEIGHT, WIDTH, bunting, table
from canvas import INK, WHITE, Canvas, curve, ring, shade
from folk import cat, eyes, goat, goose
from nature import bird, bush, cloud, fern, leaves, mountain, mushroom, patch, pebble, pine, ridge, rock, trunk, tuft, vine
from props import GOLD, PALE_WOOD, WOOD, barrel, crate, lantern, smoke

BLUE, TIMBER = "#3f6fc4", "#9a6a40"


def stake(c: Canvas, height: float) -> None:
    """One sharpened log of the palisade."""
    c.solid(f"M-34 0V-{height}L0-{height + 50}L34-{height}V0Z", TIMBER, f"M10 0V-{height}L34-{height}V0Z")
    c.stroke(f"M-14-{height * 0.3}v-40M8-{height * 0.7}v-30", shade(TIMBER, 0.35), 5)


def pennant(c: Canvas) -> None:
    """A long blue pennant with a gold stripe."""
    c.rod("M0 0V-260", WOOD, 10)
    c.path("M0-256Q80-240 150-214Q80-196 0-190Z", BLUE, INK, 5)
    c.stroke("M10-224Q70-216 120-212", GOLD, 6)


def lookout(c: Canvas) -> None:
    """The watchtower: four legs, a cross-braced frame and a roofed platform with a hawk on its flag."""
    c.shadow(0, 0, 220)
    c.rod("M-160 0L-110-620M160 0L110-620", TIMBER, 40)
    c.rod("M-150-100L130-380M150-100L-130-380M-130-380L110-620M130-380L-110-620", shade(TIMBER, 0.2), 20)
    c.rod("M-150-100H150M-130-380H130", TIMBER, 26)
    c.box(-190, -700, 380, 90, TIMBER, INK, 8, 6)
    for x in range(-170, 190, 46):
        c.stroke(f"M{x}-700v90", shade(TIMBER, 0.3), 5)
    c.rod("M-170-700V-820M170-700V-820", TIMBER, 22)
    c.solid("M-230-800L0-950L230-800Z", BLUE, "M0-950L230-800H90Z")
    c.put(pennant, 0, -940, 1)
    c.put(lantern, -120, -610, 1)


def cage_stand(c: Canvas) -> None:
    """The stump that Runa's cage stands on, with a rug and a bowl."""
    c.shadow(0, 0, 170)
    c.path("M-160 0Q-170-60-150-90H150Q170-60 160 0Q0 20-160 0Z", "#8a5a38", INK)
    c.oval(0, -90, 152, 26, PALE_WOOD, INK)
    c.stroke("M-100-92q100 30 200 0M-60-96q60 16 120 0", shade(PALE_WOOD, 0.3), 5)


def ground(c: Canvas) -> None:
    """The yard inside the palisade, the tower, the gate and the tents of the garrison."""
    ridge(c, 760, 14, c.fade(760, HEIGHT, "#8cbf5c", "#6aa34c", "#4a8444"))
    c.scatter(patch, 40, (0, 900, WIDTH, 2350), (0.7, 1.5), "#5a9a44")
    c.scatter(tuft, 130, (0, 860, WIDTH, 2350), (0.45, 0.9), "#4f8e40")
    yard = curve(ring(c.rng, 1440, 1620, 760, 400, 12, 0.06), True)
    for colour, extra in [("#a89070", 22), ("#cdb48a", 0)]:
        c.stroke("M1440 1300Q1420 1100 1440 900M1440 1900Q1500 2150 1380 2420", colour, 160 + extra)
        c.path(yard, colour, colour, 2 + extra)
    c.scatter(pebble, 24, (900, 1360, 2000, 1880), (0.5, 1), "#b09a70")
    for x in range(40, WIDTH, 64):
        if abs(x - 1440) > 150:
            c.put(stake, x, 1000 + (x * 37 % 23), 1, 300 + (x * 53 % 60))
    c.box(1290, 640, 300, 40, TIMBER, INK, 7, 6)
    c.rod("M1300 1010V660M1580 1010V660", TIMBER, 40)
    c.put(pennant, 1300, 650, 1)
    c.put(pennant, 1580, 650, 1)
    c.put(bunting, 1300, 700, 1, 280, 50)
    c.put(lookout, 2200, 1200, 1)
    c.put(smoke, 700, 560, 1, "#e4eef0")
    for x, y, flip in ((560, 1160, False), (900, 1120, True)):
        with c.at(x, y, 0.9, flip=flip):
            c.solid("M-200 0L0-300L200 0Z", "#e7dcc0", "M0-300L200 0H60Z")
            c.path("M-50 0L0-150L50 0Z", "#4a3a30", INK)
    c.put(cage_stand, 760, 1560, 1)
    c.put(table, 1700, 1880, 1)
    c.put(lantern, 1640, 1880 - 135, 1)
    for painter, x, y, scale in [(barrel, 2620, 1500, 0.9), (crate, 2700, 1560, 0.9), (crate, 320, 1400, 0.85),
                                 (barrel, 240, 1440, 0.8), (crate, 1860, 1300, 0.7)]:
        c.put(painter, x, y, scale)
    for x in (1960, 2040, 2120):
        c.rod(f"M{x} 1660V1480", WOOD, 10)
        c.stroke(f"M{x - 30} 1500L{x + 30} 1520M{x - 30} 1520L{x + 30} 1500", "#b8c2cc", 6)
    c.rod("M1930 1540H2150", WOOD, 12)
    c.put(trunk, 90, 1250, 1.2, "#7a5236", INK, "#6a9a44", flip=True)
    c.put(rock, 2500, 2100, 0.7, "#a7adb2", INK, "#6a9a44")
    for x, y in [(200, 1700), (2760, 1900), (1100, 2200)]:
        c.put(mushroom, x, y, 0.45, "#8b6fd0")


def sky(c: Canvas) -> None:
    """Late afternoon over the edge of the Undergrowth: warm light above, violet haze in the far trees."""
    c.box(0, 0, WIDTH, HEIGHT, c.fade(0, 820, "#6a8ed8", "#b8b0e0", "#ffdcb0"))
    c.glow(700, 420, 380, "#fff0c8", 0.8)
    for x, y, scale in [(2000, 300, 0.8), (1300, 240, 0.55), (400, 260, 0.7)]:
        c.put(cloud, x, y, scale, "#fff4ec", "#e0d4ee")
    for x in range(160, WIDTH, 420):
        c.put(mountain, x, 720, c.rng.uniform(0.55, 0.8), "#9a9cc8", "#f4f0ff")
    c.mist(480, 740, "#f4e4ee", 0, 0.8)
    ridge(c, 680, 24, "#7f9a8c", bottom=1000)
    c.scatter(pine, 70, (0, 690, WIDTH, 730), (0.2, 0.34), "#5f7f74", None)
    c.scatter(bird, 3, (1700, 220, 1900, 300), (0.6, 0.9), "#4a5a7a")


def near(c: Canvas) -> None:
    """Dark undergrowth leaves and vines that hang in front of everything."""
    for i, (x, y) in enumerate([(0, 360), (330, 200), (40, 90), (620, 40), (330, 0)]):
        for place in (x, WIDTH - x):
            c.put(leaves, place, y, 1.7, "#3f7a44", INK, variant=i % 3)
    for x in (420, 2460):
        c.put(vine, x, 40, 0.6, "#4f8a3c")
    c.scatter(fern, 9, (0, 2330, WIDTH, 2400), (0.9, 1.3), "#356f3e", where=lambda x, y: abs(x - 1400) > 260)
    c.scatter(bush, 12, (0, 2420, WIDTH, 2480), (1.2, 1.6), "#2f6a3a", where=lambda x, y: abs(x - 1400) > 220)


def snail(c: Canvas) -> None:
    """Dash: a snail as big as a cart, draped in moss, with a shy smile."""
    c.shadow(0, 0, 150)
    c.path("M-150 0Q-160-60-100-70H130Q190-70 200-130Q220-170 190-200Q160-150 150-110Q140-40 60-20Q0 6-150 0Z",
           "#c8b48a", INK)
    c.dot(-20, -150, 120, "#b0703c", INK)
    for r in (84, 50, 20):
        c.path(f"M-20-{150 + r}A{r} {r} 0 1 1 {-20 - r}-150", None, shade("#b0703c", 0.3), 8)
    c.path("M-120-230Q-60-300 40-270Q0-250-40-240Q-90-230-120-230Z", "#7fae4a", INK, 5)
    c.rod("M176-190L196-260M196-184L236-240", "#c8b48a", 12)
    c.dot(198, -264, 12, INK)
    c.dot(238, -244, 12, INK)
    c.stroke("M170-130q16 14 32 0", INK, 5)


ANIMALS = {"biscuit": (goat, 300, 260), "admiral": (cat, 280, 240), "petunia": (goose, 360, 280),
           "dash": (snail, 480, 340)}


def pictures() -> Iterator[tuple[str, Canvas]]:
    """The watch's layers, then Marlow's animals as they stand in the camp."""
    for painter in (sky, ground, near):
        layer = Canvas(WIDTH, HEIGHT)
        layer.rng.seed(f"watch-{painter.__name__}")
        painter(layer)
        yield f"watch/{painter.__name__}", layer
    for name, (painter, width, height) in ANIMALS.items():
        c = Canvas(width, height)
        c.put(painter, width / 2 - (20 if painter is not snail else 40), height - 30)
        yield f"camp/animals/{name}", c
