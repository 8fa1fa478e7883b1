"""Things that were built. Each stands on the origin."""

from canvas import INK, Canvas, light, scallop, shade

WOOD, PALE_WOOD, PARCHMENT, GOLD, IRON = "#96623c", "#cf9a5c", "#fbeecb", "#ffc93c", "#6d7483"


def lantern(c: Canvas, colour: str = "#ffd66b") -> None:
    """A lit lantern that hangs from the origin."""
    c.glow(0, 56, 170, colour, 0.65)
    c.dot(0, 8, 9, None, INK, 5)
    c.path("M-22 34h44l5 48h-54Z", light(colour, 0.3), INK, 5)
    c.path("M0 44q18 22 0 32q-18-10 0-32Z", "#fffdf0")
    c.path("M-30 36L-10 16h20L30 36ZM-30 82h60l-8 12h-44Z", "#6b4a34", INK, 5)


def signpost(c: Canvas) -> None:
    """A post with two arrows."""
    c.shadow(0, 0, 60)
    c.box(-13, -270, 26, 272, WOOD, INK, 8)
    c.path("M-80-250L76-258L114-226L78-190L-78-186Z", PALE_WOOD, INK)
    c.path("M74-166L-70-172L-106-140L-72-108L72-106Z", "#b9824a", INK)
    c.stroke("M-54-226h70m16 0h30M-54-208h50M-54-146h30m16 0h56M-30-128h60", "#6b4428", 6)


def menhir(c: Canvas, stone: str, shine: str) -> None:
    """A standing stone with a shining rune."""
    c.solid("M-64 0L-72-170L-44-290L22-312L62-240L70 0Q0 14-64 0Z", stone, "M22-312L62-240L70 0L30 6L34-220Z")
    c.glow(-10, -170, 130, shine, 0.6)
    c.stroke("M-12-246V-96M-12-226l26 24l-26 26M-12-160l-26 22l26 24", light(shine, 0.5), 9)


def arch(c: Canvas, stone: str, line: str, shine: str) -> None:
    """An ancient gate with light in it."""
    c.glow(0, -190, 360, shine, 0.55)
    c.path("M-120 0V-260a120 120 0 0 1 240 0V0Z", c.fade(-380, 0, shine, "#ffffff", opacities=(0.45, 0.9)))
    c.solid("M-190 0V-260a190 190 0 0 1 380 0V0H120V-260a120 120 0 0 0-240 0V0Z", stone,
            "M-142 0V-260a142 142 0 0 1 284 0V0H120V-260a120 120 0 0 0-240 0V0Z", line)
    c.stroke("M-190-90h70M-190-180h70M-190-270h70M190-90h-70M190-180h-70M190-270h-70M-140-388l52 46M140-388l-52 46",
             line, 5)
    c.path("M-40-470h80l-14 100h-52Z", light(stone, 0.2), line)
    c.path("M0-446l16 26l-16 26l-16-26Z", shine)
    c.box(-220, -14, 440, 30, stone, line, 8)


def mine_frame(c: Canvas) -> None:
    """The timbered mouth of a mine."""
    c.box(-120, -330, 240, 330, "#141228")
    c.rod("M-124 0L-112-330M124 0L112-330M-112-250l66-76M112-250l-66-76", WOOD, 28)
    c.box(-170, -366, 340, 46, PALE_WOOD, INK, 8)
    c.put(lantern, 0, -320, 0.8)


def cottage(c: Canvas, roof: str) -> None:
    """A half-timbered house with lit windows."""
    c.shadow(0, 0, 200)
    c.box(70, -340, 44, 110, "#a59c98", INK, 4)
    c.solid("M-140 0V-170L0-300L140-170V0Z", PARCHMENT, "M-140-140V-170L0-300L140-170V-140L0-262Z")
    c.stroke("M-136-130H136M-20-130V-4", WOOD, 11)
    c.solid("M-186-140Q-90-230 0-350Q90-230 186-140L150-122Q70-190 0-272Q-70-190-150-122Z", roof,
            "M0-350Q90-230 186-140L150-122Q70-190 0-272Z")
    c.box(-146, -22, 292, 24, "#a59c98", INK, 6, 5)
    c.path("M-110 0V-70a34 34 0 0 1 68 0V0Z", WOOD, INK)
    c.glow(58, -70, 110, "#ffd66b", 0.6)
    c.box(26, -102, 66, 60, "#ffd66b", INK, 8)
    c.dot(0, -186, 24, "#ffd66b", INK)
    c.dot(-54, -44, 5, GOLD)
    c.box(18, -46, 82, 16, WOOD, INK, 4, 5)
    c.stroke("M-150-156l22 12M-110-198l22 14M-70-244l20 16M-32-290l20 14", shade(roof, 0.4), 4)
    c.stroke("M59-102v56M26-72h66M0-210v48", INK, 5)


def tower(c: Canvas, stone: str, roof: str) -> None:
    """A round tower with a pennant."""
    c.shadow(0, 0, 130)
    c.solid("M-90 0L-66-330H66L90 0Q0 22-90 0Z", stone, "M26-330H66L90 0L40 9Z")
    c.stroke("M-60-120h36M10-160h40M-50-290h30M20-70h34", shade(stone, 0.4), 6)
    c.path("M-32 8V-50a28 28 0 0 1 56 0V10Z", WOOD, INK)
    c.path("M-22-200v-44a18 18 0 0 1 36 0v44Z", "#ffd66b", INK)
    c.path("M0-590q40-6 84 20q-40 24-84 22Z", GOLD, INK, 5)
    c.stroke("M0-500v-92", INK)
    c.solid("M-112-320Q-36-400 0-520Q36-400 112-320Q0-290-112-320Z", roof, "M0-520Q36-400 112-320L40-307Q20-400 0-520Z")


def tent(c: Canvas, cloth: str) -> None:
    """A patched ridge tent with a light inside."""
    c.shadow(50, 0, 350)
    c.stroke("M-70-350L-340 10M190-372L400-30", PARCHMENT, 5)
    c.path("M-70-350Q60-336 190-372Q250-190 350-40L150 6Z", shade(cloth, 0.2), INK, 7)
    c.path("M10-344L62-347Q140-160 258-19L204-6Q84-160 10-344ZM112-354L154-363Q220-190 324-34L292-27Q184-180 112-354Z",
           shade(PARCHMENT, 0.15))
    c.stroke("M-70-350Q60-336 190-372Q250-190 350-40L150 6", INK, 7)
    c.rod("M-92-392L-56-326M-48-392L-84-326M190-370l6-36", WOOD, 11)
    c.path("M-70-350Q-150-150-280 0Q-70 18 150 6Q10-150-70-350Z", cloth, INK, 7)
    c.path("M-70-270Q-100-110-176 7L44 9Q-40-110-70-270Z", c.fade(-270, 10, "#3a2420", "#7a4526", "#ffbe5c"), INK)
    c.path("M-70-270Q-100-110-176 7Q-180-50-204-76Q-120-150-70-270ZM-70-270Q-40-110 44 9Q46-50 68-76Q-20-150-70-270Z",
           PARCHMENT, INK)
    c.rod("M-340 18l-8-34M400-22l8-34", PALE_WOOD, 8, edge=4)


def flame(c: Canvas) -> None:
    """A camp fire's flames."""
    c.path("M0 0C-90 0-96-80-58-136Q-54-104-36-96C-50-160-10-200 8-244C20-190 60-170 52-112Q70-120 74-146C104-80 90 0 0 0Z", "#f4682c", INK)
    c.path("M0-4C-56-4-62-50-40-84Q-30-62-18-62C-24-104-2-130 6-158C20-116 40-100 32-62Q44-66 50-80C64-40 50-4 0-4Z",
           "#ffb52e")
    c.path("M0-6C-34-8-26-48 2-84C26-50 36-8 0-6Z", "#fff3b0")


def hearth(c: Canvas) -> None:
    """Logs in a ring of stones."""
    c.glow(0, -70, 300, "#ffc45c", 0.6, 0.47)
    c.oval(0, -10, 124, 44, "#4a342c")
    for x, y in [(-80, -44), (0, -54), (80, -44)]:
        c.oval(x, y, 38, 22, "#b9a79c", INK)
    c.rod("M-74 0L56-44M74 0L-56-44", WOOD, 24)
    for x, y in [(-128, -16), (128, -16), (-92, 18), (92, 18), (-32, 32), (34, 32)]:
        c.oval(x, y, 36, 25, "#9c9aa2", INK)
        c.oval(x - 4, y - 8, 22, 9, "#e3cdb0")


def barrel(c: Canvas) -> None:
    """A barrel."""
    c.shadow(0, 0, 80)
    c.solid("M-50 0Q-76-70-50-140H50Q76-70 50 0Q0 16-50 0Z", "#b07844", "M22-140H50Q76-70 50 0L22 6Q38-70 22-140Z")
    c.rod("M-60-36Q0-18 60-36M-60-102Q0-84 60-102", IRON, 8, edge=3)
    c.oval(0, -140, 50, 15, PALE_WOOD, INK)


def crate(c: Canvas) -> None:
    """A crate."""
    c.shadow(0, 0, 90)
    c.box(-66, -120, 132, 120, PALE_WOOD, INK, 6)
    c.box(-46, -100, 92, 80, WOOD, INK, width=4)
    c.rod("M-40-26L40-94", PALE_WOOD, 14, edge=4)


def fence(c: Canvas) -> None:
    """A length of fence."""
    c.rod("M-150-84L150-92M-150-40L150-44", WOOD, 15, edge=5)
    for x in (-120, 0, 120):
        c.path(f"M{x - 15} 0v-112l15-20l15 20V0Z", PALE_WOOD, INK, 5)


def smoke(c: Canvas, colour: str) -> None:
    """Puffs that rise from the origin."""
    for i in range(4):
        c.path(scallop(c.rng, i * i * 9, -30 - i * 66, 22 + i * 13, 17 + i * 9, 7), colour, opacity=0.6 - i * 0.12)
