"""The panels of the opening story. The lowest quarter of each is left quiet for its text."""

from collections.abc import Iterator

from canvas import INK, WHITE, Canvas, light, shade
from folk import (CLOAK, SKIN, card, cat, gnarling, goat, goose, interpreter, magpie, marlow, omber, shadow_raider,
                  traveller, villager)
from nature import (bird, bush, cloud, fern, flower, leaves, mountain, mushroom, oak, patch, pebble, pine, rays, reeds,
                    ridge, rock, spark, trunk, tuft, twinkle, vine)
from props import GOLD, PALE_WOOD, WOOD, cottage, fence, signpost
from title import HEIGHT, WIDTH, hilltop, valley


def forest(c: Canvas, haze: str, far: str, turf: str) -> None:
    """Ranks of trees that fade into the haze, and the grass before them."""
    c.scatter(pine, 22, (0, 1040, WIDTH, 1070), (0.4, 0.7), far, None)
    c.mist(760, 1090, haze, 0, 0.7)
    c.scatter(oak, 9, (0, 1100, WIDTH, 1130), (0.45, 0.66), shade(far, 0.12), shade(far, 0.35), None)
    ridge(c, 1110, 16, c.fade(1100, 2100, light(turf, 0.2), turf, shade(turf, 0.45)))
    c.scatter(patch, 14, (0, 1200, WIDTH, 1900), (0.7, 1.3), shade(turf, 0.2))
    c.scatter(tuft, 60, (0, 1140, WIDTH, 2000), (0.5, 1), shade(turf, 0.25))


def frame(c: Canvas, bark: str, foliage: str) -> None:
    """A great tree on either side, and their leaves overhead."""
    c.put(trunk, 150, 1300, 1.1, bark, INK, foliage, flip=True)
    c.put(trunk, 1300, 1320, 1.15, bark, INK, foliage)
    for x, y in [(330, 420), (1120, 400)]:
        c.put(vine, x, y, 0.8, foliage)
    c.scatter(leaves, 8, (0, 20, WIDTH, 140), (1.4, 1.7), shade(foliage, 0.22), INK)
    for i, (x, y, scale) in enumerate([(470, 270, 1.15), (980, 260, 1.15), (100, 330, 1.5), (1350, 330, 1.5),
                                       (330, 420, 1.05), (1100, 410, 1.05)]):
        c.put(leaves, x, y, scale, foliage, INK, variant=i % 3)


def neighbours(c: Canvas) -> None:
    """A loaf for a basket of berries, with an interpreter between."""
    c.box(0, 0, WIDTH, HEIGHT, c.fade(200, 1050, "#8fd0e0", "#ffeeb0", "#ffcf70"))
    c.glow(720, 660, 520, "#fffbe0", 0.95)
    c.put(cloud, 470, 620, 0.6, "#fffaf0", "#ffe2b8")
    c.scatter(bird, 4, (820, 480, 1020, 620), (0.5, 0.8), "#a8845c")
    forest(c, "#ffe6a0", "#b5c874", "#8fc04c")
    c.path("M690 1112C560 1220 660 1300 520 1480Q300 1800 200 2400H1240Q1120 1800 930 1480C800 1300 720 1220 770 1112Z",
           c.fade(1100, 1900, "#fff2c0", "#7fd0dc", "#3488bc"), "#dcc88a", 16)
    c.stroke("M600 1600h120M760 1650h140M540 1720h110M720 1780h150", WHITE, 7, 0.6)
    rays(c, "#fffbd0", 200, 1400, [380, 560, 760], 220, 0.3)
    frame(c, "#96623c", "#8fb83e")
    c.rod("M250 1340Q720 1130 1190 1340", WOOD, 18)
    for x, y in [(260, 1336), (480, 1262), (960, 1262), (1180, 1336)]:
        c.rod(f"M{x} {y - 20}v160", WOOD, 24)
    c.path("M190 1500Q720 1250 1250 1500V1540Q720 1350 190 1540Z", "#e0b070", INK)
    c.path("M190 1540Q720 1350 1250 1540V1600Q720 1400 190 1600Z", WOOD, INK)
    for x in range(270, 1200, 90):
        c.dot(x, 1472 + (x - 720) ** 2 / 2880, 7, INK)
    c.put(interpreter, 720, 1396, 1.16)
    c.put(villager, 420, 1456, 1.22)
    c.put(omber, 1010, 1452, 1.2, "#a08cb8", flip=True)
    for x, y in [(400, 1760), (1070, 1740)]:
        c.put(reeds, x, y, 0.9, "#86b04a")
    for x in (170, 1280):
        c.put(bush, x, 1680, 1.1, "#5fa844", INK, "#ffd9e4")
    c.scatter(spark, 14, (200, 600, 1240, 1100), (0.4, 0.8), "#fffbd0")


def march(c: Canvas) -> None:
    """The Omber come out of the mist."""
    c.box(0, 0, WIDTH, HEIGHT, c.fade(200, 1050, "#17143f", "#43307f", "#b070d8"))
    c.scatter(twinkle, 40, (200, 250, 1240, 760), (0.15, 0.5), "#f2e4ff")
    c.glow(760, 560, 330, "#e9d8ff", 0.7)
    c.dot(760, 560, 104, "#f6eeff")
    c.put(cloud, 900, 670, 0.6, "#7a58b8", "#65479f")
    forest(c, "#c890f0", "#5a4498", "#3c4480")
    for row, (y, scale) in enumerate([(1140, 0.42), (1210, 0.58)]):
        for x in range(120 + row * 50, 1400, int(250 * scale)):
            c.put(omber, x, y + c.rng.uniform(-8, 8), scale, "#5c4a8c", True)
        c.mist(y - 260, y + 120, "#b884ec", 0, 0.4, 0.62, 0)
    frame(c, "#463862", "#37457f")
    for x in (330, 590, 850, 1110):
        c.put(omber, x, 1380 + x % 30, 0.85, "#74629f", True)
    c.mist(1220, 1540, "#b884ec", 0, 0.5, 0)
    for x, y, scale, bark in [(340, 1620, 1.15, "#8f7cb4"), (1060, 1630, 1.15, "#7c86b4"), (690, 1700, 1.4, "#a08cb8")]:
        c.put(omber, x, y, scale, bark, True)
    for x, y in [(200, 1680), (760, 1750), (1260, 1660)]:
        c.glow(x, y, 460, "#cf9cff", 0.65, 0.26)
    c.scatter(spark, 20, (200, 650, 1240, 1200), (0.3, 0.7), "#e2b8ff")


def raid(c: Canvas) -> None:
    """Shadows carry off Marlow's animals."""
    c.box(0, 0, WIDTH, HEIGHT, c.fade(100, 1000, "#2c2560", "#8a4690", "#f07a68", "#ffc878"))
    c.scatter(twinkle, 30, (0, 100, WIDTH, 520), (0.15, 0.5), "#ffeedd")
    for x, y, scale in [(1060, 560, 0.9), (420, 430, 0.7), (760, 720, 0.5)]:
        c.put(cloud, x, y, scale, "#c8648c", "#f8a07c")
    forest(c, "#f89a78", "#6a4480", "#62806a")
    c.put(pine, 110, 1170, 1.5, "#33505c")
    c.put(pine, 1340, 1190, 1.7, "#33505c")
    c.put(cottage, 430, 1170, 1.35, "#a8483c")
    c.path("M330 1172h110Q600 1380 1460 1330V1700Q400 1760 330 1172Z", "#a8865f", opacity=0.7)
    c.put(fence, 150, 1280, 0.9)
    c.put(fence, 740, 1236, 0.8, angle=-14)
    for x, y, angle in [(580, 1290, 70), (660, 1330, -100), (350, 1290, 24)]:
        with c.at(x, y, angle=angle):
            c.path("M-14 0v-70l10 12l6-26l12 20V0Z", PALE_WOOD, INK, 5)
    for x, y, scale, animal in [(800, 1330, 0.8, cat), (1100, 1420, 0.95, goat), (910, 1740, 1, goose)]:
        c.glow(x - 60, y - 30, 220, "#c890f0", 0.6, 0.3)
        with c.at(x, y, scale, 5):
            c.put(shadow_raider, 0, 0)
            c.put(animal, 0, -282, flip=animal is goose)
    c.glow(560, 1640, 420, "#ffd66b", 0.4, 0.3)
    c.put(marlow, 410, 1680, 1.08, angle=4)


def meeting(c: Canvas) -> None:
    """The magpie finds a wordsmith."""
    valley(c, 1020, "#4fa8e4", "#9adcf0", "#fdf3c8")
    hilltop(c, 1540)
    c.put(oak, 90, 1580, 1.5, "#5ba844", "#96623c")
    c.put(signpost, 1120, 1700, 1)
    c.put(traveller, 570, 1690, 1.5)
    c.stroke("M1240 380Q1220 500 1140 570M1270 500Q1240 580 1190 620", WHITE, 9, 0.75)
    c.put(magpie, 960, 700, 1.15, flip=True, angle=-26)


def stump(c: Canvas) -> None:
    """A Gnarling blocks the path."""
    c.box(0, 0, WIDTH, HEIGHT, c.fade(200, 1050, "#5fb8e8", "#b5e6f0", "#fdf3c8"))
    c.put(mountain, 760, 1000, 0.9, "#9dc0dc", "#f6fbff")
    c.put(cloud, 900, 560, 0.7, WHITE, "#d5ecf6")
    forest(c, "#f3f5d4", "#8cc48c", "#7fbe4c")
    c.path("M740 1112C640 1240 480 1400 200 2400H1400C1200 1500 900 1280 820 1112Z", c.fade(1100, 2100, "#f2d99c",
                                                                                            "#d9b474", "#8a7450"))
    c.scatter(pebble, 12, (560, 1400, 1050, 1850), (0.6, 1.2), "#d9b474")
    rays(c, "#fffbd0", 200, 1500, [360, 520, 700], 260, 0.35)
    frame(c, "#8a5a38", "#5ba844")
    c.put(fern, 1190, 1420, 0.9, "#4c9448")
    c.put(rock, 1200, 1620, 0.8, "#a7adb2", INK, "#7dbb4a")
    c.put(mushroom, 1130, 1660, 0.5, "#e2503c")
    c.scatter(flower, 8, (200, 1200, 560, 1380), (0.6, 0.9), "#ffd84d")
    c.put(gnarling, 850, 1500, 1.75)
    c.stroke("M560 690l50-40M570 760h66M470 590l16-56", WHITE, 10)
    c.put(magpie, 420, 760, 0.85, True, angle=-20)
    c.glow(430, 1330, 400, "#ffe680", 0.95)
    c.path("M-20 1740L300 1530L400 1630L40 2000H-20Z", CLOAK, INK, 8)
    c.put(card, 430, 1320, 2.1, "#f08a30", angle=12)
    c.path("M316 1540Q300 1470 350 1450Q370 1400 410 1404Q436 1416 412 1466Q470 1470 468 1510Q456 1590 386 1606Z", SKIN,
           INK, 8)
    c.stroke("M420 1504l44 6M410 1542l40 10", INK, 6)
    c.rod("M296 1536L394 1630", GOLD, 30, edge=7)
    for x, y, scale in [(270, 1180, 1.5), (590, 1170, 1.1), (250, 1380, 0.9), (460, 1100, 0.8)]:
        c.put(twinkle, x, y, scale)


def pictures() -> Iterator[tuple[str, Canvas]]:
    """The panels in playing order."""
    for number, painter in enumerate((neighbours, march, raid, meeting, stump), 1):
        c = Canvas(WIDTH, HEIGHT, painter.__name__)
        painter(c)
        c.mist(1680, HEIGHT, "#171426", 0, 0.72, 0.88, 0.94)
        yield f"cutscenes/intro/{number}", c
