"""The two logos and the app's icon. The letters are drawn here, as pen strokes."""

from collections.abc import Iterator

from canvas import INK, WHITE, Canvas, shade
from folk import card, card_fan, magpie
from nature import leaf, leaves, pine, twinkle
from props import PALE_WOOD

# One tracing of a word: its paint, its width, and how far down it is moved.
Pass = tuple[str, int, int]
RIM: list[Pass] = [(INK, 112, 16), (INK, 112, 0)]

# For each letter: its strokes on a baseline at y = 0, and the distance to the next letter.
LETTERS = {
    "T": ("M-6-176Q-16-208 30-208Q110-200 180-216M88-204Q78-100 88 0", 152),
    "S": ("M132-182C90-228 4-208 8-154C12-98 138-112 138-48C138 12 40 20-4-28", 192),
    "O": ("M84-206C-28-206-28 2 84 2C196 2 196-206 84-206Z", 224),
    "a": ("M98-122V-24Q98 2 116-2M98-84C70-148 0-124 0-56C0 12 76 16 98-44", 166),
    "b": ("M2-210V0M2-80C30-146 102-126 102-60C102 10 26 16 2-40", 152),
    "e": ("M4-56Q60-52 98-74C96-142 0-144 0-60C0 6 64 12 98-14", 146),
    "g": ("M98-122V20C98 98 20 96-8 62M98-84C70-148 0-124 0-60C0 4 76 10 98-48", 152),
    "l": ("M2-212V-32Q2 2 30-2", 78),
    "m": ("M0-122V0M0-80C16-136 76-138 76-80V0M76-80C92-136 152-138 152-80V0", 206),
    "r": ("M0-122V0M0-66Q14-132 68-120", 112),
    "s": ("M78-112C40-136 0-122 4-92C8-58 80-68 82-30C82 6 30 10 0-12", 132),
    "v": ("M0-122Q20-50 50 0Q82-50 100-122", 144),
}


def word(c: Canvas, text: str, arch: float, *passes: Pass) -> None:
    """A word centred on the origin and bent over a gentle arch, traced once for each pass."""
    x = -(sum(LETTERS[letter][1] for letter in text) - 48) / 2
    placed = []
    for letter in text:
        strokes, advance = LETTERS[letter]
        placed.append((strokes, x, arch * x * x, arch * 115 * (x + advance / 2)))
        x += advance
    for paint, width, drop in passes:
        for strokes, left, top, angle in placed:
            with c.at(left, top + drop, angle=angle):
                c.stroke(strokes, paint, width)


def face(c: Canvas, *colours: str) -> list[Pass]:
    """The passes that make raised letters, coloured from top to bottom."""
    return [(INK, 62, 12), (INK, 62, 0), (shade(colours[-1], 0.25), 42, 9), (WHITE, 42, -2),
            (c.fade(-210, 20, *colours), 40, 2)]


def sprig(c: Canvas, colour: str) -> None:
    """A spray of three leaves."""
    for angle, scale in [(-44, 0.75), (44, 0.75), (0, 1)]:
        c.put(leaf, 0, 0, scale, colour, angle=angle)


def tessal_saga() -> Canvas:
    """The platform's logo."""
    c = Canvas(1000, 760)
    for x, y, angle in [(210, 520, -90), (790, 520, 90), (240, 600, -135), (760, 600, 135)]:
        c.put(sprig, x, y, 0.72, "#78c04a", angle=angle)
    for x, y, angle, colour, sign in [(440, 128, -22, "#4a9fe0", "letter"), (660, 128, 22, "#58b558", "han"),
                                      (550, 96, 0, "#f08a30", "star")]:
        c.put(card, x, y, 1.08, colour, sign, angle=angle)
    plate = [("#2f7a58", 96, 6)]
    c.box(230, 330, 540, 200, "#2f7a58", INK, width=8)
    for upper, lower in [(RIM, RIM), (plate, plate), (face(c, "#fff6b8", "#ffd23f", "#f5921e"),
                                                      face(c, WHITE, "#fff0c4", "#f5c56a"))]:
        if upper is plate:
            c.box(240, 330, 520, 200, "#2f7a58")
        c.put(word, 500, 328, 1.02, "Tessal", 0.00012, *upper)
        c.put(word, 500, 600, 0.94, "Saga", 0.0001, *lower)
    for x, y, scale in [(130, 150, 1.3), (880, 130, 1), (760, 470, 0.8)]:
        c.put(twinkle, x, y, scale)
    return c


def ombervale() -> Canvas:
    """The adventure's logo."""
    c = Canvas(1000, 460)
    c.dot(500, 150, 118, "#fff0c4", INK, 8)
    for flip in (False, True):
        with c.at(500, 200, flip=flip):
            c.rod("M70 0C170-20 230-80 236-168M150-26Q140-80 160-124M206-72Q260-76 296-120", PALE_WOOD, 20, edge=7)
            c.put(sprig, 330, 110, 0.6, "#58b58a", angle=130)
            c.put(sprig, 110, 120, 0.56, "#78c04a", angle=150)
    for x, scale in [(440, 0.24), (562, 0.26), (500, 0.34)]:
        c.put(pine, x, 236, scale, "#3f8f6c")
    c.oval(124, 270, 30, 50, "#54388c")
    c.put(word, 500, 312, 0.65, "Ombervale", 0.00007, *RIM, ("#54388c", 96, 6), *face(c, "#f4ffd0", "#b5ea6a",
                                                                                      "#4fbf7c"))
    return c


def icon() -> Canvas:
    """The app's icon: Quill over a fan of cards. It fills its square, for the platform to round."""
    c = Canvas(1024, 1024, "icon")
    c.box(0, 0, 1024, 1024, c.fade(0, 1024, "#2f9fd8", "#7fdcd0", "#ffe9a0"))
    c.glow(512, 480, 560, "#fffbd8", 0.9)
    c.put(card_fan, 512, 960, 2.75)
    for i, (x, y) in enumerate([(30, 930), (994, 930), (270, 1010), (754, 1010), (512, 1040)]):
        c.put(leaves, x, y, 1.6, "#56ac48", INK, variant=i % 3)
    c.put(magpie, 540, 366, 1.5, angle=4)
    return c


def pictures() -> Iterator[tuple[str, Canvas]]:
    """The logos and the icon."""
    yield "title/logo", tessal_saga()
    yield "title/ombervale", ombervale()
    yield "title/icon", icon()
