"""The speakers' portraits, a bust for each pose, and their figures in the camp."""

from collections.abc import Callable, Iterator

from canvas import INK, WHITE, Canvas, light, scallop, shade
from folk import eyes, magpie
from props import GOLD, PARCHMENT

BRASS = "#d9a441"

POSES = ("neutral", "inquisitive", "laughing", "worried", "sad", "angry", "happy", "excited")
SIZE = 480
MARLOW_SKIN, BEARD, CAP, APRON, SHIRT = "#b87a4e", "#c98f5e", "#d9443a", "#4f9a5c", "#f1dfb4"
BLACK, TEAL, BEAK = "#2d3046", "#2fa39a", "#f2a33c"


def brows(c: Canvas, x: float, y: float, gap: float, pose: str, width: float = 8) -> None:
    """Two brows whose slant tells the mood."""
    tilt = {"worried": -10, "sad": -12, "angry": 12, "inquisitive": 0, "excited": -4}.get(pose, 0)
    lift = {"inquisitive": -10, "excited": -12, "laughing": -6, "happy": -4, "worried": -4}.get(pose, 0)
    for side in (-1, 1):
        cx = x + side * gap / 2
        rise = -8 if pose == "inquisitive" and side == 1 else 0
        c.stroke(f"M{cx - 24} {y + lift + rise - side * tilt * -1 * (1 if side < 0 else -1)}"
                 f"L{cx + 24} {y + lift + rise + side * tilt * (1 if side < 0 else -1) * -1}", INK, width)


def mouth(c: Canvas, x: float, y: float, pose: str, size: float = 1) -> None:
    """The mouth of each pose."""
    w = 34 * size
    if pose in ("happy", "excited", "laughing"):
        deep = {"happy": 22, "excited": 34, "laughing": 40}[pose] * size
        c.path(f"M{x - w} {y}Q{x} {y + deep * 2} {x + w} {y}Z", "#7a2b33", INK, 5)
        if pose != "happy":
            c.path(f"M{x - w * 0.6} {y + deep * 0.9}Q{x} {y + deep * 1.3} {x + w * 0.6} {y + deep * 0.9}Q{x} {y + deep * 0.6}"
                   f" {x - w * 0.6} {y + deep * 0.9}Z", "#e06d6d")
    elif pose in ("sad", "worried"):
        bend = 14 if pose == "sad" else 6
        c.stroke(f"M{x - w * 0.8} {y + bend}Q{x} {y - bend} {x + w * 0.8} {y + bend}", INK, 7)
    elif pose == "angry":
        c.path(f"M{x - w * 0.8} {y + 10}Q{x} {y - 8} {x + w * 0.8} {y + 10}Q{x} {y + 22} {x - w * 0.8} {y + 10}Z",
               "#7a2b33", INK, 5)
    elif pose == "inquisitive":
        c.oval(x + 6, y + 6, 12 * size, 14 * size, "#7a2b33", INK, 5)
    else:
        c.stroke(f"M{x - w * 0.7} {y + 4}Q{x} {y + 14} {x + w * 0.7} {y + 4}", INK, 7)


def extras(c: Canvas, x: float, y: float, pose: str) -> None:
    """Tears, sweat, sparkles and steam."""
    if pose == "sad":
        c.path(f"M{x - 40} {y + 20}q-12 22 0 30q12-8 0-30Z", "#7fd0e8", INK, 4)
    elif pose == "worried":
        c.path(f"M{x + 112} {y - 60}q-14 24 0 34q14-10 0-34Z", "#bfe8f5", INK, 4)
    elif pose == "excited":
        for dx, dy, r in ((-130, -70, 16), (120, -100, 20), (140, -10, 12)):
            c.path(f"M{x + dx} {y + dy - r}L{x + dx + r * 0.3} {y + dy - r * 0.3}L{x + dx + r} {y + dy}"
                   f"L{x + dx + r * 0.3} {y + dy + r * 0.3}L{x + dx} {y + dy + r}L{x + dx - r * 0.3} {y + dy + r * 0.3}"
                   f"L{x + dx - r} {y + dy}L{x + dx - r * 0.3} {y + dy - r * 0.3}Z", GOLD, INK, 3)
    elif pose == "angry":
        c.stroke(f"M{x + 120} {y - 110}l16-16m-2 26l22-4m-40-16l-4-22", "#d9443a", 7)
    elif pose == "laughing":
        c.stroke(f"M{x - 130} {y - 20}l-24-8M{x - 128} {y + 6}l-26 4", INK, 6)


def backdrop(c: Canvas, colour: str) -> None:
    """A round plate of colour behind the bust."""
    c.dot(SIZE / 2, SIZE / 2, 226, c.fade(20, 460, light(colour, 0.35), colour), INK, 8)


def marlow_bust(pose: str) -> Callable[[], Canvas]:
    """Marlow from the chest up."""
    def paint() -> Canvas:
        c = Canvas(SIZE, SIZE, f"marlow-{pose}")
        backdrop(c, "#e8c27a")
        cx, cy = 240, 250
        c.path(f"M{cx - 200} 480Q{cx - 190} {cy + 90} {cx} {cy + 80}Q{cx + 190} {cy + 90} {cx + 200} 480Z", SHIRT, INK, 7)
        c.path(f"M{cx - 110} 480L{cx - 96} {cy + 130}H{cx + 96}L{cx + 110} 480Z", APRON, INK, 7)
        c.oval(cx, cy, 120, 112, MARLOW_SKIN, INK, 7)
        c.oval(cx - 120, cy + 6, 22, 30, MARLOW_SKIN, INK, 6)
        c.oval(cx + 120, cy + 6, 22, 30, MARLOW_SKIN, INK, 6)
        c.path(scallop(c.rng, cx, cy + 96, 128, 80, 13), BEARD, INK, 6)
        c.stroke(f"M{cx - 30} {cy + 124}l-8 30M{cx + 46} {cy + 116}l10 26", "#e8d48a", 6)
        eyes(c, cx, cy - 8, 86, 13 if pose != "laughing" else 0.1)
        if pose == "laughing":
            c.stroke(f"M{cx - 60} {cy - 6}q17-16 34 0M{cx + 26} {cy - 6}q17-16 34 0", INK, 7)
        brows(c, cx, cy - 50, 86, pose, 11)
        c.oval(cx, cy + 30, 24, 20, "#cf8560", INK, 5)
        mouth(c, cx, cy + 66, pose, 1.1)
        c.path(f"M{cx - 130} {cy - 70}C{cx - 130} {cy - 220} {cx + 130} {cy - 220} {cx + 130} {cy - 70}Z", CAP, INK, 7)
        c.rod(f"M{cx - 134} {cy - 66}Q{cx} {cy - 100} {cx + 134} {cy - 66}", shade(CAP, 0.2), 30)
        c.dot(cx + 10, cy - 196, 26, PARCHMENT, INK, 6)
        extras(c, cx, cy, pose)
        return c
    return paint


def quill_bust(pose: str) -> Callable[[], Canvas]:
    """Quill, perched, looking right."""
    def paint() -> Canvas:
        c = Canvas(SIZE, SIZE, f"quill-{pose}")
        backdrop(c, "#8fd0ec")
        cx, cy = 230, 230
        c.path(f"M{cx - 60} {cy + 110}Q{cx - 190} {cy + 180} {cx - 230} {cy + 250}L{cx - 150} {cy + 260}"
               f"Q{cx - 90} {cy + 200} {cx - 20} {cy + 170}Z", TEAL, INK, 6)
        c.oval(cx, cy + 150, 130, 120, BLACK, INK, 7)
        c.path(f"M{cx - 80} {cy + 200}Q{cx + 10} {cy + 110} {cx + 110} {cy + 170}Q{cx + 60} {cy + 260} {cx - 30} {cy + 250}Z",
               WHITE)
        c.path(f"M{cx - 120} {cy + 100}C{cx - 150} {cy + 200} {cx - 60} {cy + 270} {cx + 10} {cy + 240}"
               f"Q{cx - 60} {cy + 170} {cx - 40} {cy + 90}Z", "#3a8fc4", INK, 6)
        c.dot(cx + 20, cy, 108, BLACK, INK, 7)
        open_beak = pose in ("laughing", "excited", "happy", "angry", "inquisitive")
        if open_beak:
            c.path(f"M{cx + 110} {cy - 10}L{cx + 210} {cy + 4}L{cx + 118} {cy + 20}Z", BEAK, INK, 5)
            c.path(f"M{cx + 112} {cy + 26}L{cx + 190} {cy + 40}L{cx + 110} {cy + 50}Z", shade(BEAK, 0.15), INK, 5)
        else:
            c.path(f"M{cx + 110} {cy - 6}L{cx + 214} {cy + 22}L{cx + 108} {cy + 40}Z", BEAK, INK, 5)
        c.oval(cx + 60, cy - 20, 34, 38, WHITE)
        if pose == "laughing":
            c.stroke(f"M{cx + 42} {cy - 20}q18-18 36 0", INK, 8)
        else:
            c.dot(cx + 68 - (8 if pose == "worried" else 0), cy - 18, 16 if pose != "excited" else 20, INK)
            c.dot(cx + 74, cy - 26, 6, WHITE)
        tilt = {"angry": 14, "worried": -14, "sad": -16, "inquisitive": -6}.get(pose, 0)
        c.stroke(f"M{cx + 30} {cy - 64 - tilt}L{cx + 92} {cy - 64 + tilt}", WHITE if pose != "angry" else "#f5d4d4", 10)
        c.path(f"M{cx - 60} {cy + 70}Q{cx + 20} {cy + 120} {cx + 110} {cy + 80}L{cx + 104} {cy + 112}"
               f"Q{cx + 10} {cy + 150} {cx - 66} {cy + 104}Z", GOLD, INK, 5)
        extras(c, cx + 20, cy, pose)
        return c
    return paint


SINCLAIR_SKIN, COAT, STAIN, AVARENE_SKIN, BRAID, UNIFORM = "#f6d9c2", "#efe4cc", "#c9a26a", "#7a4a32", "#d8dde6", "#3f63a8"


def sinclair_bust(pose: str) -> Callable[[], Canvas]:
    """Dr. Sinclair: a dandelion of white hair, goggles pushed up, a tea-stained coat and pencils."""
    def paint() -> Canvas:
        c = Canvas(SIZE, SIZE, f"sinclair-{pose}")
        backdrop(c, "#b9e0a8")
        cx, cy = 240, 250
        c.path(f"M{cx - 190} 480Q{cx - 180} {cy + 110} {cx} {cy + 100}Q{cx + 180} {cy + 110} {cx + 190} 480Z", COAT, INK, 7)
        c.path(f"M{cx - 40} {cy + 100}L{cx} {cy + 200}L{cx + 40} {cy + 100}Z", WHITE, INK, 5)
        c.oval(cx - 110, cy + 200, 30, 22, STAIN)
        c.oval(cx + 120, cy + 170, 20, 16, STAIN)
        for x, colour in ((cx + 96, "#e8603c"), (cx + 118, "#4a9fe0"), (cx + 140, GOLD)):
            c.rod(f"M{x} {cy + 150}l6-60", colour, 14)
        c.path(scallop(c.rng, cx, cy - 40, 170, 140, 15), WHITE, INK, 7)
        c.oval(cx, cy, 96, 108, SINCLAIR_SKIN, INK, 7)
        c.oval(cx - 96, cy + 10, 18, 26, SINCLAIR_SKIN, INK, 6)
        c.oval(cx + 96, cy + 10, 18, 26, SINCLAIR_SKIN, INK, 6)
        eyes(c, cx, cy + 4, 76, 12 if pose != "laughing" else 0.1)
        if pose == "laughing":
            c.stroke(f"M{cx - 54} {cy + 6}q16-16 32 0M{cx + 22} {cy + 6}q16-16 32 0", INK, 7)
        brows(c, cx, cy - 34, 76, pose, 9)
        c.path(f"M{cx - 4} {cy + 14}q16 24 0 34", None, INK, 5)
        mouth(c, cx, cy + 58, pose, 0.9)
        c.rod(f"M{cx - 100} {cy - 70}Q{cx} {cy - 100} {cx + 100} {cy - 70}", "#8a5a38", 18)
        for x in (cx - 40, cx + 40):
            c.dot(x, cy - 82, 34, BRASS, INK, 6)
            c.dot(x, cy - 82, 20, "#bfe8f5", INK, 4)
        c.oval(cx - 60, cy + 40, 14, 9, "#f4a7a0")
        c.oval(cx + 60, cy + 40, 14, 9, "#f4a7a0")
        extras(c, cx, cy, pose)
        return c
    return paint


def avarene_bust(pose: str) -> Callable[[], Canvas]:
    """Commander Avarene: a silver braid over one shoulder and a blue coat with a golden hawk."""
    def paint() -> Canvas:
        c = Canvas(SIZE, SIZE, f"avarene-{pose}")
        backdrop(c, "#c3cdea")
        cx, cy = 240, 240
        c.path(f"M{cx - 200} 480Q{cx - 190} {cy + 110} {cx} {cy + 100}Q{cx + 190} {cy + 110} {cx + 200} 480Z", UNIFORM, INK, 7)
        c.path(f"M{cx - 60} {cy + 96}H{cx + 60}L{cx + 40} {cy + 150}H{cx - 40}Z", shade(UNIFORM, 0.25), INK, 5)
        c.path(f"M{cx - 150} {cy + 190}l40-30l40 30l-40 40Z", GOLD, INK, 5)
        c.stroke(f"M{cx + 60} {cy + 200}h90M{cx + 70} {cy + 230}h70", GOLD, 8)
        c.path(f"M{cx - 110} {cy - 30}C{cx - 130} {cy - 170} {cx + 130} {cy - 170} {cx + 110} {cy - 30}Z", BRAID, INK, 7)
        c.oval(cx, cy + 4, 98, 110, AVARENE_SKIN, INK, 7)
        c.path(f"M{cx - 100} {cy - 10}C{cx - 90} {cy - 120} {cx + 90} {cy - 120} {cx + 100} {cy - 10}"
               f"Q{cx + 40} {cy - 70} {cx - 20} {cy - 60}Q{cx - 70} {cy - 50} {cx - 100} {cy - 10}Z", BRAID, INK, 6)
        for i in range(5):
            c.oval(cx + 112 + i * 6, cy + 40 + i * 44, 26, 30, BRAID, INK, 5)
        eyes(c, cx, cy + 6, 76, 11)
        brows(c, cx, cy - 30, 76, pose if pose != "neutral" else "angry", 9)
        c.oval(cx, cy + 34, 16, 12, shade(AVARENE_SKIN, 0.2), INK, 4)
        mouth(c, cx, cy + 64, pose, 0.85)
        extras(c, cx, cy, pose)
        return c
    return paint


BARK, AMBER, MOSS_GREEN = "#9a8aa8", "#ffb636", "#7fae4a"

def marlow_figure(c: Canvas) -> None:
    """Marlow standing at ease, about 460 tall."""
    c.shadow(0, 0, 130)
    c.rod("M-40-120V-10M40-120V-10", "#5b4a66", 46)
    c.rod("M-56-8h40M24-8h48", "#6b4430", 34)
    c.oval(0, -220, 124, 130, SHIRT, INK, 7)
    c.solid("M-70-310H70L84-250Q120-200 104-100Q0-70-104-100Q-120-200-84-250Z", APRON,
            "M-84-250Q-120-200-104-100L-64-90Q-84-200-52-310H-70Z")
    c.rod("M-110-290Q-150-220-120-150M110-290Q150-220 120-150", SHIRT, 46)
    c.dot(-120, -146, 26, MARLOW_SKIN, INK)
    c.dot(120, -146, 26, MARLOW_SKIN, INK)
    c.oval(10, -390, 80, 76, MARLOW_SKIN, INK)
    c.path(scallop(c.rng, 16, -318, 84, 56, 11), BEARD, INK)
    eyes(c, 30, -404, 52)
    c.stroke("M-4-428l24-8M52-436l24 8", INK, 8)
    c.oval(40, -376, 18, 14, "#cf8560", INK, 4)
    c.path("M-70-436C-76-536 90-546 100-452Z", CAP, INK)
    c.rod("M-66-436Q14-470 100-452", shade(CAP, 0.2), 22)
    c.dot(-10, -524, 20, PARCHMENT, INK)


def quill_figure(c: Canvas) -> None:
    """Quill on a perch post, about 300 tall."""
    c.shadow(0, 0, 60)
    c.rod("M0-4V-190", "#96623c", 30)
    c.rod("M-60-190H60", "#b07844", 24)
    with c.at(0, -250, 0.8):
        magpie(c)


def sinclair_figure(c: Canvas) -> None:
    """Sinclair standing, a notebook in hand, about 480 tall."""
    c.shadow(0, 0, 100)
    c.rod("M-26-140V-10M26-140V-10", "#5b4a66", 30)
    c.rod("M-40-8h30M16-8h40", "#6b4430", 26)
    c.path("M-80-330Q-110-200-96-120H96Q110-200 80-330Q0-350-80-330Z", COAT, INK, 7)
    c.oval(-60, -200, 20, 16, STAIN)
    c.rod("M-78-320Q-120-240-96-170M78-320Q130-260 100-210", COAT, 34)
    c.box(84, -250, 60, 76, "#a8483c", INK, 5, 6)
    c.dot(-96, -166, 20, SINCLAIR_SKIN, INK)
    c.path(scallop(c.rng, 0, -420, 110, 90, 13), WHITE, INK)
    c.oval(0, -390, 64, 70, SINCLAIR_SKIN, INK)
    eyes(c, 14, -392, 44)
    c.rod("M-60-436Q0-452 60-436", "#8a5a38", 12)
    for x in (-22, 26):
        c.dot(x, -444, 20, BRASS, INK, 5)
    c.stroke("M-6-358q14 10 30 0", INK, 6)


def avarene_figure(c: Canvas) -> None:
    """Avarene at attention, her book of fines under an arm, about 500 tall."""
    c.shadow(0, 0, 110)
    c.rod("M-30-150V-10M30-150V-10", "#2d3046", 34)
    c.rod("M-44-8h34M20-8h44", "#2d2a30", 28)
    c.path("M-90-350Q-116-220-100-130H100Q116-220 90-350Q0-372-90-350Z", UNIFORM, INK, 7)
    c.path("M-30-300l30-24l30 24l-30 30Z", GOLD, INK, 5)
    c.rod("M-88-340Q-124-260-100-180M88-340Q124-260 100-180", UNIFORM, 36)
    c.box(-130, -220, 56, 70, "#7a5236", INK, 5, 6)
    c.dot(100, -176, 20, AVARENE_SKIN, INK)
    c.oval(0, -420, 64, 72, AVARENE_SKIN, INK)
    c.path("M-66-430C-60-520 60-520 66-430Q20-470-30-462Z", BRAID, INK, 6)
    for i in range(4):
        c.oval(70 + i * 4, -390 + i * 36, 18, 22, BRAID, INK, 4)
    eyes(c, 14, -420, 44)
    c.stroke("M-12-446l22 6M32-440l22-6", INK, 7)
    c.stroke("M-4-384h28", INK, 6)


def runa_caged_figure(c: Canvas) -> None:
    """Runa sitting in her wicker cage at Raptor's Watch, about 420 tall."""
    c.shadow(0, 0, 150)
    c.oval(0, -14, 150, 26, "#a8743e", INK)
    with c.at(0, -40, 0.78):
        c.rod("M-38-300Q-50-350-84-372M-52-338q10-20 4-44M44-300Q56-350 90-372M58-338q-10-20-4-44", "#e6d8c0", 11,
              edge=5)
        c.path("M-40-40Q-60-150-40-170H40Q60-150 40-40Z", shade(BARK, 0.1), INK)
        c.path("M-70-244L-146-268Q-126-206-70-204ZM70-244L140-268Q124-206 70-204Z", BARK, INK)
        c.oval(2, -226, 84, 76, BARK, INK)
        c.path(scallop(c.rng, 0, -286, 74, 28, 10), MOSS_GREEN, INK)
        for x in (-26, 34):
            c.oval(x, -222, 22, 26, AMBER, INK, 4)
            c.oval(x + 4, -218, 9, 12, INK)
    for x in range(-130, 140, 44):
        c.stroke(f"M{x}-20Q{x * 1.05}-250 {x * 0.2}-390", "#c08a4a", 9)
    c.stroke("M-150-20Q-150-330 0-392Q150-330 150-20", "#a8743e", 12)
    for y in (-120, -240):
        c.stroke(f"M-146 {y}Q0 {y + 30} 146 {y}", "#a8743e", 9)
    c.dot(0, -400, 16, GOLD, INK, 5)


def pictures() -> Iterator[tuple[str, Canvas]]:
    """Every pose of the speakers, then their figures."""
    for pose in POSES:
        if pose != "laughing":
            yield f"portraits/marlow-{pose}", marlow_bust(pose)()
        yield f"portraits/quill-{pose}", quill_bust(pose)()
        yield f"portraits/sinclair-{pose}", sinclair_bust(pose)()
        if pose not in ("laughing", "excited"):
            yield f"portraits/avarene-{pose}", avarene_bust(pose)()
    for name, painter, width, height in (("marlow", marlow_figure, 360, 600), ("quill", quill_figure, 300, 440),
                                         ("sinclair", sinclair_figure, 320, 560), ("avarene", avarene_figure, 320, 580),
                                         ("runa-caged", runa_caged_figure, 340, 460)):
        c = Canvas(width, height, name)
        c.put(painter, width / 2, height - 30)
        yield f"camp/figures/{name}", c
