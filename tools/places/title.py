"""The title screen's painting, and the valley that the story pictures share with it."""

from collections.abc import Iterator

from canvas import INK, WHITE, Canvas, curve, polygon, shade
from folk import magpie, traveller
from nature import (bird, bush, cloud, fern, flower, leaves, mountain, mushroom, oak, patch, pebble, pine, plant, ridge,
                    rock, spark, trunk, tuft, vine)
from props import cottage, lantern, tower

WIDTH, HEIGHT = 1440, 2400


def valley(c: Canvas, horizon: int, *sky: str) -> None:
    """Ombervale from a hilltop, with the sun low behind its mountains."""
    c.box(0, 0, WIDTH, HEIGHT, c.fade(100, horizon, *sky))
    with c.at(0, horizon):
        for angle in range(-75, 90, 25):
            with c.at(760, -130, angle=angle):
                c.path(polygon([(0, 0), (-120, -1100), (120, -1100)]), c.fade(-1100, 0, WHITE, "#fff6c8",
                                                                              opacities=(0, 0.36)))
        c.glow(760, -140, 560, "#fff6c0", 0.95)
        c.dot(760, -150, 92, "#fffbe6")
        for x, y, scale in [(300, -330, 0.8), (1180, -400, 0.9), (980, -760, 0.6), (380, -700, 0.5)]:
            c.put(cloud, x, y, scale, "#fff6ea", "#fbd2c0", flip=x > 700)
        for x, scale in [(90, 0.9), (1330, 1), (400, 0.76), (1060, 0.7), (640, 0.36), (860, 0.3)]:
            c.put(mountain, x, 30, scale, "#9c9fd4", "#fff0ea")
        c.mist(-170, 40, "#ffe6b8", 0, 0.85)
        ridge(c, 10, 22, "#b5cfa4", bottom=900)
        c.scatter(pine, 46, (0, 15, WIDTH, 50), (0.1, 0.18), "#8fb8a4", None)
        ridge(c, 90, 30, "#a0cc7c", bottom=900)
        ridge(c, 230, 36, "#7fba62", bottom=900)
        left = [(752, 14), (700, 70), (830, 140), (760, 230), (900, 360), (820, 620)]
        right = [(1180, 620), (1080, 350), (880, 228), (900, 136), (738, 68), (768, 14)]
        c.path(curve(left) + "L" + curve(right)[1:] + "Z", c.fade(0, 420, "#fff6d0", "#9fe0e8", "#4fb0dc"), "#e9e2b0",
               8)
        c.stroke("M800 226h40M930 340h70M900 300h40M960 400h80", WHITE, 6, 0.7)
        c.scatter(oak, 34, (0, 100, WIDTH, 190), (0.11, 0.19), "#6fb070", "#7d8a5c", None, where=lambda x,
                  y: not 680 < x < 940)
        c.put(tower, 1090, 196, 0.42, "#eadfc8", "#4a78c0")
        for x, y, roof in [(1010, 232, "#d4553c"), (1170, 246, "#e0913a"), (1096, 280, "#d4553c")]:
            c.put(cottage, x, y, 0.25, roof)
        c.scatter(oak, 26, (0, 280, WIDTH, 470), (0.2, 0.34), "#4f9f58", "#7a5a3c", "#35663f", where=lambda x,
                  y: not 730 < x < 1230)
        c.scatter(bird, 5, (900, -330, 1150, -220), (0.5, 0.8), "#7a6a9c")


def hilltop(c: Canvas, top: int) -> None:
    """A grassy brow with a road over it."""
    with c.at(0, top):
        c.path("M-20 10Q300-70 640-30Q900 10 1060 110Q1240 150 1460 60V1100H-20Z", c.fade(-40, 700, "#9ccf52",
                                                                                          "#56a046", "#24543a"), INK, 7)
        c.path("M470-36Q560-40 660-24C800 130 700 260 1010 900H330C560 400 600 160 470-36Z",
               c.fade(-40, 700, "#f2d592", "#b89a62", "#4f5c3c"))
        c.scatter(pebble, 9, (600, 60, 700, 520), (0.6, 1.1), "#c9a868")
        c.scatter(patch, 10, (0, 200, WIDTH, 760), (0.7, 1.2), "#2f6a3c", where=lambda x, y: not 330 < x < 1000)
        c.scatter(tuft, 50, (0, 150, WIDTH, 760), (0.6, 1.1), "#33773c", where=lambda x, y: not 450 < x < 880)
        for petal in (WHITE, "#ffd84d", "#ff9db8"):
            c.scatter(flower, 5, (160, 20, 480, 200), (0.6, 0.9), petal)
            c.scatter(flower, 4, (780, 130, 1260, 260), (0.6, 0.9), petal)


def background() -> Canvas:
    """The wordsmith sets out. The logo goes in the sky and the buttons on the grass."""
    c = Canvas(WIDTH, HEIGHT, "title")
    valley(c, 1180, "#2f7fc8", "#6cc0e8", "#fbe3c0", "#ffc27a")
    hilltop(c, 1630)
    c.put(trunk, 60, 1700, 1.25, "#8a5a38", INK, "#7dbb4a", flip=True)
    c.put(trunk, 1400, 1770, 1.3, "#7d5034", INK, "#7dbb4a")
    c.stroke("M300 720V960", INK, 5)
    c.put(lantern, 300, 960, 0.9)
    for x, y, scale in [(210, 560, 0.9), (1200, 600, 0.9)]:
        c.put(vine, x, y, scale, "#78b846")
    c.scatter(leaves, 8, (0, 20, WIDTH, 90), (1.4, 1.6), "#33773f", INK)
    for i, (x, y, scale) in enumerate([(330, 560, 0.9), (1110, 590, 0.9), (130, 470, 1.5), (1320, 480, 1.5),
                                       (400, 170, 1.2), (1050, 170, 1.2), (150, 260, 1.5), (1310, 260, 1.5)]):
        c.put(leaves, x, y, scale, "#4f9f44", INK, variant=i % 3)
    c.put(rock, 1130, 1790, 0.8, "#a7adb2", INK, "#7dbb4a")
    c.put(mushroom, 300, 1730, 0.7, "#e2503c")
    c.put(mushroom, 372, 1750, 0.42, "#e2503c")
    c.put(traveller, 590, 1690, 1.02)
    c.put(magpie, 960, 1075, 0.62, flip=True, angle=-8)
    c.scatter(spark, 16, (200, 1150, 1260, 1750), (0.4, 0.9), "#fff2a0")
    for x, y in [(150, 2130), (1300, 2150)]:
        c.put(fern, x, y, 1.5, "#3f8f48")
        c.put(plant, x, y + 150, 1.4, "#2c6e44")
    c.scatter(bush, 6, (0, 2400, WIDTH, 2470), (1.4, 1.7), shade("#2c6e44", 0.15))
    return c


def pictures() -> Iterator[tuple[str, Canvas]]:
    """The title's background."""
    yield "title/background", background()
