"""The Dreamlight's half of the story: Luminook, the false king's portraits, the rescues and the gifts of the ending."""

import json
import random
from collections.abc import Callable, Iterator
from pathlib import Path

from camp import HEIGHT as HUB_HEIGHT
from camp import WIDTH as HUB_WIDTH
from canvas import INK, WHITE, Canvas, curve, light, ring, scallop, shade
from folk import cat, eyes, goat, goose, omber, traveller
from nature import crystals, fern, leaves, mushroom, patch, pebble, pond, reeds, ridge, rock, spark, tuft, twinkle, vine
from portraits import POSES, SIZE, backdrop, brows, extras, mouth
from props import GOLD, PARCHMENT, WOOD, barrel, crate, lantern, tent
from title import HEIGHT, WIDTH

GLOW, MOSS, BARK = "#ffd66b", "#6fae5a", "#8a6fa8"
HIPPO, TEA = "#c9a0b8", "#6fc3b8"
HORN, ROBE, CROWN = "#efe3c8", "#4b3a78", "#e6b84a"


def hippo(c: Canvas, asleep: bool = False) -> None:
    """Pudding, knee-high and round, asleep or beaming."""
    c.shadow(0, 0, 80)
    c.rod("M-40-20v18M30-20v18", shade(HIPPO, 0.2), 26)
    c.oval(-6, -60, 84, 56, HIPPO, INK)
    c.oval(-18, -40, 50, 22, light(HIPPO, 0.3))
    c.path("M50-108C50-140 120-140 126-104Q150-86 140-60Q110-40 70-52Q44-70 50-108Z", HIPPO, INK)
    c.dot(60, -128, 12, HIPPO, INK, 5)
    c.dot(96, -132, 12, HIPPO, INK, 5)
    for x in (118, 132):
        c.dot(x, -74, 4, INK)
    if asleep:
        c.stroke("M76-104q8 6 16 0M100-106q8 6 16 0", INK, 5)
    else:
        eyes(c, 84, -104, 24, 6)
        c.stroke("M96-62q14 10 30-2", INK, 5)
    c.oval(40, -92, 10, 6, "#f0a0b4")


def teapot(c: Canvas, crack: bool = False) -> None:
    """The queen's teapot: a round green pot with a leaf for a lid and a crown on its knob."""
    c.shadow(0, 0, 110)
    c.path("M-80-40Q-150-70-160-150Q-120-130-84-110Z", TEA, INK, 6)
    c.rod("M90-120Q160-120 150-70Q140-40 90-50", shade(TEA, 0.2), 18)
    c.path("M-100-100C-110-190 110-190 100-100Q110-10 0 0Q-110-10-100-100Z", TEA, INK, 7)
    c.path("M-90-120Q0-150 90-120", None, GOLD, 8)
    c.path("M-60-176Q0-220 60-176Q0-160-60-176Z", MOSS, INK, 5)
    c.path("M-16-196l-6-26l14 12l8-18l8 18l14-12l-6 26Z", CROWN, INK, 4)
    c.oval(-40, -100, 20, 34, light(TEA, 0.45))
    if crack:
        c.stroke("M30-40l-14-30l18-16l-10-30", INK, 5)


def deidarus_bust(pose: str) -> Canvas:
    """The false king: horns, a crown too big for him, and a teacup held just so."""
    c = Canvas(SIZE, SIZE, f"deidarus-{pose}")
    backdrop(c, "#b7a6de")
    cx, cy = 240, 250
    c.path(f"M{cx - 200} 480Q{cx - 190} {cy + 100} {cx} {cy + 96}Q{cx + 190} {cy + 100} {cx + 200} 480Z", ROBE, INK, 7)
    c.path(f"M{cx - 44} {cy + 92}L{cx} {cy + 190}L{cx + 44} {cy + 92}Z", GOLD, INK, 5)
    c.path(f"M{cx - 70} {cy - 70}Q{cx - 150} {cy - 150} {cx - 120} {cy - 230}Q{cx - 110} {cy - 150} {cx - 40} {cy - 100}Z",
           HORN, INK, 6)
    c.path(f"M{cx + 70} {cy - 70}Q{cx + 150} {cy - 150} {cx + 120} {cy - 230}Q{cx + 110} {cy - 150} {cx + 40} {cy - 100}Z",
           HORN, INK, 6)
    c.oval(cx, cy, 90, 104, "#9c8fc8", INK, 7)
    c.path(f"M{cx - 96} {cy - 70}L{cx - 80} {cy - 160}L{cx - 40} {cy - 110}L{cx} {cy - 180}L{cx + 40} {cy - 110}"
           f"L{cx + 80} {cy - 160}L{cx + 96} {cy - 70}Z", CROWN, INK, 6)
    for x in (-50, 0, 50):
        c.dot(cx + x, cy - 92, 9, "#d4553c", INK, 3)
    eyes(c, cx, cy + 6, 70, 10)
    brows(c, cx, cy - 26, 70, pose if pose != "neutral" else "inquisitive", 8)
    c.stroke(f"M{cx - 30} {cy + 50}q-20 14-36 4M{cx + 30} {cy + 50}q20 14 36 4", INK, 5)
    mouth(c, cx, cy + 60, pose, 0.7)
    with c.at(cx + 150, cy + 180):
        c.path("M-40-40H40Q36 10 0 12Q-36 10-40-40Z", WHITE, INK, 5)
        c.rod("M40-30q24 0 20 20q-4 14-20 12", WHITE, 8)
        c.oval(0, 16, 56, 10, WHITE, INK, 4)
        c.stroke("M-10-52q-10-16 4-30M10-52q-10-16 4-30", "#c9c2e8", 4)
    c.dot(cx + 110, cy + 200, 22, "#9c8fc8", INK, 5)
    extras(c, cx, cy, pose)
    return c


def cavern(c: Canvas, top: str, bottom: str) -> None:
    """A glowing cave the size of the panel: dark vault, lit floor."""
    c.box(0, 0, WIDTH, HEIGHT, c.fade(0, HEIGHT, top, bottom))
    c.path(f"M0 0H{WIDTH}V520Q1100 760 720 700Q300 760 0 560Z", shade(top, 0.45))
    for x, y, s in ((180, 620, 0.9), (1240, 600, 1.1), (300, 1500, 0.7), (1180, 1460, 0.8)):
        c.put(crystals, x, y, s, "#9ad8f0")


def rescue_goat(c: Canvas) -> None:
    cavern(c, "#2c2a48", "#5a4a70")
    c.scatter(mushroom, 16, (120, 1300, 1320, 1500), (0.4, 0.7), "#8be0c0", INK, "#d2fff0")
    c.path("M420 400L1020 400L880 1140H560Z", "#bfe8f5", INK, 8, 0.45)
    c.rod("M720 400V250", "#8a8a9a", 26)
    c.path("M760 1150Q860 1120 900 1190", None, "#6a6a7a", 16)
    c.put(goat, 700, 1330, 2.6)


def rescue_cat(c: Canvas) -> None:
    c.box(0, 0, WIDTH, HEIGHT, c.fade(0, HEIGHT, "#f7c98c", "#cf8f6a", "#6a4a5a"))
    ridge(c, 900, 40, "#8aa86a", INK)
    for x in (160, 1280):
        c.path(f"M{x - 90} 1380L{x - 70} 620Q{x} 560 {x + 70} 620L{x + 90} 1380Z", "#a7adb2", INK, 8)
    c.oval(720, 1330, 360, 90, "#d4553c", INK, 7)
    c.oval(720, 1250, 300, 70, "#4a9fe0", INK, 7)
    c.oval(720, 1180, 230, 56, GOLD, INK, 7)
    c.put(cat, 700, 1170, 2.6)
    for x, flip in ((300, False), (1140, True)):
        c.put(omber, x, 1500, 1.3, "#9c8a70", flip=flip)
        c.path(f"M{x + (90 if not flip else -90)} 1260l{'' if not flip else '-'}120-160l{'' if not flip else '-'}40 30Z",
               "#7dbb4a", INK, 5)


def rescue_goose(c: Canvas) -> None:
    c.box(0, 0, WIDTH, HEIGHT, c.fade(0, HEIGHT, "#3a4a7a", "#8a6fb0", "#4a5a60"))
    c.scatter(twinkle, 30, (0, 0, WIDTH, 700), (0.3, 0.7))
    for x in (120, 1320):
        c.rod(f"M{x} 1600V200", "#5a4a3a", 110)
        c.put(leaves, x, 320, 2.4, "#3f7d5a", INK)
    c.put(omber, 150, 720, 0.9, "#8a6fa8")
    c.put(omber, 1290, 860, 0.9, "#9c8a70", flip=True)
    c.path("M470 1400L560 1000M970 1400L880 1000M520 1400L440 1160M920 1400L1010 1160", None, WOOD, 18)
    c.path("M440 1410H1000L980 1480H460Z", WOOD, INK, 7)
    c.put(goose, 720, 1020, 2.4)


def rescue_snail(c: Canvas) -> None:
    c.box(0, 0, WIDTH, HEIGHT, c.fade(0, HEIGHT, "#496a4a", "#2f4a3a"))
    c.scatter(vine, 12, (0, 0, WIDTH, 1500), (0.8, 1.3), "#5a8a4a", "#d6386a")
    c.path("M240 1500C200 1100 600 760 900 920C1160 1060 1120 1400 880 1460Z", "#c98f5e", INK, 9)
    c.path("M460 1380C420 1140 720 980 880 1120C1000 1240 900 1380 760 1380", None, shade("#c98f5e", 0.3), 14)
    c.path(curve(ring(c.rng, 620, 940, 330, 120, 12, 0.15), True), MOSS, INK, 7)
    c.path("M120 1560Q140 1400 260 1440Q300 1300 360 1300Q420 1400 420 1560Z", "#b0c4a0", INK, 8)
    c.rod("M300 1310L250 1160M350 1306L380 1150", "#b0c4a0", 18)
    for x, y in ((250, 1150), (382, 1140)):
        c.dot(x, y, 22, WHITE, INK, 5)
        c.dot(x + 4, y, 9, INK)
    c.stroke("M280 1400q30 20 70 0", INK, 6)
    c.path("M150 1540l-60 14l54 20Z", "#5a8a4a", INK, 5)


def rescue_hippo(c: Canvas) -> None:
    c.box(0, 0, WIDTH, HEIGHT, c.fade(0, HEIGHT, "#2a3a58", "#3f6a70"))
    c.put(pond, 720, 1380, 2.2, "#4f8fa0", "#3a5a48")
    c.scatter(reeds, 8, (0, 1200, WIDTH, 1420), (0.8, 1.2), "#5a8a4a")
    c.oval(720, 1380, 340, 70, "#6fae5a", INK, 7)
    c.glow(720, 620, 520, GLOW, 0.55)
    c.dot(720, 620, 360, GLOW, "#fff3c0", 10, 0.75)
    c.put(teapot, 720, 760, 1.2)
    c.put(traveller, 460, 620, 0.8)
    c.put(hippo, 700, 1370, 2.4, True)
    for x, y in ((860, 1180), (900, 1080), (930, 960)):
        c.dot(x, y, 22 - (1180 - y) / 20, "#fff3c0", INK, 4)


def luminook(c: Canvas) -> None:
    """A cave of soft light: a pool, glowing mushrooms, lanterns and the tents of a camp that nobody meant to stay in."""
    c.box(0, 0, HUB_WIDTH, HUB_HEIGHT, c.fade(0, HUB_HEIGHT, "#241f3a", "#3a2f5a", "#5a4a78"))
    c.path(f"M0 0H{HUB_WIDTH}V700Q2200 980 1440 900Q700 980 0 720Z", "#1a1630")
    for x in range(80, HUB_WIDTH, 220):
        c.path(f"M{x} 0l40 {160 + (x * 7) % 180}l40-{160 + (x * 7) % 180}Z", "#2c2648", INK, 4)
    ridge(c, 1000, 40, c.fade(1000, HUB_HEIGHT, "#5a4a6a", "#6a5a7a", "#4a3a5a"), INK)
    c.scatter(patch, 30, (0, 1100, HUB_WIDTH, 2350), (0.7, 1.5), "#7a6a8a")
    c.scatter(pebble, 30, (0, 1100, HUB_WIDTH, 2350), (0.5, 1), "#8a7a9a")
    yard = curve(ring(c.rng, 1440, 1560, 700, 360, 12, 0.07), True)
    c.path(yard, "#8a7a9a", "#9a8aaa", 4)
    c.stroke("M1440 1300Q1460 1100 1380 960", "#9a8aaa", 160)
    c.put(pond, 2350, 1950, 1.6, "#4f8fa0", "#4a3a5a")
    c.glow(2350, 1950, 380, "#7fd0ff", 0.35)
    for x, y, scale in ((200, 1240, 1.3), (2700, 1200, 1.2), (560, 1080, 0.9), (2380, 1060, 0.8), (120, 2100, 1.1),
                        (2760, 2200, 1)):
        c.glow(x, y - 120 * scale, 280 * scale, "#9ad8f0", 0.4)
        c.put(crystals, x, y, scale, "#9ad8f0")
    for x, y, colour in ((380, 1700, "#8be0c0"), (900, 2150, "#ff9de0"), (1980, 2200, "#8be0c0"),
                         (2600, 1500, "#ffd84d"), (300, 1400, "#ff9de0")):
        c.glow(x, y - 60, 160, colour, 0.5)
        c.put(mushroom, x, y, 0.8, colour, INK, WHITE)
    c.put(tent, 760, 1160, 1.3, "#4a6fb0")
    c.put(tent, 2120, 1180, 1.2, "#d9443a")
    for x in (1040, 1840):
        c.rod(f"M{x} 1320V1040", WOOD, 18)
        c.put(lantern, x, 1060, 1.2, GLOW)
        c.glow(x, 1000, 200, GLOW, 0.5)
    for painter, x, y, scale in ((barrel, 560, 1460, 0.9), (crate, 640, 1500, 0.85), (crate, 2300, 1420, 0.9)):
        c.put(painter, x, y, scale)
    c.put(rock, 1980, 1340, 0.7, "#8a7a9a", INK, MOSS)
    c.scatter(spark, 40, (0, 300, HUB_WIDTH, 1900), (0.4, 0.9), GLOW)
    c.scatter(fern, 12, (0, 1900, HUB_WIDTH, 2350), (0.6, 0.9), "#5a8a6a", where=lambda x, y: abs(x - 1440) > 500)
    c.scatter(tuft, 60, (0, 1100, HUB_WIDTH, 2350), (0.4, 0.8), "#6a8a6a")


MASK, MANTLE, WILLOW_SKIN, BUNCHES, CAPE, RUNA_BARK, RUNA_MOSS = "#d8c9a8", "#7a6048", "#f4d2b4", "#b0553a", "#3f74c4", \
    "#8f7fa8", "#6fae5a"


def ashaar_bust(pose: str) -> Canvas:
    """Captain Ashaar: the owl mask and feathered mantle of his rank, the glaive over a shoulder."""
    c = Canvas(SIZE, SIZE, f"ashaar-{pose}")
    backdrop(c, "#c9b89a")
    cx, cy = 240, 240
    c.rod(f"M{cx + 150} 470L{cx + 190} 40", WOOD, 16)
    c.path(f"M{cx + 176} 30l30-40l6 70Z", "#cfd6de", INK, 5)
    for i in range(7):
        x = cx - 180 + i * 60
        c.path(f"M{x - 40} 480Q{x - 30} {cy + 120} {x} {cy + 96}Q{x + 30} {cy + 120} {x + 40} 480Z",
               MANTLE if i % 2 else shade(MANTLE, 0.2), INK, 6)
    c.path(f"M{cx - 110} {cy + 20}C{cx - 120} {cy - 160} {cx + 120} {cy - 160} {cx + 110} {cy + 20}"
           f"Q{cx} {cy + 130} {cx - 110} {cy + 20}Z", MASK, INK, 7)
    c.path(f"M{cx - 100} {cy - 90}L{cx - 130} {cy - 170}L{cx - 50} {cy - 120}Z", MASK, INK, 6)
    c.path(f"M{cx + 100} {cy - 90}L{cx + 130} {cy - 170}L{cx + 50} {cy - 120}Z", MASK, INK, 6)
    for side in (-1, 1):
        c.dot(cx + side * 46, cy - 20, 40, shade(MASK, 0.25), INK, 6)
        c.dot(cx + side * 46, cy - 20, 14, "#ffc24a" if pose != "sad" else "#cfb070", INK, 4)
    brows(c, cx, cy - 70, 92, pose if pose != "neutral" else "angry", 10)
    c.path(f"M{cx - 16} {cy + 10}L{cx + 16} {cy + 10}L{cx} {cy + 56}Z", GOLD, INK, 5)
    if pose in ("sad", "worried"):
        extras(c, cx, cy, pose)
    return c


def willow_bust(pose: str) -> Canvas:
    """Willow: freckles, red-brown bunches with leaves in them and a blue cape too big for her."""
    c = Canvas(SIZE, SIZE, f"willow-{pose}")
    backdrop(c, "#f2d49a")
    cx, cy = 240, 250
    c.path(f"M{cx - 210} 480Q{cx - 200} {cy + 100} {cx} {cy + 96}Q{cx + 200} {cy + 100} {cx + 210} 480Z", CAPE, INK, 7)
    c.rod(f"M{cx - 60} {cy + 120}L{cx + 120} 480", "#8a5a38", 14)
    for side in (-1, 1):
        c.oval(cx + side * 130, cy + 10, 46, 70, BUNCHES, INK, 6)
        c.put(leaves, cx + side * 140, cy - 40, 0.3, "#6fae5a", INK)
    c.oval(cx, cy, 90, 100, WILLOW_SKIN, INK, 7)
    c.path(f"M{cx - 94} {cy - 10}C{cx - 90} {cy - 130} {cx + 90} {cy - 130} {cx + 94} {cy - 10}"
           f"Q{cx + 30} {cy - 80} {cx - 94} {cy - 10}Z", BUNCHES, INK, 6)
    eyes(c, cx, cy + 6, 70, 11)
    brows(c, cx, cy - 26, 70, pose, 8)
    for x, y in ((-52, 36), (-40, 46), (-62, 48), (52, 36), (40, 46), (62, 48)):
        c.dot(cx + x, cy + y, 4, "#b86a4a")
    mouth(c, cx, cy + 60, pose, 0.8)
    extras(c, cx, cy, pose)
    return c


def runa_bust(pose: str) -> Canvas:
    """Runa: twig-thin grey-violet bark, a mop of moss, two budding antlers and wide amber eyes."""
    c = Canvas(SIZE, SIZE, f"runa-{pose}")
    backdrop(c, "#b8d8a8")
    cx, cy = 240, 250
    c.path(f"M{cx - 120} 480Q{cx - 110} {cy + 110} {cx} {cy + 104}Q{cx + 110} {cy + 110} {cx + 120} 480Z",
           RUNA_BARK, INK, 7)
    c.rod(f"M{cx - 40} {cy - 90}Q{cx - 60} {cy - 150} {cx - 90} {cy - 170}M{cx + 40} {cy - 90}"
          f"Q{cx + 60} {cy - 150} {cx + 90} {cy - 170}", PARCHMENT, 12, edge=5)
    c.oval(cx, cy, 96, 90, RUNA_BARK, INK, 7)
    c.path(scallop(c.rng, cx, cy - 74, 92, 40, 11), RUNA_MOSS, INK, 6)
    for side in (-1, 1):
        c.oval(cx + side * 38, cy + 4, 26, 30, "#ffc24a", INK, 4)
    eyes(c, cx, cy + 6, 76, 13)
    brows(c, cx, cy - 34, 76, pose, 8)
    mouth(c, cx, cy + 56, pose, 0.7)
    extras(c, cx, cy, pose)
    return c


def ashaar_figure(c: Canvas) -> None:
    """Ashaar at guard, his glaive upright, about 540 tall."""
    c.shadow(0, 0, 110)
    c.rod("M-28-150V-10M28-150V-10", "#4a3a30", 32)
    c.rod("M130-10V-560", WOOD, 14)
    c.path("M118-560l12-60l14 60Z", "#cfd6de", INK, 5)
    c.path("M-100-360Q-130-200-110-130H110Q130-200 100-360Q0-390-100-360Z", MANTLE, INK, 7)
    for y in (-320, -270, -220):
        c.stroke(f"M-96 {y}q48 20 96 0q48 20 96 0", shade(MANTLE, 0.25), 6)
    c.dot(120, -250, 22, "#b07a50", INK)
    c.path("M-66-420C-70-530 70-530 66-420Q0-370-66-420Z", MASK, INK, 7)
    c.path("M-60-480l-20-50l44 30ZM60-480l20-50l-44 30Z", MASK, INK, 5)
    for side in (-1, 1):
        c.dot(side * 28, -450, 20, shade(MASK, 0.25), INK, 5)
        c.dot(side * 28, -450, 7, "#ffc24a")
    c.path("M-10-430h20l-10 26Z", GOLD, INK, 4)


def willow_figure(c: Canvas) -> None:
    """Willow mid-hurry, satchel bursting, about 440 tall."""
    c.shadow(0, 0, 90)
    c.rod("M-20-120V-10M24-120V-10", "#5b4a66", 24)
    c.path("M-90-290Q-120-160-100-100H100Q120-160 90-290Q0-310-90-290Z", CAPE, INK, 7)
    c.box(40, -220, 90, 80, "#8a5a38", INK, 5, 10)
    c.put(leaves, 90, -226, 0.25, "#6fae5a", INK)
    for side in (-1, 1):
        c.oval(side * 70, -350, 28, 40, BUNCHES, INK, 5)
    c.oval(0, -350, 56, 62, WILLOW_SKIN, INK)
    c.path("M-58-360C-54-430 54-430 58-360Q10-400-58-360Z", BUNCHES, INK, 5)
    eyes(c, 10, -350, 40)
    c.stroke("M-6-318q12 10 26 0", INK, 5)


def runa_figure(c: Canvas) -> None:
    """Runa, small and thin, about 360 tall."""
    c.shadow(0, 0, 70)
    c.rod("M-16-100V-10M16-100V-10", shade(RUNA_BARK, 0.15), 16)
    c.path("M-44-240Q-60-140-50-90H50Q60-140 44-240Q0-256-44-240Z", RUNA_BARK, INK, 6)
    c.rod("M-24-300Q-40-350-64-360M24-300Q40-350 64-360", PARCHMENT, 9, edge=4)
    c.oval(0, -290, 60, 56, RUNA_BARK, INK)
    c.path(scallop(c.rng, 0, -334, 58, 24, 9), RUNA_MOSS, INK, 5)
    for side in (-1, 1):
        c.oval(side * 22, -290, 16, 18, "#ffc24a", INK, 4)
    eyes(c, 0, -290, 44, 8)


def pictures() -> Iterator[tuple[str, Canvas]]:
    """Luminook's ground, the portraits and figures, Pudding, then the rescue panels. Runa's rig is written too."""
    runa_rig()
    layer = Canvas(HUB_WIDTH, HUB_HEIGHT)
    layer.rng.seed("luminook-ground")
    luminook(layer)
    yield "luminook/ground", layer
    for pose in ("neutral", "happy", "laughing", "angry", "sad"):
        yield f"portraits/deidarus-{pose}", deidarus_bust(pose)
    for pose in POSES:
        if pose in ("neutral", "inquisitive", "worried", "sad", "angry"):
            yield f"portraits/ashaar-{pose}", ashaar_bust(pose)
        yield f"portraits/willow-{pose}", willow_bust(pose)
        yield f"portraits/runa-{pose}", runa_bust(pose)
    for name, painter, width, height in (("ashaar", ashaar_figure, 360, 660), ("willow", willow_figure, 320, 480),
                                         ("runa", runa_figure, 260, 400)):
        c = Canvas(width, height, name)
        c.put(painter, width / 2, height - 30)
        yield f"camp/figures/{name}", c
    c = Canvas(360, 240, "pudding")
    c.put(hippo, 160, 220)
    yield "camp/animals/pudding", c
    for name, painter in (("biscuit", rescue_goat), ("admiral", rescue_cat), ("petunia", rescue_goose),
                          ("dash", rescue_snail), ("pudding", rescue_hippo)):
        c = Canvas(WIDTH, HEIGHT, name)
        painter(c)
        c.mist(1680, HEIGHT, "#171426", 0, 0.72, 0.88, 0.94)
        yield f"cutscenes/rescue/{name}", c


RIG = Path(__file__).resolve().parents[2] / "assets" / "rigs" / "folk"


def runa_parts() -> dict[str, Callable[[Canvas], None]]:
    """Runa's cut-out parts in her rest pose, the origin between her feet, facing right; the cage goes over her."""
    def shadow(c: Canvas) -> None:
        c.shadow(0, 0, 80)

    def leg(c: Canvas, x: float) -> None:
        c.rod(f"M{x} -96V-8", shade(RUNA_BARK, 0.15), 16)
        c.rod(f"M{x - 4} -6h18", shade(RUNA_BARK, 0.3), 12)

    def arm(c: Canvas, x: float) -> None:
        c.rod(f"M{x} -210Q{x + 20} -160 {x + 10} -120", RUNA_BARK, 14)

    def body(c: Canvas) -> None:
        c.path("M-40-228Q-56-140-46-92H46Q56-140 40-228Q0-242-40-228Z", RUNA_BARK, INK, 6)
        c.path("M-36-120H36L44-92H-44Z", RUNA_MOSS, INK, 4)

    def head(c: Canvas) -> None:
        c.oval(4, -280, 58, 54, RUNA_BARK, INK)
        c.path(scallop(random.Random("runa"), 4, -322, 56, 22, 9), RUNA_MOSS, INK, 5)

    def eyes_part(c: Canvas) -> None:
        for x in (-12, 30):
            c.oval(x, -282, 15, 17, "#ffc24a", INK, 4)
            c.dot(x + 3, -282, 6, INK)

    def crest(c: Canvas) -> None:
        c.rod("M-16-326Q-30-370-54-384M24-326Q40-370 64-384", PARCHMENT, 9, edge=4)

    def cage(c: Canvas) -> None:
        c.path("M-110 0V-300Q0-420 110-300V0Z", None, "#b8894e", 12)
        for x in (-66, -22, 22, 66):
            c.stroke(f"M{x} 0V{-330 - (40 - abs(x)) * 0.9}", "#b8894e", 10)
        for y in (-40, -150, -260):
            c.stroke(f"M-110 {y}H110", "#a0733e", 10)
        c.rod("M-130 0H130", "#8a5a38", 16)
        c.rod("M0-390V-430", "#8a5a38", 8)

    return {"shadow": shadow, "leg-rear": lambda c: leg(c, -14), "leg-lead": lambda c: leg(c, 14),
            "arm-rear": lambda c: arm(c, -40), "body": body, "arm-lead": lambda c: arm(c, 36), "head": head,
            "eyes": eyes_part, "crest": crest, "cage": cage}


def runa_rig() -> None:
    """Writes Runa's sheet and rig: she huddles in her cage, or stands free of it."""
    groups = []
    for name, painter in runa_parts().items():
        c = Canvas(1, 1, name)
        painter(c)
        groups.append(f'<g id="{name}" stroke-linejoin="round" stroke-linecap="round">' + "".join(c._body) + "</g>")
    RIG.mkdir(parents=True, exist_ok=True)
    (RIG / "runa.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="-160 -460 320 480" '
        'width="320" height="480">\n' + "\n".join(groups) + "\n</svg>\n", encoding="utf-8")
    breathe = [[0, 1, 1], [1.2, 0.98, 1.03], [2.4, 1, 1]]
    rig = {
        "extends": "plans/biped",
        "sheet": "runa.svg",
        "bones": [{"name": "body", "pivot": [0, -96]}, {"name": "leg-lead", "pivot": [14, -96]},
                  {"name": "leg-rear", "pivot": [-14, -96]}, {"name": "head", "pivot": [4, -236]},
                  {"name": "crest", "pivot": [4, -326]}, {"name": "arm-lead", "pivot": [36, -210]},
                  {"name": "arm-rear", "pivot": [-40, -210]}],
        "slots": [{"name": "cage", "bone": "root"}],
        "animations": {
            "idle-neutral": {"duration": 4.8, "bones": {
                "stance": {"move": [[0, 0, 40]]},
                "head": {"rotate": [[0, 10], [2.4, 14], [4.8, 10]]},
                "body": {"scale": [[0, 1, 1], [2.4, 0.98, 1.02], [4.8, 1, 1]]},
                "arm-lead": {"rotate": [[0, -40]]}, "arm-rear": {"rotate": [[0, -30]]}},
                "slots": {"cage": {"alpha": [[0, 1]]}, "eyes": {"alpha": [[0, 1], [3.9, 0, "Step"], [4.1, 1, "Step"]]}}},
            "idle-battle": {"duration": 2.4, "bones": {
                "body": {"scale": breathe},
                "head": {"rotate": [[0, 0], [1.2, -3], [2.4, 0]]},
                "crest": {"rotate": [[0, 0], [1.2, 3], [2.4, 0]]},
                "arm-lead": {"rotate": [[0, 0], [1.2, -6], [2.4, 0]]}},
                "slots": {"cage": {"alpha": [[0, 0]]}, "eyes": {"alpha": [[0, 1], [1.9, 0, "Step"], [2.0, 1, "Step"]]}}},
        },
    }
    (RIG / "runa.json").write_text(json.dumps(rig, indent=2) + "\n", encoding="utf-8")
