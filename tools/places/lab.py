"""Vudezada Lab: Dr. Sinclair's observatory in a clearing, among jars, a telescope and too many notes."""

from collections.abc import Iterator

from camp import HEIGHT, WIDTH, bunting, table
from canvas import INK, WHITE, Canvas, curve, ring, shade
from nature import bush, crystals, flower, mushroom, oak, patch, pebble, pine, plant, ridge, rock, trunk, tuft
from props import GOLD, PARCHMENT, WOOD, barrel, cottage, crate, lantern, smoke, tower

BRASS, GLASS = "#d9a441", "#bfe8f5"


def jar(c: Canvas, colour: str) -> None:
    """A stoppered jar with something glowing inside."""
    c.path("M-26 0Q-34-40-24-70H24Q34-40 26 0Q0 8-26 0Z", GLASS, INK, 5)
    c.path("M-20-6Q-26-30-18-44H18Q26-30 20-6Q0 0-20-6Z", colour)
    c.box(-18, -86, 36, 18, WOOD, INK, 4, 4)
    c.glow(0, -30, 44, colour, 0.5)


def telescope(c: Canvas) -> None:
    """A brass telescope on a tripod, pointing up and to the left."""
    c.shadow(0, 0, 90)
    c.rod("M0-150L-70 0M0-150L70 0M0-150V0", WOOD, 14)
    with c.at(0, -160, 1, -28):
        c.rod("M-150 0H110", BRASS, 44)
        c.rod("M-170 0H-140", shade(BRASS, 0.2), 58)
        c.dot(110, 0, 18, shade(BRASS, 0.3), INK, 5)


def notes(c: Canvas) -> None:
    """A board of pinned notes and diagrams."""
    c.rod("M-120-8V-330M120-8V-330", WOOD, 22)
    c.box(-150, -340, 300, 220, "#7a5236", INK, 8, 6)
    for i, (x, y, angle) in enumerate([(-86, -236, -8), (0, -250, 4), (84, -230, -5)]):
        with c.at(x, y, 1, angle):
            c.box(-40, -54, 80, 108, PARCHMENT, INK, 4, 4)
            c.dot(0, -46, 7, "#d4553c", INK, 3)
            if i == 1:
                c.stroke("M-22 20Q0-40 22 20M-26 20h52", "#4a9fe0", 5)
            else:
                c.stroke("M-24-20h48M-24 0h34M-24 20h44", "#cf9a5c", 6)


def ground(c: Canvas) -> None:
    """The clearing, the observatory and the workbenches."""
    ridge(c, 780, 12, c.fade(780, HEIGHT, "#9fd06a", "#78b852", "#4f9446"))
    c.scatter(patch, 40, (0, 900, WIDTH, 2350), (0.7, 1.5), "#5fa444")
    c.scatter(tuft, 140, (0, 860, WIDTH, 2350), (0.45, 0.9), "#559a42")
    for petal in (WHITE, "#c9a6ff"):
        c.scatter(flower, 22, (0, 900, WIDTH, 2250), (0.5, 0.8), petal)
    yard = curve(ring(c.rng, 1440, 1560, 640, 360, 12, 0.07), True)
    trail = "M1440 1300Q1460 1100 1400 920M1440 1700Q1480 2000 1360 2420"
    for colour, extra in [("#b8a07a", 22), ("#dcc7a0", 0)]:
        c.stroke(trail, colour, 150 + extra)
        c.path(yard, colour, colour, 2 + extra)
    c.scatter(pebble, 20, (980, 1320, 1900, 1680), (0.5, 1), "#c0a878")
    c.scatter(pine, 14, (0, 820, WIDTH, 850), (0.75, 1.05), "#3f8f5c", where=lambda x, y: abs(x - 1440) > 420)
    for x, y, scale, colour in [(300, 900, 0.95, "#5ba844"), (700, 880, 0.8, "#7dbb4a"), (2200, 880, 0.9, "#5ba844"),
                                (2620, 900, 0.95, "#7dbb4a")]:
        c.put(oak, x, y, scale, colour, "#946440", INK)
    c.scatter(bush, 14, (0, 900, WIDTH, 930), (0.5, 0.75), "#4f9f4a", INK, "#c9a6ff",
              where=lambda x, y: abs(x - 1440) > 300)
    c.put(tower, 1780, 1060, 1.9, "#c9c2b8", "#4a6fb0")
    c.put(cottage, 1060, 1090, 1.4, "#4a6fb0")
    c.put(smoke, 1170, 590, 1, "#d9f2e4")
    c.put(bunting, 1150, 700, 1, 520, 60)
    c.put(trunk, 80, 1250, 1.2, "#96623c", INK, "#7dbb4a", flip=True)
    c.put(trunk, 2810, 1230, 1.2, "#8a5a38", INK, "#7dbb4a")
    c.put(telescope, 2250, 1300, 1.1)
    c.put(notes, 640, 1380, 1)
    c.put(table, 2150, 1900, 1)
    for x, colour in [(2060, "#7bf0a0"), (2130, "#ff9de0"), (2210, "#ffd84d"), (2270, "#7fd0ff")]:
        c.put(jar, x, 1900 - 150, 0.9, colour)
    c.put(table, 760, 1960, 0.9)
    c.put(crystals, 700, 1960 - 135, 0.4, "#9ad8f0")
    c.put(lantern, 840, 1960 - 135, 1)
    for painter, x, y, scale in [(barrel, 2520, 1180, 0.9), (crate, 2600, 1240, 0.9), (crate, 360, 1320, 0.85),
                                 (barrel, 440, 1360, 0.8)]:
        c.put(painter, x, y, scale)
    c.put(rock, 1980, 2160, 0.6, "#a7adb2", INK, "#7dbb4a")
    for x in range(420, 700, 90):
        c.put(plant, x, 2200, 0.26, "#78c04a")
    for x, y in [(160, 1540), (2700, 1600), (1980, 2240)]:
        c.put(mushroom, x, y, 0.45, "#8b6fd0")


def pictures() -> Iterator[tuple[str, Canvas]]:
    """The lab's own ground: it shares the camp's sky, hills and leaves."""
    layer = Canvas(WIDTH, HEIGHT)
    layer.rng.seed("lab-ground")
    ground(layer)
    yield "lab/ground", layer
