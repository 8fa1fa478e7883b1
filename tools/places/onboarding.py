"""The pictures of the onboarding slides, and the magpie who gives the tutorials."""

from collections.abc import Iterator

from canvas import INK, WHITE, Canvas
from folk import card, cat, goose, magpie, marlow, omber, traveller, villager
from nature import bush, cloud, flower, leaves, mountain, mushroom, oak, pine, ridge, spark, tuft, twinkle
from props import cottage, signpost, tower

WIDTH, HEIGHT = 1000, 760
CLOTH = "M10 44q65-26 130 0t130 0t130 0v250q-65-26-130 0t-130 0t-130 0Z"
# The colour of the cloth, and the stripes on it.
FLAGS = {
    "spanish": ("#c9362f", [("M10 106q65-26 130 0t130 0t130 0v126q-65-26-130 0t-130 0t-130 0Z", "#f7c531")]),
    "french": (WHITE, [("M10 44q65-26 130 0v250q-65-26-130 0Z", "#2f55a8"),
                       ("M270 44q65-26 130 0v250q-65-26-130 0Z", "#d8423a")]),
}


def meadow(name: str, *sky: str) -> Canvas:
    """Mountains, woods and a lawn on which figures stand at y = 690."""
    c = Canvas(WIDTH, HEIGHT, name)
    c.box(0, 0, WIDTH, HEIGHT, c.fade(0, 470, *sky))
    c.glow(560, 360, 420, "#fff6c0", 0.9)
    for x, y, scale in [(150, 130, 0.6), (860, 100, 0.5)]:
        c.put(cloud, x, y, scale, "#fff6ea", "#fbd2c0", flip=x > 500)
    for x, scale in [(60, 0.62), (940, 0.7), (300, 0.46), (720, 0.42)]:
        c.put(mountain, x, 470, scale, "#9c9fd4", "#fff0ea")
    c.mist(330, 480, "#ffe6b8", 0, 0.8)
    ridge(c, 450, 16, "#b5cfa4", bottom=HEIGHT)
    c.scatter(pine, 30, (0, 455, WIDTH, 485), (0.1, 0.17), "#8fb8a4", None)
    ridge(c, 505, 18, "#a0cc7c", bottom=HEIGHT)
    c.scatter(oak, 14, (0, 520, WIDTH, 560), (0.14, 0.22), "#6fb070", "#7d8a5c", None)
    c.path("M-20 610Q300 560 560 590Q800 616 1020 576V780H-20Z", c.fade(580, HEIGHT, "#9ccf52", "#62ac48"), INK, 6)
    c.scatter(tuft, 18, (0, 630, WIDTH, 750), (0.5, 0.9), "#3f8a40")
    for petal in (WHITE, "#ffd84d", "#ff9db8"):
        c.scatter(flower, 4, (20, 710, 980, 755), (0.5, 0.75), petal)
    return c


def speech(c: Canvas, colour: str, sign: str) -> None:
    """A speech bubble with a card in it, whose tail ends at the origin."""
    c.path("M0 0L-18-40H-56Q-92-40-92-76V-164Q-92-200-56-200H56Q92-200 92-164V-76Q92-40 56-40H24Z", WHITE, INK)
    c.put(card, 0, -120, 0.8, colour, sign, angle=-8)


def note(c: Canvas, colour: str) -> None:
    """Two joined quavers."""
    c.rod("M-14 40V-50L62-68V22", colour, 12, edge=5)
    c.path("M-22-58L70-80V-46L-22-24Z", colour, INK, 5)
    for x, y in [(-36, 42), (40, 24)]:
        c.oval(x, y, 29, 22, colour, INK, 5)


def welcome() -> Canvas:
    """The wordsmith and the magpie set out."""
    c = meadow("welcome", "#4aa4dc", "#9fd8ee", "#ffe0b0")
    c.put(tower, 850, 560, 0.4, "#eadfc8", "#4a78c0")
    for x, y, roof in [(770, 574, "#d4553c"), (930, 580, "#e0913a")]:
        c.put(cottage, x, y, 0.22, roof)
    c.put(signpost, 850, 720, 0.62)
    c.put(traveller, 340, 715, 0.98)
    c.put(magpie, 730, 250, 0.72, flip=True, angle=-8)
    c.put(mushroom, 80, 720, 0.55, "#e2503c")
    c.scatter(spark, 9, (80, 200, 940, 600), (0.4, 0.8), "#fff2a0")
    return c


def everyone() -> Canvas:
    """Neighbours of every kind, all talking."""
    c = meadow("everyone", "#58b8c8", "#b8e6dc", "#fff0c0")
    c.put(villager, 180, 710, 0.88)
    c.put(marlow, 500, 716, 0.86)
    c.put(omber, 830, 710, 0.88, "#9a8cb0")
    for x, y, colour, sign in [(170, 330, "#4a9fe0", "letter"), (500, 260, "#f08a30", "star"),
                               (830, 310, "#58b558", "han")]:
        c.put(speech, x, y, 0.95, colour, sign)
    return c


def audio() -> Canvas:
    """The magpie sings to an audience of two."""
    c = meadow("audio", "#8a78cc", "#f0a8b8", "#ffd8a0")
    c.put(leaves, 20, 40, 1, "#4f9f44", INK)
    c.put(magpie, 320, 350, 1.15, True, angle=-14)
    for x, y, scale, angle, colour in [(620, 280, 0.75, -12, "#ffc33d"), (760, 160, 1, 10, "#4a9fe0"),
                                       (880, 320, 0.8, -6, "#ec7fa9")]:
        c.put(note, x, y, scale, colour, angle=angle)
    for x, y, scale in [(610, 140, 0.8), (740, 370, 0.6), (920, 170, 0.7)]:
        c.put(twinkle, x, y, scale)
    c.put(bush, 90, 740, 0.9, "#4f9f44", INK, "#e2503c")
    c.put(cat, 560, 716, 0.95)
    c.put(goose, 810, 716, 0.95, flip=True)
    return c


def course(name: str, cloth: str, stripes: list[tuple[str, str]]) -> Canvas:
    """The wordsmith arrives under a country's flag."""
    c = meadow(name, "#4aa4dc", "#9fd8ee", "#ffe0b0")
    c.put(cottage, 840, 640, 0.5, "#d4553c")
    with c.at(500, 50):
        c.rod("M0 20V660", "#b57a46", 16)
        for shape, colour in [(CLOTH, cloth), *stripes]:
            c.path(shape, colour)
        c.path(CLOTH, None, INK, 7)
        c.dot(0, 16, 20, "#ffc33d", INK)
    c.put(bush, 520, 730, 0.5, "#4f9f44", INK, "#e2503c")
    c.put(traveller, 230, 715, 0.85)
    c.put(magpie, 330, 170, 0.5, angle=-8)
    return c


def guide() -> Canvas:
    """The magpie before a disc of sky."""
    c = Canvas(320, 320, "guide")
    c.dot(160, 168, 132, c.fade(40, 300, "#8fd0ec", "#fff0c0"), INK, 7)
    c.put(magpie, 186, 200, 0.7, angle=-10)
    return c


def pictures() -> Iterator[tuple[str, Canvas]]:
    """The first three slides, the guide, and the slides of the courses."""
    for painter in (welcome, everyone, audio, guide):
        yield f"onboarding/{painter.__name__}", painter()
    for name, flag in FLAGS.items():
        yield f"onboarding/{name}", course(name, *flag)
