"""The four battle places. Every layer tiles sideways; the figures stand at y = 1200."""

from collections.abc import Iterator

from canvas import INK, WHITE, Canvas, light, mix, shade
from nature import (band, bird, bush, cloud, crystals, fern, flower, leaves, log, mountain, mushroom, oak, patch,
                    pebble, pine, plant, pond, rays, reeds, ridge, rock, snag, spark, spire, trunk, tuft, twinkle, vine)
from props import arch, lantern, menhir, mine_frame, signpost

WIDTH, HEIGHT = 2160, 2400


def across(top: float, bottom: float) -> tuple[float, float, float, float]:
    """The whole width between two heights."""
    return 0, top, WIDTH, bottom


def sky(c: Canvas, *colours: str) -> None:
    """The sky's colours from the top down to the horizon."""
    c.box(0, 0, WIDTH, HEIGHT, c.fade(150, 1020, *colours))


def canopy(c: Canvas, colour: str, line: str = INK) -> None:
    """A roof of leaves that opens over the middle."""
    c.box(0, 0, WIDTH, 130, shade(colour, 0.4))
    c.scatter(leaves, 11, across(60, 150), (1.4, 1.7), shade(colour, 0.22), line)
    for i, (x, y, scale) in enumerate([(60, 330, 1.4), (290, 300, 1.5), (760, 250, 1.2), (540, 390, 1.35),
                                       (1400, 250, 1.15), (1880, 310, 1.5), (1640, 380, 1.35), (390, 470, 0.9),
                                       (1790, 480, 0.9)]):
        c.put(leaves, x, y, scale, colour, line, variant=i % 3)


def floor(c: Canvas, turf: str, trail: str, line: str = INK) -> None:
    """The ground, with the trail that the figures stand on."""
    ridge(c, 1050, 12, c.fade(1040, 2300, light(turf, 0.2), turf, shade(turf, 0.25), shade(turf, 0.5)),
          shade(turf, 0.5))
    c.scatter(patch, 26, across(1380, 2380), (0.8, 1.7), shade(turf, 0.35))
    c.scatter(patch, 10, across(1360, 1700), (0.6, 1.2), light(turf, 0.2))
    band(c, 1122, 1316, 14, shade(trail, 0.22), shade(turf, 0.25))
    band(c, 1140, 1296, 12, trail)
    c.scatter(patch, 9, across(1180, 1260), (0.6, 1.1), light(trail, 0.35))
    c.scatter(pebble, 24, across(1150, 1295), (0.4, 0.9), trail)
    c.scatter(rock, 5, across(1085, 1110), (0.25, 0.42), mix(trail, "#8d97a8", 0.7), line)


def grass(c: Canvas, turf: str, *petals: str) -> None:
    """Tufts and flowers on both sides of the trail."""
    c.scatter(tuft, 40, across(1052, 1066), (0.4, 0.75), light(turf, 0.2))
    c.scatter(tuft, 30, across(1112, 1136), (0.4, 0.7), shade(turf, 0.12))
    c.scatter(tuft, 34, across(1316, 1345), (0.5, 0.95), turf)
    c.scatter(tuft, 60, across(1380, 2380), (0.6, 1.2), shade(turf, 0.42))
    for petal in petals:
        c.scatter(flower, 9, across(1080, 1118), (0.4, 0.6), petal, shade(turf, 0.35))
        c.scatter(flower, 14, across(1360, 2000), (0.6, 1), petal, shade(turf, 0.5))


def woods_sky(c: Canvas) -> None:
    """A bright morning."""
    sky(c, "#4fb0e6", "#9adcf0", "#fdf3c8")
    c.glow(860, 520, 460, "#fffbdc", 0.9)
    c.dot(860, 520, 66, "#fffbe2")
    for x, y, scale in [(1290, 520, 0.85), (700, 700, 0.62), (160, 600, 1), (1900, 680, 0.9), (1060, 370, 0.45)]:
        c.put(cloud, x, y, scale, WHITE, "#d5ecf6", flip=x > 1000)
    c.scatter(bird, 4, (1000, 540, 1220, 640), (0.5, 0.8), "#4b7896")


def woods_far(c: Canvas) -> None:
    """Peaks and wooded hills."""
    for x, scale in [(200, 0.9), (1560, 0.8), (900, 0.66), (1220, 0.98), (1960, 0.7), (560, 0.6)]:
        c.put(mountain, x, 980, scale, "#9dc0dc", "#f6fbff")
    c.mist(740, 990, "#f3f5d4", 0, 0.8)
    ridge(c, 915, 36, "#a5d3a4", bottom=1200)
    c.scatter(pine, 44, across(925, 965), (0.16, 0.28), "#83bfa0", None)
    ridge(c, 975, 20, "#92cb7c", bottom=1200)
    c.scatter(oak, 15, across(1005, 1030), (0.24, 0.38), "#74b872", "#7d8a5c", None)


def woods_near(c: Canvas) -> None:
    """Old oaks around a clearing."""
    for x, scale, colour in [(120, 0.9, "#5fa84c"), (760, 0.62, "#7dbb4a"), (1420, 0.68, "#e9a43c"),
                             (1960, 0.95, "#7dbb4a")]:
        c.put(oak, x, 1056, scale, colour, "#946440", "#3f5230", variant=x % 3)
    c.put(pine, 340, 1056, 1.05, "#3f8f5c")
    rays(c, "#fffbd0", 200, 1100, [640, 800, 980], strength=0.3)
    c.put(trunk, 545, 1066, 1, "#96623c", INK, "#7dbb4a", flip=True)
    c.put(trunk, 1640, 1066, 1.05, "#8a5a38", INK, "#7dbb4a")
    for x, y, scale in [(720, 280, 0.8), (1470, 300, 0.9), (1380, 230, 0.6)]:
        c.put(vine, x, y, scale, "#78b846")
    canopy(c, "#5ba844")
    c.scatter(bush, 8, across(1056, 1070), (0.45, 0.72), "#4f9f4a", INK, "#ffd9e4")


def woods_ground(c: Canvas) -> None:
    """A sandy trail through a meadow."""
    floor(c, "#7fbe4c", "#e6c483")
    grass(c, "#7fbe4c", WHITE, "#ffd84d", "#ff9db8")
    c.put(signpost, 300, 1116, 0.7)
    for x, y, scale in [(620, 1112, 0.42), (668, 1120, 0.28), (1540, 1420, 0.6), (1480, 1436, 0.38)]:
        c.put(mushroom, x, y, scale, "#e2503c")
    c.put(log, 1900, 1500, 1)
    c.put(rock, 590, 1480, 0.85, "#a7adb2", INK, "#7dbb4a")
    c.scatter(fern, 7, across(1950, 2150), (1, 1.4), "#4c9448")
    c.scatter(bush, 8, across(2260, 2440), (1.5, 1.9), "#33733f")


def cave_sky(c: Canvas) -> None:
    """The dark of the cavern, lit from deep within."""
    sky(c, "#151735", "#24346a", "#3f9db4")
    c.glow(1080, 860, 700, "#8df0e6", 0.65, 0.75)
    c.scatter(spark, 50, across(200, 700), (0.25, 0.6), "#7fe9ff")


def cave_far(c: Canvas) -> None:
    """Pillars, a waterfall and an underground lake."""
    for colour, count, scales, top in [("#35699a", 17, (0.5, 0.95), 330), ("#2b4a80", 11, (0.7, 1.2), 200)]:
        for i in range(count):
            x = (i + c.rng.random() * 0.7) * WIDTH / count
            c.put(spire, x, top - 4, c.rng.uniform(*scales), colour, None, angle=180)
            if abs(x - 1080) > 170:
                c.put(spire, x + 30, 965, c.rng.uniform(*scales), colour, None)
        c.box(0, 0, WIDTH, top, colour)
    c.path("M1040 300h70q6 400 34 660h-136q28-260 32-660Z", c.fade(300, 960, *["#c5fbff"] * 3,
                                                                   opacities=(0, 0.55, 0.95)))
    c.stroke("M1056 560l-6 150M1088 640l6 200M1040 790l-8 130M1072 780v120M1112 830l8 100", WHITE, 6, 0.7)
    c.box(0, 955, WIDTH, 250, c.fade(955, 1070, "#6fdde0", "#2a6f9e"))
    c.put(cloud, 1076, 966, 0.48, "#e8ffff", "#aef0f2")
    c.stroke("M860 992h130M1050 1012h170M1200 984h110M700 1018h90M1400 1010h120M200 1000h140M1850 1000h120", "#d5ffff",
             5, 0.6)
    c.scatter(crystals, 8, across(958, 970), (0.22, 0.42), "#8fe6f5", None)


def cave_near(c: Canvas) -> None:
    """Dripstone, crystals and an old mine."""
    stone, line = "#57548c", "#1d1833"
    for x, scale in [(500, 2), (1680, 2.1), (60, 1.5)]:
        c.put(spire, x, 1070, scale, stone, line)
        c.put(spire, x, 100, scale, stone, line, angle=180)
    for i in range(17):
        c.put(spire, i * WIDTH / 17, 170, c.rng.uniform(0.55, 1.1), shade(stone, 0.15), line, angle=180)
    c.box(0, 0, WIDTH, 130, shade(stone, 0.5))
    for i in range(9):
        c.put(rock, i * 240, 90 + c.rng.uniform(0, 30), 1.6, shade(stone, 0.35), line, angle=180)
    c.put(mine_frame, 1930, 1064, 1)
    c.put(crystals, 545, 400, 0.7, "#c48bff", line, angle=75)
    c.put(crystals, 1630, 470, 0.7, "#66e2f2", line, angle=-70)
    c.scatter(rock, 9, across(1056, 1068), (0.4, 0.85), stone, line)
    for x, scale, colour in [(630, 1.25, "#66e2f2"), (1540, 1.35, "#c48bff"), (270, 1, "#ff8fc7"),
                             (1330, 0.5, "#66e2f2")]:
        c.put(crystals, x, 1066, scale, colour, line)
    c.stroke("M820 240V520", line, 5)
    c.put(lantern, 820, 520, 0.9)


def cave_ground(c: Canvas) -> None:
    """Worn stone."""
    line = "#1d1833"
    floor(c, "#565a92", "#9a98c0", line)
    c.glow(1080, 1200, 620, "#9ff3f0", 0.3, 0.25)
    c.scatter(pebble, 40, across(1350, 2350), (0.7, 1.6), "#4c4e84")
    c.scatter(mushroom, 9, across(1085, 1120), (0.2, 0.36), "#4fd6c8", line, "#9ffff0")
    c.scatter(rock, 7, across(1420, 1500), (0.4, 0.8), "#625f98", line)
    for x, y, scale, colour in [(580, 1520, 0.7, "#ff8fc7"), (1590, 1500, 0.62, "#66e2f2"),
                                (760, 2080, 1.1, "#c48bff")]:
        c.put(crystals, x, y, scale, colour, line)
    c.scatter(spire, 10, across(2400, 2440), (0.8, 1.4), "#322f5c", line)


def undergrowth_sky(c: Canvas) -> None:
    """Green gloom with a sulphur glow."""
    sky(c, "#16352f", "#3f7556", "#d3dc84")
    c.glow(1120, 760, 560, "#f6f2a0", 0.7)


def undergrowth_far(c: Canvas) -> None:
    """Drowned trees in the fog."""
    c.scatter(trunk, 12, across(990, 1000), (0.67, 0.72), "#6f9f6b", None)
    c.mist(500, 1010, "#cbd888", 0, 0.75)
    c.scatter(snag, 7, across(1000, 1015), (0.6, 0.95), "#578a60", None)
    c.scatter(mushroom, 7, across(1000, 1020), (0.6, 1.1), "#4f8460", None, None, 170)
    c.scatter(leaves, 13, across(200, 380), (1.2, 1.7), "#2f6249", None)
    c.box(0, 985, WIDTH, 220, c.fade(985, 1070, "#aecb7e", "#4f8a68"))
    c.scatter(bush, 12, across(990, 1000), (0.3, 0.55), "#5c9264", None)
    c.mist(880, 1060, "#e6eeb0", 0, 0.45, 0)


def undergrowth_near(c: Canvas) -> None:
    """Giant toadstools and creepers."""
    line = "#22261c"
    rays(c, "#f6f7a8", 150, 1100, [1130, 1330], -260, 0.25)
    c.put(trunk, 500, 1070, 1.25, "#5d4a3a", line, "#7ba23c", flip=True)
    c.put(trunk, 1700, 1070, 1.2, "#544436", line, "#7ba23c")
    c.put(snag, 130, 1060, 1.2, "#4d4034", line)
    for x, scale, cap, tall in [(1520, 2, "#d9603a", 200), (1390, 1.05, "#e8a23c", 150), (690, 1.45, "#a8509c", 190),
                                (1980, 1.6, "#a8509c", 160)]:
        c.put(mushroom, x, 1066, scale, cap, line, None, tall, flip=x < 1000)
    c.scatter(vine, 15, across(130, 300), (0.6, 1.15), "#6c9f3e")
    c.scatter(vine, 5, across(130, 200), (0.9, 1.1), "#6c9f3e", "#ffd95a")
    canopy(c, "#35703f", line)
    c.scatter(fern, 8, across(1060, 1072), (0.55, 0.85), "#5ea548")
    c.scatter(plant, 6, across(1060, 1072), (0.45, 0.7), "#3f8f5a", line)
    c.scatter(spark, 26, across(520, 1000), (0.4, 0.9), "#f3ff7a")


def undergrowth_ground(c: Canvas) -> None:
    """Moss, mud and standing water."""
    floor(c, "#558a3e", "#a98a58")
    grass(c, "#558a3e", "#d59bea")
    c.scatter(mushroom, 8, across(1095, 1125), (0.2, 0.36), "#e8a23c")
    for x, y in [(840, 1530), (1800, 1640)]:
        c.put(pond, x, y, 1.05, "#4f9c82", "#6b5a3c")
        c.put(reeds, x - 270, y + 10, 0.9, "#86b04a")
    c.put(log, 1480, 1450, 0.8, "#6e543c")
    c.put(mushroom, 1450, 1392, 0.34, "#d9603a")
    c.scatter(fern, 7, across(1950, 2150), (1, 1.5), "#44833f")
    c.scatter(plant, 9, across(2280, 2430), (1.3, 1.8), "#28603f", "#16241c")


def dreamlight_sky(c: Canvas) -> None:
    """A violet night under a great moon."""
    sky(c, "#1d1a55", "#5b3c9e", "#c46fc0", "#ffc2b4")
    band(c, 380, 520, 90, c.fade(300, 600, *["#7dffe0"] * 3, opacities=(0, 0.3, 0)))
    c.scatter(twinkle, 110, across(60, 800), (0.15, 0.55), "#fff2d8")
    c.glow(1160, 570, 430, "#ffe6f4", 0.75)
    c.dot(1160, 570, 150, "#fff4e0")
    for x, y, r in [(1110, 520, 30), (1215, 610, 38), (1120, 640, 17), (1205, 495, 14)]:
        c.dot(x, y, r, "#f3dcd8")
    for x, y, scale in [(1330, 720, 0.7), (820, 660, 0.55), (150, 720, 0.9)]:
        c.put(cloud, x, y, scale, "#e3a0dc", "#c27fcb")


def dreamlight_far(c: Canvas) -> None:
    """Lilac hills and a ruined gate."""
    for x, scale in [(300, 0.7), (820, 0.58), (1500, 0.66), (1950, 0.55)]:
        c.put(mountain, x, 980, scale, "#a874c6", "#f5cde8")
    c.mist(780, 990, "#ffc6cc", 0, 0.7)
    ridge(c, 935, 30, "#9670c8", bottom=1200)
    c.scatter(pine, 36, across(945, 975), (0.16, 0.3), "#8062bd", None)
    ridge(c, 990, 14, "#6f62b8", bottom=1200)
    c.scatter(oak, 10, across(1010, 1030), (0.25, 0.38), "#8f74d2", "#5a4c9c", None)
    c.put(arch, 1060, 1030, 0.55, "#a79ad8", "#5a4a9a", "#9ffff0")


def dreamlight_near(c: Canvas) -> None:
    """Silver trees hung with lights."""
    line = "#2a1c48"
    for x, scale, colour in [(140, 0.95, "#58c6d0"), (740, 0.6, "#58c6d0"), (1450, 0.6, "#f29ad0"),
                             (1960, 0.9, "#b28cf0")]:
        c.put(oak, x, 1056, scale, colour, "#8f80be", line)
    c.put(trunk, 530, 1066, 1, "#9486c4", line, "#58c6d0", flip=True)
    c.put(trunk, 1650, 1066, 1.05, "#8778ba", line, "#58c6d0")
    for x, y, scale in [(690, 300, 0.9), (800, 220, 0.7), (1490, 300, 0.95), (1390, 200, 0.65), (330, 380, 0.9),
                        (1850, 380, 0.9)]:
        c.put(vine, x, y, scale, "#e9a2e4", "#8ffff0")
    canopy(c, "#d976c4", line)
    c.scatter(bush, 7, across(1056, 1070), (0.4, 0.66), "#4a86be", line, "#c9fff4")
    for x, scale in [(850, 0.5), (1290, 0.56), (330, 0.8)]:
        c.put(menhir, x, 1064, scale, "#9a92c8", "#8ffff0")
    c.scatter(spark, 34, across(480, 1020), (0.35, 0.85), "#b6fff2")


def dreamlight_ground(c: Canvas) -> None:
    """Blue grass and shining flowers."""
    line = "#2a1c48"
    floor(c, "#4688b0", "#cdb6e4", line)
    grass(c, "#4688b0", "#ffb8ec", "#c9fff4")
    c.scatter(mushroom, 7, across(1090, 1122), (0.22, 0.4), "#ff8fd0", line, "#ffd0f4")
    c.scatter(mushroom, 6, across(1420, 1800), (0.4, 0.7), "#58d6e0", line, "#b6fff2")
    c.scatter(fern, 7, across(1950, 2150), (1, 1.4), "#5a78c8")
    c.scatter(bush, 8, across(2260, 2440), (1.5, 1.9), "#3d3f8c", line)
    c.scatter(spark, 22, across(1350, 2200), (0.4, 1), "#ffc8f4")


AREAS = {
    "woods": (woods_sky, woods_far, woods_near, woods_ground),
    "cave": (cave_sky, cave_far, cave_near, cave_ground),
    "undergrowth": (undergrowth_sky, undergrowth_far, undergrowth_near, undergrowth_ground),
    "dreamlight": (dreamlight_sky, dreamlight_far, dreamlight_near, dreamlight_ground),
}


def pictures() -> Iterator[tuple[str, Canvas]]:
    """Each area's layers, and the scene that they make together."""
    for area, painters in AREAS.items():
        scene = Canvas(WIDTH, HEIGHT, wraps=True)
        for name, painter in zip(("sky", "far", "near", "ground"), painters):
            layer = Canvas(WIDTH, HEIGHT, wraps=True)
            for canvas in (layer, scene):
                canvas.rng.seed(painter.__name__)
                painter(canvas)
            yield f"places/{area}/{name}", layer
        yield f"places/{area}/scene", scene
