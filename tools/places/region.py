"""The region map, which is climbed from the camp at the bottom, and the markers of its points."""

import math
from collections.abc import Iterator

from canvas import INK, WHITE, Canvas, Point, curve, light, scallop, shade, star_path, sunlit
from nature import (bush, cloud, crystals, flower, mountain, mushroom, oak, patch, pebble, pond, reeds, rock, snag,
                    spark, tuft, wave)
from props import GOLD, PALE_WOOD, PARCHMENT, WOOD, arch, cottage, fence, flame, hearth, menhir, tent, tower

WIDTH, HEIGHT = 1440, 6400
RIVER_Y, DIVIDE_Y = 4760, 2440

# Where the markers go, in the order of the road.
ROAD: dict[str, Point] = {
    "hub 0": (620, 6040), "0": (960, 5820), "1": (520, 5590), "2": (930, 5360), "hub 1": (500, 5130), "3": (900, 4980),
    "4": (560, 4610), "5": (930, 4400), "hub 2": (520, 4150), "6": (900, 3940), "7": (510, 3700), "8": (920, 3460),
    "9": (520, 3220), "10": (920, 2980), "11": (560, 2700), "12": (900, 2190), "13": (510, 2000), "hub 3": (920, 1760),
    "14": (520, 1540), "15": (920, 1310), "16": (520, 1090), "17": (920, 880), "19": (480, 680), "18": (800, 480),
}
BRIDGES: dict[str, list[Point]] = {"3": [(730, RIVER_Y + 90), (720, RIVER_Y - 70)],
                                   "11": [(716, DIVIDE_Y + 130), (724, DIVIDE_Y - 120)]}


def cave_mouth(c: Canvas, stone: str, shine: str) -> None:
    """A crag with a cave in it."""
    c.put(rock, -170, -10, 1.3, shade(stone, 0.1))
    c.put(rock, 170, -10, 1.4, shade(stone, 0.1))
    c.solid("M-210 0L-170-190L-70-300L50-320L160-210L210 0Z", stone, "M50-320L160-210L210 0H110L90-200Z", width=9)
    c.path("M-90 0C-100-230 100-230 90 0Z", c.fade(-170, 0, "#17142c", "#2a2450", shine), INK, 9)


def laboratory(c: Canvas) -> None:
    """A domed workshop with a telescope."""
    c.shadow(0, 0, 220)
    c.rod("M40-270L170-380", GOLD, 40, edge=8)
    c.solid("M-150-160a150 150 0 0 1 300 0Z", "#58b8b0", "M0-310a150 150 0 0 1 150 150H70Q70-270 0-310Z", width=9)
    c.solid("M-165-160H165V0H-165Z", PARCHMENT, "M100-160H165V0H100Z", width=9)
    c.path("M-36 0V-70a36 36 0 0 1 72 0V0Z", WOOD, INK, 8)
    for x in (-104, 104):
        c.dot(x, -90, 26, "#ffd66b", INK, 8)


def palisade(c: Canvas, flag: str) -> None:
    """Stakes under a war banner."""
    c.rod("M0-100V-340", WOOD, 10)
    c.path("M6-336H150L116-290L150-244H6Z", flag, INK, 8)
    for x in range(-175, 176, 50):
        c.path(f"M{x - 25} {-abs(x) // 8}v-120l25-44l25 44v120Z", PALE_WOOD if x % 100 == 25 else WOOD, INK, 8)


def thistle(c: Canvas) -> None:
    """A giant thistle."""
    c.put(tuft, 0, 0, 1.8, "#5f9c6a", INK)
    c.rod("M0-20V-150", "#5f9c6a", 10)
    c.path("M-26-180L-56-250L-22-228L0-272L22-228L56-250L26-180Z", "#c874e0", INK)
    c.oval(0, -166, 36, 32, "#7fb86a", INK)


def bramble(c: Canvas) -> None:
    """Coils of thorn."""
    for x, y, angle in [(-130, -110, -60), (-60, -170, -10), (40, -190, -20), (130, -150, 40), (170, -60, 80)]:
        with c.at(x, y, angle=angle):
            c.path("M-16 10L0-44L16 10Z", "#e8d8a0", INK)
    c.rod("M-150 0C-170-200 40-220 20-70C0 10-90-30-40-130C20-240 200-180 160 0", "#b0a04c", 26, edge=8)


def small_oak(c: Canvas, colour: str, bark: str) -> None:
    """A tree of few shapes, for the map has hundreds."""
    c.shadow(0, 0, 46)
    c.path("M-18 0Q-8-16-10-60H10Q8-16 18 0Z", bark, INK, 4)
    c.path(scallop(c.rng, 0, -90, 60, 50, 10), shade(colour), INK, 4)
    c.path(scallop(c.rng, -4, -99, 47, 35, 9), colour)
    c.path(scallop(c.rng, -15, -113, 22, 13, 6), sunlit(colour))


def small_pine(c: Canvas, colour: str) -> None:
    """A fir of few shapes."""
    c.shadow(0, 0, 40)
    c.box(-8, -26, 16, 26, "#7a5236", INK, 3, 4)
    c.solid("M0-160L32-104H20L44-62H30L56-22Q0-8-56-22L-30-62H-44L-20-104H-32Z", colour,
            "M0-160L32-104H20L44-62H30L56-22L12-15Z", width=4)


def bridge(c: Canvas, half: int, colour: str) -> None:
    """A footbridge seen from above."""
    for y in range(-half, half, 26):
        c.box(-52, y, 104, 26, colour if y % 52 < 26 else light(colour, 0.2), INK, 4, 4)
    c.rod(f"M-56{-half - 8}V{half + 8}M56{-half - 8}V{half + 8}", shade(colour, 0.2), 9, edge=4)


def road_points() -> list[Point]:
    """The points that the road passes through."""
    return [point for name, place in ROAD.items() for point in [place, *BRIDGES.get(name, [])]]


def road_distance(x: float, y: float) -> float:
    """Roughly how far a spot is from the middle of the road."""
    road = road_points()
    return min(math.dist((x, y), (ax + (bx - ax) * t / 16, ay + (by - ay) * t / 16))
               for (ax, ay), (bx, by) in zip(road, road[1:]) for t in range(17))


def landmark_place(name: str) -> Point:
    """Where a point's landmark stands: on the outer side of the road's bend."""
    x, y = ROAD[name]
    return x + (200 if x > WIDTH / 2 else -200), y + 10


def is_wild(x: float, y: float) -> bool:
    """Whether a tree may stand here without hiding the road, the water or a landmark."""
    if -70 < y - RIVER_Y < 170 or -130 < y - DIVIDE_Y < 240 or y < 470:
        return False
    return (road_distance(x, y - 60) > 108
            and all(math.dist((x, y - 60), place) > 175 for place in ROAD.values())
            and all(math.dist((x, y - 60), landmark_place(name)) > 160 for name in ROAD))


def crossing(c: Canvas, y: int, half: int, fill: str, line: str, width: int) -> None:
    """A river or a chasm across the map."""
    middle = [(x, y + (height - y) * min(1, abs(x - 720) / 300)) for x, height in wave(c, y, 44)]
    near, far = [(x, h + half + c.rng.uniform(-9, 9)) for x, h in middle], [(x, h - half + c.rng.uniform(-9, 9)) for x,
                                                                            h in middle]
    c.path(curve(far) + "L" + curve(near[::-1])[1:] + "Z", fill, line, width)
    for x, h in middle:
        c.stroke(f"M{x:.0f} {h + c.rng.uniform(-22, 22):.0f}h44" if y == RIVER_Y else f"M{x:.0f} {h - half + 14:.0f}l8 40l-6 {c.rng.randint(20, 60)}",
                 WHITE if y == RIVER_Y else INK, 5, 0.5)


def woodland(c: Canvas) -> None:
    """The trees of the three lands."""
    lands = [(4150, "#946440", "#3f8f5c", ["#5ba844", "#7dbb4a", "#5ba844", "#6cb348", "#7dbb4a", "#e9a43c"]),
             (DIVIDE_Y, "#5d4a3a", "#2c6e54", ["#35804a", "#5c8f3a"]),
             (0, "#9486c4", "#6a5cc0", ["#e084cc", "#58c6d0", "#b28cf0"])]
    for row, top in enumerate(range(470, HEIGHT + 120, 84)):
        for left in range(-20 + row % 2 * 58, WIDTH + 60, 116):
            x, y = left + c.rng.uniform(-24, 24), top + c.rng.uniform(-16, 16)
            if is_wild(x, y) and c.rng.random() < 0.5 + abs(x - 720) / 1300:
                bark, needles, crowns = next(land[1:] for land in lands if y > land[0])
                if c.rng.random() < 0.25:
                    c.put(small_pine, x, y, 1, needles)
                else:
                    c.put(small_oak, x, y, 1, c.rng.choice(crowns), bark, variant=c.rng.randrange(2))


def landmarks(c: Canvas) -> None:
    """What each point is known by. An offset and a scale are followed by the painter's own arguments."""
    sights = {
        "hub 0": [(tent, -60, -10, 0.4, "#e8734a"), (hearth, 60, 56, 0.24), (flame, 60, 54, 0.22)],
        "0": [(cottage, 0, -20, 0.42, "#d4553c"), (fence, 10, 44, 0.5)],
        "1": [(oak, 0, 0, 0.42, "#f08ca8", "#8a4a3c"), (bush, -20, 60, 0.42, "#4f9f4a", INK, "#e8384f")],
        "2": [(cave_mouth, 50, 20, 0.48, "#a2a4b4", "#58c6d0")],
        "hub 1": [(laboratory, -10, 20, 0.56)],
        "3": [(menhir, x, y, scale, "#a7adb2", "#ffe680") for x, y, scale in [(-40, -20, 0.42), (90, -10, 0.4),
                                                                              (24, 30, 0.56)]],
        "4": [(cottage, -10, 10, 0.45, "#4a86c8"), (reeds, 70, 90, 0.4, "#86b04a")],
        "5": [(snag, x, y, scale, "#8a7868") for x, y, scale in [(-30, -30, 0.3), (100, -10, 0.3), (30, 40, 0.42)]],
        "hub 2": [(tower, -10, 10, 0.52, "#cfc8bc", "#4a78c0"), (palisade, -10, 60, 0.3, "#4a78c0")],
        "6": [(palisade, 20, 30, 0.55, "#8a50c8")],
        "7": [(thistle, x, y, scale) for x, y, scale in [(-70, -10, 0.5), (50, -10, 0.45), (-10, 40, 0.7)]],
        "8": [(mushroom, 20, 20, 1.05, "#a8509c", INK, "#ffd8a0", 110), (mushroom, 100, 54, 0.55, "#e8a23c")],
        "9": [(bramble, -10, 30, 0.62)],
        "10": [(pond, 40, 0, 0.42, "#b8484c", "#6b5a3c"), (reeds, 130, 30, 0.5, "#86b04a")],
        "11": [(menhir, -50, 20, 0.5, "#8d9488", "#ff9a5c"), (snag, 40, 10, 0.3, "#5d4a3a")],
        "12": [(tent, 10, 20, 0.34, "#4a78c0")],
        "13": [(bramble, -10, 30, 0.45), (crystals, 40, 50, 0.4, "#ff8fc7")],
        "hub 3": [(cave_mouth, 50, 20, 0.48, "#8f88c8", "#ffd66b"), (crystals, 110, 40, 0.4, "#66e2f2")],
        "14": [(cottage, -60, -20, 0.34, "#7a58b8"), (cottage, 20, 40, 0.38, "#58a8c0")],
        "15": [(arch, 10, 30, 0.46, "#c4b8ec", INK, "#9ffff0")],
        "16": [(pond, -20, 40, 0.34, "#58d6e0", "#8f88c8"), (oak, -20, 10, 0.42, "#ffd86a", "#e8e0f8")],
        "17": [(snag, 0, 30, 0.42, "#d8d4f0"), (menhir, 100, 40, 0.3, "#9a92c8", "#8ffff0")],
        "19": [(palisade, -10, 30, 0.5, "#c8486c")],
        "18": [(cave_mouth, -200, -70, 0.8, "#7a70b8", "#ff9ae0"), (crystals, 0, -40, 0.55, "#c48bff"),
               (crystals, -400, -50, 0.45, "#66e2f2")],
    }
    for name in reversed(ROAD):
        x, y = landmark_place(name)
        for painter, dx, dy, scale, *args in sights[name]:
            c.put(painter, x + dx, y + dy, scale, *args)


def region() -> Canvas:
    """Woods, Undergrowth and Dreamlight, with one road through them."""
    c = Canvas(WIDTH, HEIGHT, "region")
    c.box(0, 0, WIDTH, 420, c.fade(0, 360, "#2c2468", "#d884c8"))
    c.scatter(spark, 30, (0, 10, WIDTH, 220), (0.2, 0.5), "#fff2d8")
    c.box(0, 380, WIDTH, DIVIDE_Y - 380, c.fade(380, DIVIDE_Y, "#6a5cb0", "#6484c4", "#5aa0b8"))
    for x, scale in [(260, 0.72), (1180, 0.76), (20, 0.55), (1420, 0.55), (540, 0.6), (820, 0.82)]:
        c.put(mountain, x, 400, scale, "#6a5cb0", "#f5dcf4")
    c.box(0, DIVIDE_Y, WIDTH, HEIGHT - DIVIDE_Y, c.fade(DIVIDE_Y, HEIGHT, "#6a8a4c", "#57904c", "#94b85a", "#9ccf5c",
                                                        "#a5d562"))
    for top, bottom, colour in [(480, 2300, "#5664a8"), (2600, 4200, "#437a44"), (4300, HEIGHT, "#7ab84c")]:
        c.scatter(patch, 26, (0, top, WIDTH, bottom), (0.5, 0.9), colour)
        c.scatter(tuft, 30, (200, top, 1240, bottom), (0.3, 0.45), shade(colour, 0.1))
    for petal in (WHITE, "#ffd84d"):
        c.scatter(flower, 26, (200, 4900, 1240, HEIGHT), (0.3, 0.42), petal)
    road = curve(road_points())
    c.stroke(road, INK, 66, 0.3)
    c.stroke(road, c.fade(0, HEIGHT, "#e4d4f4", "#dcd0e8", "#d4b880", "#f0d696", "#f5dda0"), 54)
    c.scatter(pebble, 500, (480, 480, 960, 6040), (0.3, 0.5), "#c9b088", where=lambda x, y: road_distance(x, y) < 16)
    crossing(c, RIVER_Y, 52, "#58b8e4", "#e9dca4", 14)
    crossing(c, DIVIDE_Y, 100, c.fade(DIVIDE_Y - 130, DIVIDE_Y + 110, "#8a6c78", "#3c2c54", "#17142c"), INK, 8)
    c.put(bridge, 724, RIVER_Y, 1, 78, PALE_WOOD)
    c.put(bridge, 720, DIVIDE_Y, 1, 130, "#86a848")
    for x, y in ROAD.values():
        c.oval(x, y + 8, 92, 62, INK, opacity=0.3)
        earth = "#e4d8f2" if y < DIVIDE_Y else "#efd79c"
        c.oval(x, y, 88, 58, earth)
        c.oval(x, y, 60, 36, light(earth), shade(earth, 0.14), 5)
    woodland(c)
    landmarks(c)
    c.scatter(spark, 40, (100, 480, 1340, 2300), (0.3, 0.7), "#c9fff4")
    for x, y in [(60, 2470), (1380, 2400), (30, 1250), (1420, 3750), (20, 4500), (1430, 700)]:
        c.put(cloud, x, y, 0.7, "#f8f4ff", "#d8d4f0")
    return c


def sword(c: Canvas) -> None:
    """A short sword around the origin."""
    c.path("M-9 18V-40L0-54L9-40V18Z", "#eef3fa", INK, 4)
    c.rod("M0 24V44M-16 20H16", GOLD, 6, edge=4)


def emblem(c: Canvas, kind: str) -> None:
    """What a marker shows."""
    if kind == "battle":
        for angle in (-42, 42):
            c.put(sword, 0, 2, 1, angle=angle)
    elif kind == "quest":
        c.path("M-15-42H15L8 14H-8Z", WHITE, INK, 5)
        c.dot(0, 34, 11, WHITE, INK, 5)
    elif kind == "boss":
        c.path("M-24-20Q-50-24-44-50Q-34-36-14-34H14Q34-36 44-50Q50-24 24-20Z", GOLD, INK, 4)
        c.path("M-20 22C-56-6-30-38 0-38S56-6 20 22V40H-20Z", PARCHMENT, INK, 5)
        c.path("M-26-8L-6 0Q-20 20-26-8ZM26-8L6 0Q20 20 26-8ZM-7 40V28M7 40V28", INK, INK, 4)
    elif kind == "complete":
        c.rod("M-28 2L-8 24L30-22", WHITE, 14, edge=5)
    elif kind == "hub":
        c.path("M-28-4V36H28V-4L0-30Z", PARCHMENT, INK, 5)
        c.path("M-9 36V12H9V36Z", WOOD, INK, 4)
        c.rod("M-38 0L0-36L38 0", "#e8603c", 10, edge=5)
    elif kind == "frontier":
        c.path(star_path(0, 3, 46, 22), GOLD, INK, 5)
    else:
        c.put(flame, 0, 42, 0.37)


def pictures() -> Iterator[tuple[str, Canvas]]:
    """The map and its markers."""
    yield "map/region", region()
    for kind, colour in [("battle", "#d4553c"), ("quest", "#f5a623"), ("boss", "#6a3f9c"), ("complete", "#6f9f6a"),
                         ("hub", "#3f94d4"), ("frontier", "#2a8f88"), ("invasion", "#7a2c44")]:
        c = Canvas(180, 200)
        c.shadow(90, 186, 44)
        c.solid("M90 188L56 146A74 74 0 1 1 124 146Z", PARCHMENT, "M90 188L56 146L30 120Q90 170 150 120L124 146Z",
                width=7)
        c.dot(90, 81, 60, colour, INK, 4)
        c.put(emblem, 90, 81, 1, kind)
        yield f"map/points/{kind}", c
