"""The pictures of the story events: one small scene for each, 960 by 540, on the palette of its area."""

from collections.abc import Callable, Iterator

from canvas import INK, WHITE, Canvas, light, mix, scallop, shade, star_path
from dream import RUNA_BARK, ashaar_figure, runa_figure, willow_figure
from folk import (CLOAK, SKIN, card_fan, cat, eyes, gnarling, goose, interpreter, magpie, marlow, omber, royal_guard,
                  shadow_raider, traveller, villager)
from loot import acorn, bell, chest, coin, flask, gold, honeycomb, key, lumber, offering, page
from nature import (bird, bush, cloud, crystals, fern, flower, leaves, log, mushroom, oak, patch, pine, pond, rays,
                    reeds, ridge, rock, snag, spark, spire, trunk, tuft, twinkle, vine)
from portraits import sinclair_figure
from props import (GOLD, PALE_WOOD, WOOD, arch, barrel, crate, fence, flame, hearth, lantern, menhir, signpost, smoke,
                   tent)

WIDTH, HEIGHT = 960, 540
GROUND = 380

# Sky from the top, the far trees, the ground, the foliage: one set for each place.
AREAS = {
    "woods": ("#8fd0e0", "#e6f2c0", "#9cc36a", "#7fb446", "#6aa83f"),
    "dusk": ("#6e6aa8", "#f3a877", "#7d8f5a", "#6e9a48", "#5b8a3a"),
    "cave": ("#27304d", "#4b4f78", "#3f4763", "#6c6a80", "#5b7c8f"),
    "undergrowth": ("#5f9a86", "#cfe3a4", "#4f7d4c", "#6b8f3a", "#4e8a44"),
    "dreamlight": ("#3b2b6e", "#c48ad8", "#5b4a8f", "#7e6aa8", "#a07cd0"),
    "night": ("#151c3a", "#3d4a7a", "#263255", "#3c5a4a", "#34604a"),
}


def place(c: Canvas, area: str) -> None:
    """The sky, a row of far trees or rocks, and the ground that the scene stands on."""
    top, horizon, far, turf, foliage = AREAS[area]
    c.box(0, 0, WIDTH, HEIGHT, c.fade(0, GROUND, top, horizon))
    if area in ("cave",):
        c.path("M0 0H960V90Q880 150 800 110Q720 170 620 120Q520 180 430 120Q330 170 240 110Q140 160 60 110L0 130Z",
               shade(far, 0.4), INK, 5)
        for x, h in [(120, 70), (330, 110), (560, 80), (780, 120)]:
            c.path(f"M{x - 22} 100L{x} {100 + h}L{x + 22} 100Z", shade(far, 0.25), INK, 4)
        c.scatter(crystals, 5, (0, GROUND - 10, WIDTH, GROUND + 10), (0.25, 0.4), "#8fd8f0", INK, False)
    elif area == "dreamlight":
        for x, y in [(120, 80), (300, 40), (520, 110), (700, 60), (880, 130), (420, 200), (820, 250)]:
            c.put(twinkle, x, y, 0.8)
        c.glow(720, 160, 260, "#ffd8ff", 0.5)
        c.scatter(pine, 9, (0, GROUND - 10, WIDTH, GROUND), (0.25, 0.35), far, None)
    elif area == "night":
        c.dot(780, 110, 56, "#fff6d8", INK, 5)
        c.glow(780, 110, 200, "#fff6d8", 0.35)
        for x, y in [(90, 60), (260, 120), (430, 50), (560, 150), (900, 230), (650, 40)]:
            c.put(twinkle, x, y, 0.6)
        c.scatter(pine, 10, (0, GROUND - 10, WIDTH, GROUND), (0.25, 0.34), far, None)
    else:
        c.put(cloud, 260, 120, 0.35, WHITE, mix(horizon, WHITE, 0.5))
        c.scatter(oak, 6, (0, GROUND - 10, WIDTH, GROUND), (0.28, 0.36), far, shade(far, 0.3), None)
    ridge(c, GROUND, 12, c.fade(GROUND - 20, HEIGHT, light(turf, 0.2), turf, shade(turf, 0.4)))
    c.scatter(patch, 6, (0, GROUND + 40, WIDTH, HEIGHT - 20), (0.5, 0.9), shade(turf, 0.2))
    c.scatter(tuft, 16, (0, GROUND + 20, WIDTH, HEIGHT), (0.35, 0.7), shade(turf, 0.3))


def framed(c: Canvas, area: str) -> None:
    """Leaves or rock at the corners, which draw the eye to the middle."""
    foliage = AREAS[area][4]
    if area == "cave":
        c.path("M0 0V540H70Q40 400 90 300Q60 180 110 80Q70 30 120 0Z", shade(AREAS[area][2], 0.3), INK, 6)
        c.path("M960 0V540H880Q920 380 870 280Q900 160 850 60Q890 20 840 0Z", shade(AREAS[area][2], 0.3), INK, 6)
        return
    for x, y, s in [(20, 20, 0.9), (940, 30, 0.9), (-10, 500, 0.8), (970, 510, 0.8)]:
        c.put(leaves, x, y, s, foliage, INK)


def hero(c: Canvas, x: float, scale: float = 0.42, flip: bool = False) -> None:
    """The wordsmith, seen from behind."""
    c.put(traveller, x, GROUND + 120, scale, flip=flip)


# ---- The ordinary events

def altar(c: Canvas) -> None:
    place(c, "dusk")
    c.glow(480, 250, 260, "#ffd27a", 0.5)
    c.path("M300 470L330 390H630L660 470Z", "#9a9484", INK, 7)
    c.path("M350 390L370 300H590L610 390Z", "#b3ad9b", INK, 7)
    c.path("M350 300h260v-26H350Z", "#c9c2ae", INK, 6)
    c.put(menhir, 480, 276, 0.55, "#8f8a7c", "#ffb347")
    for x in (380, 420, 540, 580):
        c.put(flame, x, 272, 0.22)
    c.put(offering, 440, 262, 0.35)
    c.put(coin, 520, 280, 0.22)
    c.put(bush, 150, 470, 0.8, "#5b8a3a")
    c.put(bush, 830, 480, 0.9, "#5b8a3a", INK, "#e2503c")
    framed(c, "dusk")


def barking_up_the_wrong_tree(c: Canvas) -> None:
    place(c, "woods")
    c.put(oak, 160, GROUND + 40, 0.55, "#7fb446", WOOD)
    c.put(gnarling, 560, GROUND + 110, 0.8, flip=True)
    c.put(rock, 600, 170, 0.2, "#a8a29a")
    c.stroke("M330 260Q420 120 590 180", WHITE, 5, 0.8)
    for x, y in [(600, 150), (630, 190), (570, 200)]:
        c.put(spark, x, y, 0.5, "#ffe36b")
    hero(c, 250, 0.38)
    framed(c, "woods")


def barricade_blues(c: Canvas) -> None:
    place(c, "woods")
    for i, x in enumerate(range(300, 700, 70)):
        c.box(x, 300 - (i % 2) * 20, 56, 170 + (i % 2) * 20, PALE_WOOD if i % 2 else WOOD, INK, 6, 7)
    c.rod("M280 340H720", "#b9824a", 18)
    c.put(crate, 760, 470, 0.45)
    c.put(lumber, 200, 470, 0.5, "#8f5f3a", "#e8c48a")
    c.put(villager, 830, 475, 0.45, flip=True)
    hero(c, 140, 0.36)
    framed(c, "woods")


def buyer_beware(c: Canvas) -> None:
    place(c, "cave")
    c.put(tent, 480, 470, 0.5, "#c24a7a")
    c.box(330, 380, 300, 90, WOOD, INK, 10, 7)
    for x, liquid in [(380, "#6fd44a"), (450, "#4aa0f0"), (520, "#c86ff0"), (590, "#f0c84a")]:
        c.put(flask, x, 360, 0.35, liquid)
    c.put(interpreter, 700, 470, 0.45, flip=True)
    c.put(lantern, 300, 140, 0.6)
    framed(c, "cave")


def carrying_an_axe(c: Canvas) -> None:
    place(c, "woods")
    c.put(log, 600, 470, 0.7)
    c.rod("M700 470L760 330", WOOD, 12)
    c.path("M748 336Q790 300 800 350Q770 360 756 360Z", "#c9ced8", INK, 5)
    c.put(marlow, 600, 430, 0.38, flip=True)
    for x, y in [(700, 160), (740, 110), (790, 170)]:
        c.path(f"M{x} {y}v-40l24-8v40", None, INK, 5)
        c.dot(x - 6, y, 9, INK)
    c.put(signpost, 230, 470, 0.6)
    hero(c, 360, 0.36)
    framed(c, "woods")


def cure_for_every_ailment(c: Canvas) -> None:
    place(c, "undergrowth")
    c.box(300, 370, 360, 100, PALE_WOOD, INK, 12, 7)
    c.put(flask, 400, 350, 0.55, "#e2503c")
    c.put(flask, 560, 350, 0.55, "#f2b33c")
    c.put(honeycomb, 620, 400, 0.25)
    c.put(villager, 760, 470, 0.48, flip=True)
    c.put(bush, 160, 480, 0.9, "#4e8a44", INK, "#e2503c")
    framed(c, "undergrowth")


def dream_sequence(c: Canvas) -> None:
    place(c, "cave")
    for i, (x, colour) in enumerate([(250, "#F9436b"), (365, "#327EF9"), (480, "#FDFF00"), (595, "#327EF9"),
                                     (710, "#F9436b")]):
        c.put(mushroom, x, 420 + (i % 2) * 20, 0.85, colour, INK, light(colour, 0.3))
    c.put(twinkle, 480, 200, 1.2)
    framed(c, "cave")


def falling_for_you(c: Canvas) -> None:
    place(c, "woods")
    c.path("M200 400Q480 360 760 400L700 540H260Z", "#3b2a22")
    c.path("M230 410Q480 380 730 410L690 440Q480 420 270 440Z", "#5a4030")
    for x in range(300, 700, 45):
        c.path(f"M{x} 540L{x + 14} 470L{x + 28} 540Z", PALE_WOOD, INK, 4)
    with c.at(480, 300, 0.42, -30):
        traveller(c)
    for x, y in [(600, 230), (380, 200), (650, 320)]:
        c.put(leaves, x, y, 0.15, "#7fb446", INK)
    framed(c, "woods")


def fork_in_the_road(c: Canvas) -> None:
    place(c, "woods")
    c.path("M420 540L470 380H490L540 540Z", "#e8cf98")
    c.path("M470 380L300 300L320 296L490 380ZM490 380L680 296L700 300L490 380Z", "#e8cf98")
    c.put(signpost, 480, 400, 0.55)
    c.oval(600, 450, 80, 56, "#f4f0ea", INK, 7)
    c.stroke("M560 410q-10 40 0 80M600 396v108M640 410q10 40 0 80", "#c9c2d8", 5)
    c.rod("M600 396q4-22 20-30", "#6b8f3a", 10)
    c.put(twinkle, 640, 420, 0.8)
    framed(c, "woods")


def fungi_fiesta(c: Canvas) -> None:
    place(c, "cave")
    for i, x in enumerate(range(200, 800, 80)):
        with c.at(x, 460 - (i % 2) * 16, 0.5, -12 if i % 2 else 12):
            mushroom(c, ["#e2503c", "#f2b33c", "#c86ff0", "#4aa0f0"][i % 4], INK, None, 70)
    for x, y in [(300, 250), (520, 220), (700, 260)]:
        c.rod(f"M{x} {y}v-50l30-10v50", "#ffe36b", 6, edge=3)
        c.oval(x - 8, y, 12, 9, "#ffe36b", INK, 3)
        c.oval(x + 22, y - 10, 12, 9, "#ffe36b", INK, 3)
    hero(c, 120, 0.34)
    framed(c, "cave")


def gift_of_giving(c: Canvas) -> None:
    place(c, "woods")
    c.path("M330 470Q330 360 480 360Q630 360 630 470Z", "#c8914a", INK, 7)
    c.path("M340 400Q480 340 620 400", None, "#8f5f2a", 8)
    c.path("M330 380Q400 330 480 380Q560 330 630 380L620 410Q480 380 340 410Z", "#e2503c", INK, 6)
    c.put(coin, 420, 360, 0.3)
    c.box(500, 300, 90, 70, "#6fa8dc", INK, 8, 6)
    c.stroke("M545 300v70M500 335h90", GOLD, 8)
    c.box(360, 300, 70, 40, "#fbeecb", INK, 4, 5)
    c.put(bush, 800, 480, 0.8, "#6aa83f")
    framed(c, "woods")


def glass_cannon(c: Canvas) -> None:
    place(c, "cave")
    c.put(interpreter, 560, 470, 0.5, flip=True)
    c.put(flask, 440, 240, 0.7, "#ff6a3c")
    c.put(smoke, 440, 160, 0.35, "#d8c8f0")
    for x, y in [(380, 210), (500, 190)]:
        c.put(spark, x, y, 0.6, "#ffe36b")
    framed(c, "cave")


def howling_at_the_moon(c: Canvas) -> None:
    place(c, "night")
    c.rod("M480 470V300M420 360L480 300L540 360M440 300L400 230M520 300L560 230", "#b9824a", 16)
    c.oval(480, 280, 70, 46, "#cf9a5c", INK, 6)
    c.path("M430 250L400 200L450 236ZM530 250L560 200L510 236Z", "#cf9a5c", INK, 5)
    eyes(c, 480, 276, 40, 7)
    c.stroke("M430 340h100M430 380h100", "#e8d8a8", 6)
    c.put(reeds, 250, 470, 0.7, "#6b8f3a")
    hero(c, 740, 0.36, flip=True)
    framed(c, "night")


def humongous_fungus(c: Canvas) -> None:
    place(c, "undergrowth")
    c.put(mushroom, 480, 470, 2.6, "#f2873c", INK, "#ffb870", 90)
    hero(c, 700, 0.3, flip=True)
    c.put(fern, 180, 480, 0.8, "#4e8a44")
    framed(c, "undergrowth")


def hunger_for_knowledge(c: Canvas) -> None:
    place(c, "cave")
    c.path("M400 470V300Q400 270 430 270H530Q560 270 560 300V470Z", "#d8f0f4", INK, 7)
    c.put(page, 480, 420, 0.45, False)
    for x, y in [(440, 330), (510, 300), (480, 240), (560, 220)]:
        c.glow(x, y, 40, "#ffd66b", 0.9)
        c.path(f"M{x} {y}l-18-10l4 18ZM{x} {y}l18-10l-4 18Z", "#fff2c0", INK, 3)
    c.put(hearth, 220, 470, 0.4)
    framed(c, "cave")


def i_need_a_hero(c: Canvas) -> None:
    place(c, "dusk")
    c.glow(480, 330, 300, "#ffb060", 0.55)
    c.put(oak, 600, GROUND + 20, 0.4, "#5b8a3a", WOOD)
    c.put(villager, 600, 430, 0.4)
    for x, flip in [(500, False), (720, True), (660, True)]:
        c.put(shadow_raider, x, 440, 0.45, flip=flip)
    hero(c, 200, 0.36)
    framed(c, "dusk")


def manners_maketh_man(c: Canvas) -> None:
    place(c, "undergrowth")
    c.put(villager, 520, 450, 0.5, flip=True)
    for x, y in [(380, 460), (660, 470), (600, 380)]:
        c.put(shadow_raider, x, y, 0.4, flip=x > 520)
    c.put(bush, 220, 480, 1.0, "#4e8a44")
    c.put(bush, 800, 480, 0.9, "#4e8a44")
    framed(c, "undergrowth")


def mistaken_identity(c: Canvas) -> None:
    place(c, "woods")
    c.box(640, 180, 170, 210, "#fbeecb", INK, 6, 6)
    c.oval(725, 260, 40, 46, SKIN, INK, 5)
    c.path("M700 240h20v16h-20ZM690 290q36 40 70 0", INK)
    c.box(664, 330, 122, 30, "#d9443a", None, 4)
    c.rod("M725 390V470", WOOD, 14)
    c.put(marlow, 430, 460, 0.36, flip=False)
    hero(c, 270, 0.34)
    framed(c, "woods")


def nuclear_nucleus(c: Canvas) -> None:
    place(c, "dreamlight")
    c.glow(500, 300, 200, "#ff4a6a", 0.6)
    c.path(scallop(c.rng, 500, 250, 110, 90, 12), "#cbb8f0", INK)
    eyes(c, 500, 240, 60, 12)
    for x, y, a in [(420, 450, 20), (560, 460, -30), (490, 470, 60)]:
        with c.at(x, y, 1, a):
            c.path("M-20 0L0-34L20 0Z", "#e8f8ff", INK, 4)
    hero(c, 200, 0.34)
    framed(c, "dreamlight")


def perils_of_youth(c: Canvas) -> None:
    place(c, "woods")
    c.put(bush, 640, 470, 1.1, "#6aa83f")
    c.put(villager, 560, 470, 0.4, flip=True)
    c.box(520, 320, 80, 24, "#4a4a5a", INK, 8, 5)
    c.dot(544, 332, 6, WHITE)
    c.dot(576, 332, 6, WHITE)
    c.put(coin, 700, 480, 0.25)
    hero(c, 260, 0.38)
    framed(c, "woods")


def prosperitree(c: Canvas) -> None:
    place(c, "woods")
    c.path(scallop(c.rng, 480, 470, 230, 60, 16), GOLD, INK)
    for x, y in [(340, 440), (420, 420), (520, 430), (600, 450), (470, 400)]:
        c.put(coin, x, y, 0.22)
    c.put(gnarling, 480, 420, 0.9)
    c.path("M400 200L420 150L450 190L480 140L510 190L540 150L560 200Z", GOLD, INK, 6)
    framed(c, "woods")


def royal_entrance(c: Canvas) -> None:
    place(c, "cave")
    c.path(scallop(c.rng, 360, 480, 180, 40, 12), "#ffc93c", INK)
    c.glow(700, 300, 180, "#ffe36b", 0.4)
    c.path(scallop(c.rng, 700, 380, 130, 100, 12), "#f2b33c", INK)
    eyes(c, 700, 360, 60, 12)
    c.path("M640 280L660 240L690 270L720 230L750 270L760 280Z", GOLD, INK, 5)
    hero(c, 320, 0.36)
    framed(c, "cave")


def snack_bites_back(c: Canvas) -> None:
    place(c, "undergrowth")
    c.put(bush, 560, 480, 1.6, "#4e8a44", INK, "#8a3ab8")
    for x, y in [(480, 380), (600, 360), (650, 420)]:
        c.stroke(f"M{x} {y}l-14-10M{x} {y}l14-12M{x} {y}l0-16", INK, 3)
    hero(c, 260, 0.38)
    framed(c, "undergrowth")


def somebodys_watching_me(c: Canvas) -> None:
    place(c, "undergrowth")
    for x in (180, 400, 620, 820):
        c.put(bush, x, 480, 1.3, shade("#4e8a44", 0.3))
    for x, y in [(160, 370), (300, 400), (430, 350), (560, 410), (660, 360), (780, 390), (880, 420)]:
        c.glow(x, y, 40, "#f0d8ff", 0.8)
        c.oval(x - 12, y, 9, 11, "#fdf4ff", INK, 3)
        c.oval(x + 12, y, 9, 11, "#fdf4ff", INK, 3)
    framed(c, "undergrowth")


def stripe_for_the_taking(c: Canvas) -> None:
    place(c, "undergrowth")
    c.rod("M480 470Q470 380 480 300", "#4f8a3a", 14)
    for a in range(0, 360, 60):
        with c.at(480, 280, 1, a):
            c.path("M0 0C-30-40-20-90 0-100C20-90 30-40 0 0Z", "#a060d0", INK, 5)
            c.stroke("M-8-30l16-10M-10-60l20-10", WHITE, 5)
    c.dot(480, 280, 18, GOLD, INK, 5)
    c.put(leaves, 430, 400, 0.3, "#6b8f3a", INK)
    framed(c, "undergrowth")


def treacherous_treasure(c: Canvas) -> None:
    place(c, "cave")
    c.put(chest, 480, 400, 1.2, "#8f5f3a", GOLD, "#e2503c", False)
    for x in (420, 470, 520):
        c.path(f"M{x} 404l12 22l12-22Z", WHITE, INK, 3)
    eyes(c, 480, 330, 70, 12)
    hero(c, 200, 0.34)
    framed(c, "cave")


def winner_takes_all(c: Canvas) -> None:
    place(c, "undergrowth")
    c.put(villager, 360, 470, 0.34)
    c.put(marlow, 640, 470, 0.4, flip=True)
    c.path(scallop(c.rng, 480, 460, 60, 26, 9), "#6b4430", INK)
    for x in (460, 490, 510):
        c.dot(x, 448, 14, "#3b2a22", INK, 3)
    framed(c, "undergrowth")


def work_smarter_not_harder(c: Canvas) -> None:
    place(c, "woods")
    c.put(snag, 520, 470, 0.75, "#8f7a68")
    for y in range(180, 440, 40):
        c.stroke(f"M{500 + y % 3 * 6} {y}l-24-10M{540} {y + 20}l24-10", INK, 4)
    c.path(scallop(c.rng, 520, 130, 60, 20, 9), "#8f5f3a", INK)
    c.put(coin, 510, 118, 0.18)
    c.put(bird, 600, 100, 0.8, "#2d3046")
    hero(c, 250, 0.36)
    framed(c, "woods")


# ---- Rest and chests

def rest_stop(c: Canvas) -> None:
    place(c, "dusk")
    c.put(tent, 640, 470, 0.55, "#5f9c6a")
    c.put(hearth, 400, 470, 0.55)
    c.put(log, 260, 480, 0.6)
    c.put(magpie, 700, 200, 0.3)
    framed(c, "dusk")


def thorny_chest(c: Canvas) -> None:
    place(c, "undergrowth")
    c.put(chest, 480, 380, 1.3, "#8f5f3a", GOLD, "#4ac0a0", False)
    c.put(vine, 400, 330, 0.6, "#4f7d4c", "#e2503c")
    c.put(vine, 560, 320, 0.6, "#4f7d4c")
    for x, y in [(380, 380), (600, 400), (440, 300), (540, 290)]:
        c.path(f"M{x} {y}l-16-20l24 6ZM{x} {y}l20-18l-4 24Z", "#6b8f3a", INK, 3)
    framed(c, "undergrowth")


def treasure(body: str, metal: str, gem: str) -> Callable[[Canvas], None]:
    def paint(c: Canvas) -> None:
        place(c, "cave")
        c.glow(480, 330, 240, light(gem, 0.4), 0.5)
        c.put(chest, 480, 380, 1.4, body, metal, gem, False)
        c.put(key, 700, 430, 0.35)
        framed(c, "cave")
    return paint


# ---- Quest goals

def a_quick_survey(c: Canvas) -> None:
    place(c, "dreamlight")
    c.put(rock, 480, 470, 1.2, "#8f8aa8")
    c.box(420, 290, 120, 80, "#e8e4f0", INK, 12, 6)
    for x in (446, 480, 514):
        c.dot(x, 330, 12, "#e2503c", INK, 4)
    c.rod("M480 290v-50", "#6d7483", 8)
    c.put(spark, 480, 230, 0.6, "#8fd8f0")
    hero(c, 250, 0.34)
    framed(c, "dreamlight")


def awaken_a_sleeping_giant(c: Canvas) -> None:
    place(c, "cave")
    # An empty throne, its crown rolled into a corner, and the stair beside it going down into the glow.
    c.path("M610 482L648 420H792L830 482Z", "#1d1836", INK, 6)
    for i in range(3):
        top = 428 + i * 17
        inset = 40 - i * 10
        c.path(f"M{648 + inset} {top}H{792 - inset}L{798 - inset} {top + 12}H{642 + inset}Z",
               shade("#6c6a80", 0.2 + 0.2 * i), INK, 4)
    c.glow(720, 450, 120, "#ffd27a", 0.7, 0.5)
    c.glow(720, 380, 160, "#ffd27a", 0.3)
    # Its tall back rises to a spout-shaped crest, for the king who ruled by tea.
    c.solid("M372 470V236Q372 176 430 160Q446 120 460 112Q474 120 490 160Q548 176 548 236V470Z", "#6b4a8f",
            "M372 470V236Q372 176 430 160Q446 120 460 112Q436 160 408 190Q396 216 396 470Z", width=7)
    c.stroke("M394 440V244Q394 196 440 182Q452 150 460 140Q468 150 480 182Q526 196 526 244V440", GOLD, 6)
    c.dot(460, 208, 16, GOLD, INK, 5)
    c.dot(460, 208, 7, "#e2503c")
    c.box(350, 380, 220, 34, "#c24a7a", INK, 12, 6)
    c.box(360, 412, 200, 58, shade("#6b4a8f", 0.2), INK, 4, 6)
    for x in (330, 542):
        c.box(x, 330, 48, 56, "#6b4a8f", INK, 10, 6)
        c.dot(x + 24, 330, 14, GOLD, INK, 5)
    for x in (358, 540):
        c.box(x, 466, 22, 14, GOLD, INK, 4, 4)
    c.put(crystals, 220, 470, 0.6, "#c48ad8")
    c.put(crystals, 860, 470, 0.5, "#8fd8f0")
    with c.at(800, 500, 1, 22):
        c.path("M-56 0L-40-34L-20-12L0-44L20-12L40-34L56 0Z", GOLD, INK, 5)
        c.box(-58, -4, 116, 18, GOLD, INK, 5, 5)
        c.dot(0, 5, 6, "#e2503c", INK, 3)
    hero(c, 240, 0.32)
    framed(c, "cave")


def bait_and_switch(c: Canvas) -> None:
    place(c, "woods")
    c.put(pond, 600, 470, 0.8, "#5fb0d8", "#8fc04c")
    c.put(crate, 430, 460, 0.3)
    c.put(reeds, 780, 470, 0.7, "#6aa83f")
    hero(c, 240, 0.36)
    framed(c, "woods")


def growing_pains(c: Canvas) -> None:
    place(c, "undergrowth")
    # The Divide: the ground ends, and the far side is a haze away.
    c.path("M640 540L620 420Q660 390 700 380H960V540Z", c.fade(380, 540, "#8fb0a0", "#5f7d8f"))
    c.path("M960 300Q880 290 820 320L800 380H960Z", "#6b8f6a", INK, 5)
    c.path("M560 540Q600 460 620 420Q630 400 700 380", None, INK, 7)
    c.path("M380 470Q480 440 580 470L570 490Q480 470 390 490Z", "#8f8a7c", INK, 5)
    c.rod("M480 470Q470 400 520 360Q580 320 660 330Q720 336 780 320", "#6b8f3a", 12)
    c.put(leaf_pair, 520, 362, 0.6)
    c.put(leaf_pair, 660, 332, 0.5)
    hero(c, 240, 0.36)
    framed(c, "undergrowth")


def leaf_pair(c: Canvas) -> None:
    c.path("M0 0C-20-30-10-60 10-70C20-40 20-20 0 0Z", "#86c04a", INK, 4)
    c.path("M0 0C30-10 50 0 60 20C30 20 10 16 0 0Z", "#86c04a", INK, 4)


def in_memoriam(c: Canvas) -> None:
    place(c, "dusk")
    c.path("M0 400H960V540H0Z", c.fade(400, 540, "#6fa8c8", "#3f6f98"))
    for x, y in [(260, 440), (420, 470), (600, 430), (760, 480)]:
        c.oval(x, y, 60, 18, "#6fb85a", INK, 4)
        c.put(leaves, x, y - 10, 0.12, "#f2873c", INK)
    c.glow(480, 300, 260, "#ffd27a", 0.35)
    framed(c, "dusk")


def kindred_spirits(c: Canvas) -> None:
    place(c, "undergrowth")
    c.put(vine, 480, 260, 1.0, "#4f7d4c", "#e2503c")
    c.put(willow_figure, 500, 470, 0.5, flip=True)
    c.rod("M420 460Q480 420 560 470", "#4f7d4c", 16)
    hero(c, 220, 0.36)
    framed(c, "undergrowth")


def out_like_a_light(c: Canvas) -> None:
    place(c, "cave")
    # The great doors at the foot of the stairs swing open on gold light, and the teapot steam rolls out.
    c.glow(760, 470, 220, "#ffd27a", 0.45, 0.35)
    with c.at(760, 470, 0.76):
        c.put(arch, 0, 0, 1, "#6c6a80", INK, "#ffd27a")
        c.glow(0, -150, 150, "#fff2c0", 0.9)
        # The false king, small against the light between the doors.
        c.path("M-18 0L-12-84Q0-96 12-84L18 0Z", "#2b2450")
        c.dot(0, -102, 15, "#2b2450")
        c.path("M-13-112L-15-132L-7-122L0-136L7-122L15-132L13-112Z", "#2b2450")
        c.path("M-26 0V-330L-120-250V0Z", shade(WOOD, 0.15), INK, 7)
        c.path("M26 0V-330L120-250V0Z", shade(WOOD, 0.15), INK, 7)
        c.stroke("M-74-40V-260M74-40V-260", shade(WOOD, 0.4), 6)
        c.dot(-44, -150, 9, GOLD, INK, 4)
        c.dot(44, -150, 9, GOLD, INK, 4)
    for x, y, rx, ry in [(740, 300, 30, 24), (700, 270, 42, 30), (640, 236, 56, 38), (700, 472, 110, 20),
                         (820, 478, 90, 20), (600, 490, 70, 18)]:
        c.path(scallop(c.rng, x, y, rx, ry, 9), "#fbf6ff", opacity=0.7)
    # The royal guard in a heap, snoring.
    c.put(royal_guard, 500, 470, 0.42, angle=28)
    c.put(royal_guard, 410, 472, 0.42, angle=-24, flip=True)
    c.put(royal_guard, 340, 456, 0.42, angle=90, flip=True)
    for x, y, size in [(560, 270, 0.5), (585, 236, 0.7), (618, 194, 0.9)]:
        snore(c, x, y, size)
    # A spoon-spear, dropped.
    c.rod("M600 508L690 476", "#c3cfdb", 8)
    c.oval(702, 472, 18, 12, "#c3cfdb", INK, 5)
    hero(c, 170, 0.34)
    c.put(magpie, 230, 150, 0.3, True, flip=True)
    framed(c, "cave")


def snore(c: Canvas, x: float, y: float, scale: float) -> None:
    """One Z of a snore."""
    with c.at(x, y, scale):
        c.stroke("M-20-20H20L-20 20H20", INK, 14)
        c.stroke("M-20-20H20L-20 20H20", WHITE, 6)


def rise_from_the_ashes(c: Canvas) -> None:
    place(c, "dreamlight")
    c.put(oak, 480, 480, 0.6, "#a07cd0", "#6b4a8f")
    for x, y in [(380, 190), (460, 150), (560, 200), (520, 260), (420, 260)]:
        c.glow(x, y, 40, "#ffb060", 0.8)
        c.dot(x, y, 18, "#ff6a3c", INK, 4)
    c.dot(620, 470, 18, "#ff6a3c", INK, 4)
    hero(c, 220, 0.34)
    framed(c, "dreamlight")


def search_party(c: Canvas) -> None:
    place(c, "dreamlight")
    c.put(sinclair_figure, 540, 470, 0.42)
    c.put(page, 660, 470, 0.3, False)
    hero(c, 260, 0.36)
    framed(c, "dreamlight")


def spitshine(c: Canvas) -> None:
    place(c, "dusk")
    for x, a in [(440, -20), (500, 0), (560, 20)]:
        with c.at(x, 460, 0.6, a):
            c.rod("M0 0Q-20-120 10-220", "#4f8a3a", 24)
            c.oval(10, -240, 44, 34, "#86c04a", INK, 6)
            c.path("M30-240l30-6l-30 20Z", "#e2503c", INK, 4)
    c.put(acorn, 700, 440, 0.35)
    hero(c, 220, 0.34)
    framed(c, "dusk")


def this_ends_here(c: Canvas) -> None:
    place(c, "dreamlight")
    c.put(ashaar_figure, 600, 470, 0.4, flip=True)
    c.rod("M380 300L520 200", "#d8e0f0", 10)
    c.put(spark, 520, 200, 0.8, WHITE)
    hero(c, 300, 0.38)
    framed(c, "dreamlight")


PICTURES: dict[str, Callable[[Canvas], None]] = {
    "altar": altar,
    "barking-up-the-wrong-tree": barking_up_the_wrong_tree,
    "barricade-blues": barricade_blues,
    "buyer-beware": buyer_beware,
    "carrying-an-axe": carrying_an_axe,
    "cure-for-every-ailment": cure_for_every_ailment,
    "dream-sequence": dream_sequence,
    "falling-for-you": falling_for_you,
    "fork-in-the-road": fork_in_the_road,
    "fungi-fiesta": fungi_fiesta,
    "gift-of-giving": gift_of_giving,
    "glass-cannon": glass_cannon,
    "howling-at-the-moon": howling_at_the_moon,
    "humongous-fungus": humongous_fungus,
    "hunger-for-knowledge": hunger_for_knowledge,
    "i-need-a-hero": i_need_a_hero,
    "manners-maketh-man": manners_maketh_man,
    "mistaken-identity": mistaken_identity,
    "nuclear-nucleus": nuclear_nucleus,
    "perils-of-youth": perils_of_youth,
    "prosperitree": prosperitree,
    "royal-entrance": royal_entrance,
    "snack-bites-back": snack_bites_back,
    "somebodys-watching-me": somebodys_watching_me,
    "stripe-for-the-taking": stripe_for_the_taking,
    "treacherous-treasure": treacherous_treasure,
    "winner-takes-all": winner_takes_all,
    "work-smarter-not-harder": work_smarter_not_harder,
    "rest-stop": rest_stop,
    "thorny-chest": thorny_chest,
    "treasure-common": treasure("#8f5f3a", "#9aa0ab", "#8fd8f0"),
    "treasure-uncommon": treasure("#5f8f4a", "#c9c2ae", "#86c04a"),
    "treasure-rare": treasure("#3f6f98", GOLD, "#4aa0f0"),
    "treasure-epic": treasure("#6b4a8f", GOLD, "#e06ff0"),
    "a-quick-survey": a_quick_survey,
    "awaken-a-sleeping-giant": awaken_a_sleeping_giant,
    "bait-and-switch": bait_and_switch,
    "growing-pains": growing_pains,
    "in-memoriam": in_memoriam,
    "kindred-spirits": kindred_spirits,
    "out-like-a-light": out_like_a_light,
    "rise-from-the-ashes": rise_from_the_ashes,
    "search-party": search_party,
    "spitshine": spitshine,
    "this-ends-here": this_ends_here,
}


def pictures() -> Iterator[tuple[str, Canvas]]:
    """Every event's picture."""
    for name, paint in PICTURES.items():
        c = Canvas(WIDTH, HEIGHT, name)
        paint(c)
        yield f"events/{name}", c
    yield from cutscenes()


# ---- The cutscene of the last quest goal: 1440 by 2400, the lowest quarter kept dark for the text

TALL_WIDTH, TALL_HEIGHT = 1440, 2400


def cavern(c: Canvas, light_colour: str, strength: float) -> None:
    """A deep cave whose ledges are beds, lit from below."""
    c.box(0, 0, TALL_WIDTH, TALL_HEIGHT, c.fade(0, 1800, "#120f26", "#2b2450", "#3d3468"))
    c.glow(720, 1250, 900, light_colour, strength)
    for y, tilt in [(520, 1), (820, -1), (1120, 1)]:
        c.path(f"M0 {y}Q360 {y - 60 * tilt} 720 {y}T1440 {y}V{y + 90}H0Z", "#4a3f78", INK, 7)
    for x, y in [(140, 300), (420, 200), (980, 240), (1280, 330), (700, 120)]:
        c.path(f"M{x - 40} 0L{x} {y}L{x + 40} 0Z", "#2b2450", INK, 6)
    c.scatter(crystals, 7, (0, 1480, TALL_WIDTH, 1520), (0.5, 0.8), "#c48ad8", INK)


def sleepers(c: Canvas) -> None:
    """Hundreds of Omber asleep on the ledges, and the false king's things dropped at the front."""
    cavern(c, "#8f7ad8", 0.35)
    for row, (y, count, scale) in enumerate([(520, 9, 0.45), (820, 8, 0.55), (1120, 7, 0.65)]):
        for i in range(count):
            c.put(omber, 90 + i * (1260 / (count - 1)), y + 8, scale, ["#8f7aa8", "#a08cb8", "#7a6a98"][(i + row) % 3],
                  True, flip=(i + row) % 2 == 1)
    c.path("M560 1500L600 1440L640 1480L680 1420L720 1480L760 1440L800 1500Z", GOLD, INK, 7)
    c.oval(940, 1500, 60, 20, "#f4f0ea", INK, 6)
    c.path("M890 1440Q940 1530 990 1440Z", "#f4f0ea", INK, 6)
    c.stroke("M930 1450l10 30l-8 20", INK, 4)


def queen(c: Canvas, awake: bool) -> None:
    """The sleeping queen: a hill of moss with trees for antlers."""
    c.path("M120 1500C160 900 420 700 720 700C1020 700 1280 900 1320 1500Z", "#5f8a4a", INK, 9)
    c.path("M120 1500C160 900 420 700 720 700C500 760 320 1000 320 1500Z", shade("#5f8a4a"))
    for x, flip in [(420, True), (1020, False)]:
        c.put(oak, x, 820, 0.55, "#86c04a", WOOD, flip=flip)
    for x in (580, 860):
        if awake:
            c.glow(x, 1060, 120, "#ffd27a", 0.9)
            c.oval(x, 1060, 54, 40, "#ffb347", INK, 7)
            c.dot(x, 1060, 18, INK)
        else:
            c.stroke(f"M{x - 50} 1060q50 30 100 0", INK, 10)
    c.path("M640 1240q80 40 160 0", None, INK, 9)


def greeting(c: Canvas) -> None:
    """The wordsmith and Runa, with the bell, before the sleeping face."""
    cavern(c, "#ffd27a", 0.25)
    queen(c, False)
    c.put(traveller, 560, 1560, 0.75)
    c.put(runa_figure, 880, 1560, 0.75)
    # Runa holds the bell up by its ring, and it rings.
    c.rod("M906 1410Q960 1400 1020 1374", RUNA_BARK, 12, edge=5)
    c.put(bell, 1010, 1420, 0.5, angle=18)
    c.dot(1022, 1374, 12, RUNA_BARK, INK, 5)
    c.stroke("M1080 1360q24 40 0 80M1110 1340q34 60 0 120", "#fff2c0", 8)
    # The phoenix fruit, set down before the queen.
    c.glow(730, 1536, 70, "#ffb060", 0.8)
    c.oval(730, 1562, 34, 8, INK, opacity=0.25)
    c.dot(730, 1536, 26, "#ff6a3c", INK, 6)
    c.path("M730 1512q6-20 24-22q-4 18-24 22Z", "#86c04a", INK, 4)


def morning(c: Canvas) -> None:
    """The queen's eyes open, and gold light floods the cavern."""
    cavern(c, "#ffd27a", 0.85)
    rays(c, "#fff2c0", 0, 1500, [300, 560, 880, 1140], 200, 0.35)
    queen(c, True)
    for x, flip in [(260, False), (1180, True)]:
        c.put(omber, x, 1560, 0.6, "#a08cb8", flip=flip)
    c.put(traveller, 700, 1590, 0.52)


def cutscenes() -> Iterator[tuple[str, Canvas]]:
    """The panels of the giant's awakening, in playing order."""
    for number, painter in enumerate((sleepers, greeting, morning), 1):
        c = Canvas(TALL_WIDTH, TALL_HEIGHT, painter.__name__)
        painter(c)
        c.mist(1680, TALL_HEIGHT, "#171426", 0, 0.72, 0.88, 0.94)
        yield f"cutscenes/awaken/{number}", c
