"""The camp: its layers, and the props that are tapped or won."""

from collections.abc import Iterator

from canvas import INK, WHITE, Canvas, Painter, curve, ring, shade
from folk import card
from nature import (bird, bush, cloud, crystals, fern, flower, leaf, leaves, log, mountain, mushroom, oak, patch,
                    pebble, pine, plant, pond, rays, reeds, ridge, rock, trunk, tuft, twinkle)
from props import (GOLD, PALE_WOOD, PARCHMENT, WOOD, barrel, cottage, crate, fence, flame, hearth, lantern, signpost,
                   smoke, tent)

WIDTH, HEIGHT = 2880, 2400
BUNTING = ("#e8603c", GOLD, "#4a9fe0", PARCHMENT, "#d876b8")


def bunting(c: Canvas, length: int, sag: int) -> None:
    """A string of flags that runs right from the origin."""
    c.stroke(f"M0 0Q{length // 2} {2 * sag} {length} 0", INK, 5)
    for i, x in enumerate(range(44, length - 20, 66)):
        t = x / length
        with c.at(x, 4 * sag * t * (1 - t), angle=(1 - 2 * t) * 200 * sag / length):
            c.path("M-24 0H24L0 58Z", BUNTING[i % len(BUNTING)], INK, 4)


def table(c: Canvas) -> None:
    """A trestle table whose top is 150 high."""
    c.shadow(0, 0, 220)
    c.rod("M-130-130L-150-8M130-130L150-8M-138-56H138", WOOD, 24)
    c.path("M-160-190H160L196-136H-196Z", "#e0b070", INK)
    c.box(-196, -136, 392, 30, "#b07844", INK, 6)


def crafting_bench(c: Canvas) -> None:
    """A workbench with an anvil, under a rack of tools."""
    c.rod("M-150-180V-400M150-180V-400", WOOD, 20)
    c.box(-180, -390, 360, 60, PALE_WOOD, INK, 8)
    c.rod("M-90-360V-260M-10-360V-250", "#b07844", 10, edge=5)
    c.box(-124, -378, 68, 34, "#aab2c0", INK, 6, 5)
    c.path("M-4-376q34 4 52-12q12 34-4 62q-16-18-48-18Z", "#dfe5ee", INK, 5)
    c.path("M84-350h44l-8 116l-10-10l-6-14l-6-14l-4-16l-6-16Z", "#dfe5ee", INK, 5)
    c.box(80, -380, 52, 34, "#d4553c", INK, 10, 5)
    table(c)
    c.solid("M-170-246H10V-212Q-24-206-28-186L-6-160H-116L-94-186Q-96-206-120-210Q-156-220-170-246Z", "#8b94a6",
            "M-94-186H-28L-6-160H-116Z")
    c.stroke("M-130-236H-6", "#dfe5ee", 6)
    c.put(crystals, 100, -158, 0.3, "#66e2f2", INK, False)
    c.put(log, 0, -4, 0.5)


def card_table(c: Canvas) -> None:
    """A stall with cards and booster packs."""
    c.rod("M-170-150V-400M170-150V-400", WOOD, 16)
    for i in range(6):
        left, top = -216 + i * 72, -168 + i * 56
        c.path(f"M{top}-470h56L{left + 72}-380a36 30 0 0 1-72 0Z", PARCHMENT if i % 2 else "#7a58c0", INK)
    table(c)
    c.path("M-110-190H110L130-136V-70L0-36L-130-70V-136Z", "#7a58c0", INK)
    c.stroke("M-116-82L0-52L116-82", GOLD, 7)
    c.put(twinkle, 0, -100, 1.2, GOLD)
    c.glow(0, -240, 190, "#ffe680", 0.7)
    for x, y, angle, colour, sign in [(-78, -226, -18, "#4a9fe0", "letter"), (78, -226, 18, "#58b558", "han"),
                                      (0, -240, 0, "#f08a30", "star")]:
        c.put(card, x, y, 0.86, colour, sign, angle=angle)


def quest_board(c: Canvas) -> None:
    """A roofed board with notices."""
    c.shadow(0, 0, 160)
    c.rod("M-116-8V-340M116-8V-340", WOOD, 24)
    c.box(-146, -330, 292, 210, "#b07844", INK, 10)
    c.stroke("M-146-260H146M-146-190H146", shade("#b07844"), 4)
    c.solid("M-184-320L-140-400H140L184-320Z", "#4f9a5c", "M-184-320L-172-342H172L184-320Z")
    for x, y, angle in [(-82, -236, -7), (86, -220, 8), (2, -216, 1)]:
        with c.at(x, y, angle=angle):
            c.box(-42, -58, 84, 116, PARCHMENT, INK, 4, 4)
            c.dot(0, -50, 7, "#d4553c", INK, 3)
            # Notices of text: a mark on the board would read as a character's call to talk, and the board opens nothing.
            c.stroke("M-24-22h48M-24 0h36M-24 22h44", PALE_WOOD, 6)


def trailhead(c: Canvas) -> None:
    """The gate to the road, with a map on it."""
    c.rod("M-170-8L-160-430M170-8L160-430", WOOD, 36)
    c.rod("M-216-410Q0-490 216-410", "#b07844", 38)
    c.path("M-104-520l68 12l70-12l70 12v140l-70-12l-70 12l-68-12Z", PARCHMENT, INK)
    c.path("M-36-508l70-12v140l-70 12Z", "#ead6a4")
    c.stroke("M-78-410q30-60 70-30t50-26", "#4f9a5c", 7)
    c.stroke("M54-488l28 28m0-28l-28 28", "#d4553c", 9)
    for x in (-180, 180):
        c.put(leaves, x, -440, 0.42, "#5ba844", INK)
        c.put(tuft, x, 4, 1.1, "#6fb048", INK)
    c.put(lantern, 108, -366, 0.7)


def campfire(c: Canvas) -> None:
    """The fire."""
    c.put(smoke, 0, -210, 0.7, WHITE)
    c.put(hearth, 0, -30, 0.95)
    c.put(flame, 0, -44, 0.85)


def crystal_campfire(c: Canvas) -> None:
    """Crystals that burn without wood."""
    c.put(hearth, 0, -30, 0.95)
    c.put(crystals, 0, -44, 0.9, "#66e2f2")


def plain_tent(c: Canvas) -> None:
    """The wordsmith's tent."""
    c.put(tent, -30, -10, 1, "#e8734a")


def patchwork_tent(c: Canvas) -> None:
    """A tent that Marlow has mended."""
    c.put(tent, -30, -10, 1, "#4aa8a0")
    for x, y, angle, colour in [(70, -250, 14, GOLD), (190, -130, -12, "#e8603c"), (110, -70, 20, "#d876b8"),
                                (-252, -40, 8, GOLD), (170, -260, -20, "#7a58c0")]:
        with c.at(x, y, angle=angle):
            c.box(-24, -22, 48, 44, colour, INK, 4, 4)
            c.stroke("M-10-28v12M10-28v12M-10 16v12M10 16v12", INK, 3)


def scavenger_den(c: Canvas) -> None:
    """A hollow stump with a hoard in it."""
    c.shadow(0, 0, 170)
    c.solid("M-150 0Q-100-40-104-210L-60-180L-30-230L20-190L60-224L104-190Q100-40 150 0Q0 20-150 0Z", WOOD,
            "M60-224L104-190Q100-40 150 0L70 8Z")
    c.path("M-60 6C-70-170 60-170 50 6Z", "#2c1e1c", INK)
    for x, y in [(-20, -6), (14, -4), (-4, -22)]:
        c.oval(x, y, 18, 11, GOLD, INK, 4)
    c.put(mushroom, -126, 0, 0.42, "#e2503c")
    c.dot(104, -12, 20, "#e2403c", INK, 5)


def banner(c: Canvas) -> None:
    """The Vudezadas' blue banner with its gold hawk."""
    c.shadow(0, 0, 60)
    c.rod("M0-6V-450M-84-410H84", WOOD, 13)
    c.dot(0, -458, 15, GOLD, INK, 5)
    c.solid("M-70-410H70V-170L0-210L-70-170Z", "#3f6fc4", "M44-410H70V-170L44-185Z")
    c.path("M0-330L-52-362Q-50-306-14-296L-22-256L0-268L22-256L14-296Q50-306 52-362ZM-10-330q0-34 26-22l-8 22Z", GOLD,
           INK, 4)


def lily_lantern(c: Canvas) -> None:
    """A light that floats in a lily."""
    c.oval(0, -22, 96, 24, "#6fb85a", INK)
    c.glow(0, -90, 120, "#ffe680", 0.9)
    c.put(flame, 0, -50, 0.42)
    for angle in (-72, 72, -38, 38):
        c.put(leaf, 0, -26, 0.42, "#ffc2dc", angle=angle)


def teapot(c: Canvas) -> None:
    """The royal teapot."""
    c.shadow(0, 0, 100)
    c.rod("M-60-110C-130-130-130-40-60-44M60-50Q104-56 112-120", GOLD, 15)
    c.solid("M-46-4C-110-60-70-140 0-140S110-60 46-4Z", "#9a74dc", "M46-4C110-60 70-134 20-138Q76-70 14-4Z")
    c.path("M-34-136l-6-44l22 18l18-28l18 28l22-18l-6 44Z", GOLD, INK, 5)
    c.put(twinkle, -6, -70, 1.3, GOLD)


def sapling(c: Canvas) -> None:
    """The queen's golden sapling."""
    c.glow(0, -190, 170, "#ffe680", 0.7)
    c.oval(0, -10, 84, 22, "#7a5236", INK)
    c.put(oak, 0, -12, 0.48, "#f5c43c", "#e8e0f8")


# For each prop: its painter and its picture's size. It stands 70 units above the middle of the picture's lower edge.
PROPS: dict[str, tuple[Painter, int, int]] = {
    "trailhead": (trailhead, 520, 610), "quest-board": (quest_board, 400, 490), "tent": (plain_tent, 800, 510),
    "tent-patchwork": (patchwork_tent, 800, 510), "crafting-bench": (crafting_bench, 460, 500),
    "card-table": (card_table, 460, 560),
    "campfire": (campfire, 600, 510), "campfire-crystal": (crystal_campfire, 600, 510), "scavenger-den": (scavenger_den,
                                                                                                          360, 320),
    "banner": (banner, 220, 560), "lily-lantern": (lily_lantern, 260, 290), "teapot": (teapot, 280, 280),
    "sapling": (sapling, 360, 440),
}
# Where the props of a new camp stand.
LAYOUT = {"trailhead": (1440, 960), "tent": (700, 1190), "quest-board": (1830, 1170), "card-table": (1760, 2060),
          "crafting-bench": (1120, 2060), "campfire": (1440, 1450), "scavenger-den": (400, 1640)}


def sky(c: Canvas) -> None:
    """A fair afternoon."""
    c.box(0, 0, WIDTH, HEIGHT, c.fade(0, 760, "#4fb0e6", "#9adcf0", "#fdf3c8"))
    c.glow(1250, 380, 420, "#fffbdc", 0.9)
    for x, y, scale in [(1700, 330, 0.8), (1120, 270, 0.55), (420, 300, 0.9), (2450, 260, 0.8)]:
        c.put(cloud, x, y, scale, WHITE, "#d5ecf6")
    c.scatter(bird, 4, (1330, 250, 1520, 340), (0.5, 0.8), "#4b7896")


def far(c: Canvas) -> None:
    """Mountains and forest."""
    for x in range(120, WIDTH, 370):
        c.put(mountain, x, 700, c.rng.uniform(0.6, 0.9), "#9dc0dc", "#f6fbff")
    c.mist(480, 710, "#f3f5d4", 0, 0.8)
    ridge(c, 660, 26, "#a5d3a4", bottom=1000)
    c.scatter(pine, 60, (0, 680, WIDTH, 720), (0.18, 0.3), "#83bfa0", None)
    c.scatter(oak, 26, (0, 770, WIDTH, 800), (0.26, 0.38), "#74b872", "#7d8a5c", None)


def ground(c: Canvas) -> None:
    """The clearing, with Marlow's shelter, the paddock, the garden and the pond."""
    ridge(c, 780, 12, c.fade(780, HEIGHT, "#a5d562", "#7fbe4c", "#569c46"))
    c.scatter(patch, 44, (0, 900, WIDTH, 2350), (0.7, 1.5), "#5fa444")
    c.scatter(tuft, 150, (0, 860, WIDTH, 2350), (0.45, 0.9), "#559a42")
    for petal in (WHITE, "#ffd84d", "#ff9db8"):
        c.scatter(flower, 26, (0, 900, WIDTH, 2250), (0.5, 0.8), petal)
    yard = curve(ring(c.rng, 1440, 1560, 620, 380, 12, 0.07), True)
    trails = "M1440 1300Q1400 1100 1440 960M1000 1400Q760 1340 620 1210M1900 1400Q2150 1300 2170 1090M1440 1700Q1480 2000 1360 2420"
    for colour, extra in [("#c4a468", 22), ("#e9ca8c", 0)]:
        c.stroke(trails, colour, 150 + extra)
        c.path(yard, colour, colour, 2 + extra)
        c.path("M1364 960Q1440 850 1420 790h44Q1510 860 1516 960Z", colour, colour, 2 + extra)
    c.scatter(patch, 8, (1050, 1300, 1850, 1680), (0.6, 1), "#f5e0ac")
    c.scatter(pebble, 18, (980, 1320, 1900, 1660), (0.5, 1), "#d4b070")
    c.scatter(pine, 14, (0, 820, WIDTH, 850), (0.75, 1.05), "#3f8f5c", where=lambda x, y: abs(x - 1440) > 420)
    for x, y, scale, colour in [(330, 900, 0.95, "#7dbb4a"), (640, 880, 0.8, "#e9a43c"), (1010, 900, 0.95, "#5ba844"),
                                (1890, 880, 0.9, "#7dbb4a"), (2580, 900, 0.95, "#5ba844")]:
        c.put(oak, x, y, scale, colour, "#946440", INK, "#e2403c" if x == 1010 else None)
    c.scatter(bush, 16, (0, 900, WIDTH, 930), (0.5, 0.75), "#4f9f4a", INK, "#ffd9e4", where=lambda x,
              y: abs(x - 1440) > 260)
    c.put(smoke, 2420, 580, 1, WHITE)
    c.put(cottage, 2280, 1090, 1.5, "#a8483c")
    c.put(bunting, 1020, 630, 1, 260, 40)
    c.put(bunting, 1610, 620, 1, 500, 70)
    c.put(trunk, 70, 1250, 1.2, "#96623c", INK, "#7dbb4a", flip=True)
    c.put(trunk, 2820, 1230, 1.2, "#8a5a38", INK, "#7dbb4a")
    c.put(signpost, 1170, 1080, 0.7)
    c.put(bush, 2470, 1104, 0.5, "#4f9f4a", INK, "#ffd84d")
    for painter, x, y, scale in [(barrel, 2570, 1130, 0.9), (crate, 2650, 1180, 0.9), (crate, 250, 1340, 0.85),
                                 (barrel, 350, 1380, 0.8), (log, 1110, 1400, 0.72), (log, 1780, 1410, 0.72),
                                 (barrel, 850, 2050, 0.8)]:
        c.put(painter, x, y, scale)
    for x in (2300, 2570, 2840):
        c.put(fence, x, 1400, 0.9)
    c.solid("M2560 1560C2560 1380 2780 1380 2780 1560Q2670 1584 2560 1560Z", "#f2cc5c",
            "M2780 1560Q2776 1450 2700 1428Q2740 1500 2716 1570Z")
    c.stroke("M2610 1530l10-40M2660 1500l4-44M2680 1550l-2-30", "#c89a38", 6)
    c.path("M2250 1500h220l-20 60h-180Z", WOOD, INK)
    c.oval(2360, 1500, 110, 16, "#7fd0e8", INK)
    c.put(pond, 2380, 1960, 1.15, "#58b8e4", "#d9c488")
    c.put(reeds, 2690, 1950, 1, "#86b04a")
    c.put(rock, 2140, 2070, 0.6, "#a7adb2", INK, "#7dbb4a")
    for row in range(3):
        c.rod(f"M{330 - row * 20} {1860 + row * 80}h380", "#86593a", 44, "#6b4430")
        for x in range(360, 720, 80):
            if row == 1:
                c.oval(x - 20, 1926, 32, 26, "#f08a30", INK, 5)
                c.stroke(f"M{x - 20} 1902v-12M{x - 30} 1906q-8 20 0 42M{x - 10} 1906q8 20 0 42", INK, 3)
            else:
                c.put(plant, x - row * 20, 1864 + row * 80, 0.24, "#78c04a")
    for x, y in [(130, 1520), (760, 1560), (2060, 2200)]:
        c.put(mushroom, x, y, 0.45, "#e2503c")


def near(c: Canvas) -> None:
    """Leaves that hang and grow in front of everything."""
    for i, (x, y) in enumerate([(0, 360), (330, 200), (40, 90), (620, 40), (330, 0), (900, -30)]):
        for place in (x, WIDTH - x):
            c.put(leaves, place, y, 1.7, "#4f9f44", INK, variant=i % 3)
    rays(c, "#fffbd0", 0, 1400, [900, 1120, 1500], strength=0.2)
    c.scatter(fern, 9, (0, 2330, WIDTH, 2400), (0.9, 1.3), "#3f8f48", where=lambda x, y: abs(x - 1400) > 260)
    c.scatter(bush, 13, (0, 2420, WIDTH, 2480), (1.2, 1.6), "#33773f", where=lambda x, y: abs(x - 1400) > 220)


def pictures() -> Iterator[tuple[str, Canvas]]:
    """The layers, the props, and a scene of the new camp."""
    scene = Canvas(WIDTH, HEIGHT)
    for painter in (sky, far, ground, near):
        if painter is near:
            for name, (x, y) in LAYOUT.items():
                scene.put(PROPS[name][0], x, y)
        layer = Canvas(WIDTH, HEIGHT)
        for canvas in (layer, scene):
            canvas.rng.seed(painter.__name__)
            painter(canvas)
        yield f"camp/{painter.__name__}", layer
    yield "camp/scene", scene
    for name, (painter, width, height) in PROPS.items():
        c = Canvas(width, height)
        c.put(painter, width / 2, height - 70)
        yield f"camp/props/{name}", c
