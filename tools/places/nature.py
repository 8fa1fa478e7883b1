"""Plants, stones and weather. A thing stands on the origin; without a `line` it is a soft, distant shape."""

import math

from canvas import INK, WHITE, Canvas, Point, curve, light, mix, polygon, ring, scallop, shade, star_path, sunlit


def wave(c: Canvas, y: float, height: float, steps: int = 18) -> list[Point]:
    """A rolling line across the picture whose ends meet when the picture tiles."""
    parts = [(k, c.rng.uniform(0, math.tau)) for k in (1, 2, 3, 5)]
    return [(c.width * i / steps, y + sum(math.sin(k * math.tau * i / steps + p) for k, p in parts) * height / 3)
            for i in range(-1, steps + 2)]


def ridge(c: Canvas, y: float, height: float, fill: str, line: str | None = None, bottom: float = 0) -> None:
    """Land from a rolling skyline downward."""
    c.path(curve(wave(c, y, height)) + f"V{bottom or c.height + 20}H-200Z", fill, line)


def band(c: Canvas, top: float, bottom: float, height: float, fill: str, line: str | None = None,
         width: float = 8) -> None:
    """A trail or a stream across the picture."""
    c.path(curve(wave(c, top, height)) + "L" + curve(wave(c, bottom, height * 1.5)[::-1])[1:] + "Z", fill, line, width)


def rays(c: Canvas, colour: str, top: float, bottom: float, starts: list[int], slant: float = 330,
         strength: float = 0.4) -> None:
    """Shafts of light."""
    fill = c.fade(top, bottom, colour, colour, colour, opacities=(strength, strength * 0.7, 0))
    for x in starts:
        wide = c.rng.uniform(35, 95)
        c.path(polygon([(x, top), (x + wide, top), (x + slant + wide * 2.2, bottom), (x + slant, bottom)]), fill)


def cloud(c: Canvas, colour: str, under: str) -> None:
    """A heaped cloud."""
    c.path("M-230 0a48 48 0 0 1 52-62a70 70 0 0 1 92-52a92 92 0 0 1 176 12a62 62 0 0 1 92 48a40 40 0 0 1 58 54Z",
           colour)
    c.path("M-230 0q30-34 86-20q50-36 110-8q60-30 116 0q80-16 158 28q-230 26-470 0Z", under)


def mountain(c: Canvas, colour: str, snow: str) -> None:
    """A snow-capped peak."""
    c.path("M-340 0L-190-190L-150-205L-70-350L0-430L60-362L95-345L190-190L230-170L340 0Z", colour)
    c.path("M-104-288L-70-350L0-430L60-362L95-345L134-282L84-300L56-256L14-304L-28-262L-54-306Z", snow)
    c.path("M0-430L60-362L95-345L190-190L230-170L340 0H60L96-110L20-210L44-270L-6-340Z", "#2c3a78", opacity=0.16)


def leaves(c: Canvas, colour: str, line: str | None) -> None:
    """A clump of foliage around the origin."""
    c.path(scallop(c.rng, 0, 0, 130, 92, 13), shade(colour, 0.26 if line else 0.08), line)
    c.path(scallop(c.rng, -8, -17, 108, 66), colour)
    c.path(scallop(c.rng, -30, -42, 58, 28, 8), sunlit(colour, 0.17 if line else 0.05))
    if line:
        for x, y in ring(c.rng, 10, 8, 68, 24, 4, 0.3):
            c.stroke(f"M{x:.0f} {y:.0f}q7 13 17 2q8 10 16-3", shade(colour), 4)


def bush(c: Canvas, colour: str, line: str | None = INK, berry: str | None = None) -> None:
    """A shrub, with berries or blossom when they are given a colour."""
    for i, (x, y, scale) in enumerate([(0, -78, 0.8), (-88, -38, 0.58), (84, -34, 0.54)]):
        c.put(leaves, x, y, scale, colour, line, variant=i)
    if berry:
        for x, y in ring(c.rng, 0, -66, 88, 32, 8, 0.45):
            c.dot(x, y, 9, berry, line, 3)


def oak(c: Canvas, leaf: str, bark: str, line: str | None = INK, fruit: str | None = None) -> None:
    """A broad tree, about 600 high."""
    c.put(leaves, 0, -330, 1.25, shade(leaf, 0.2 if line else 0.08), line)
    c.solid("M-84 4Q-36-20-34-130Q-34-220-120-320L-84-336Q-40-280-10-256L-8-370H26L26-250Q70-280 96-340L126-318Q40-220 38-130Q40-24 92 4"
            "Q50 14 22 0Q0 18-24 2Q-50 14-84 4Z", bark if line else mix(bark, leaf, 0.3),
            "M126-318Q40-220 38-130Q40-24 92 4Q50 14 22 0Q4-120 18-222Z" if line else "M0 0", line)
    if line:
        c.stroke("M-14-50q8-40 0-70M-12-160q2-24-8-44", shade(bark), 5)
    for i, (x, y, scale) in enumerate([(0, -510, 1.15), (-135, -420, 0.95), (135, -410, 0.95), (-10, -400, 0.8)]):
        c.put(leaves, x + c.rng.uniform(-18, 18), y + c.rng.uniform(-14, 14), scale, leaf, line, variant=i % 3)
    if fruit:
        for x, y in ring(c.rng, 0, -440, 150, 70, 9, 0.4):
            c.dot(x, y, 15, fruit, line, 4)


def pine(c: Canvas, colour: str, line: str | None = INK) -> None:
    """A fir, about 520 high."""
    c.box(-18, -90, 36, 92, "#7a5236" if line else shade(colour, 0.12), line, 6)
    for y, w in [(-60, 150), (-170, 122), (-270, 92), (-360, 62)]:
        right = f"M0 {y - 165}Q{w * .4:.0f} {y - 55} {w} {y}q{-w * .25:.0f} 22 {-w / 2:.0f} 6"
        hem = f"q{-w / 4:.0f} 26 {-w / 2:.0f} 8q{-w / 4:.0f} 18 {-w / 2:.0f}-8q{-w / 4:.0f} 16 {-w / 2:.0f}-6"
        outline = right + hem + f"Q{-w * .4:.0f} {y - 55} 0 {y - 165}Z"
        c.path(outline, colour)
        c.path(right + "Z", shade(colour, 0.26 if line else 0.08))
        if line:
            c.stroke(outline, line)


def trunk(c: Canvas, bark: str, line: str | None = INK, moss: str | None = None) -> None:
    """A forest giant whose top is out of sight."""
    side = "C40-1000 96-760 70-520C56-300 60-90 190 0Q130 22 70-8"
    outline = f"M-96-1500H92L76-1200{side}Q30 34-20-4Q-90 30-190 2C-60-80-70-300-62-480Q-64-640-250-790L-290-920L-250-930L-205-820" \
              "Q-130-770-62-690Q-80-950-96-1500Z"
    c.path(outline, bark)
    if not line:
        return
    c.path(f"M40-1500H92L76-1200{side}C0-200 44-520 26-760Q4-1000 40-1500Z", shade(bark))
    c.stroke("M-44-70q26-110 16-220M0-130q-8-70 2-130M-24-520q12-80-4-150M-30-780q-4-120-18-200M-2-600q6-90-6-190M-110-20q40-30 56-90",
             shade(bark, 0.34), 6)
    c.stroke("M-50-220q4-110 4-220M-54-760q-6-100-12-170", light(bark, 0.22), 9)
    c.oval(-4, -400, 27, 42, light(bark, 0.15), line, 5)
    c.oval(-2, -396, 15, 28, shade(bark, 0.7))
    c.stroke(outline, line, 7)
    if moss:
        c.path(scallop(c.rng, -96, -18, 62, 20, 9), moss, line, 5)
        for y, w in [(-250, 54), (-205, 38)]:
            c.path(f"M48 {y}q{w * .6:.0f}-34 {w + 20} 4q{-w * .6:.0f} 18 {-w - 20} 12Z", "#f0c27a", line, 5)


def snag(c: Canvas, bark: str, line: str | None = INK) -> None:
    """A dead, twisted tree, about 560 high."""
    outline = ("M-90 0Q-30-40-40-150Q-50-230-130-270Q-190-300-200-390Q-160-320-110-310Q-120-360-96-410Q-92-340-70-300Q-30-280-14-250"
               "Q20-340-16-430Q-30-500 20-570Q4-500 26-440Q70-450 96-510Q90-420 40-392Q50-330 44-270Q110-280 140-330Q170-370 220-360"
               "Q170-340 156-300Q120-230 40-200Q20-50 96 0Q40 12 10-4Q-30 14-90 0Z")
    c.path(outline, bark, line)
    if line:
        c.stroke("M14-30q-12-90 6-170M-20-60q6-50-4-100", shade(bark, 0.35), 7)


def tuft(c: Canvas, colour: str, line: str | None = None) -> None:
    """A tuft of grass."""
    c.path("M-26 0Q-28-24-44-40Q-20-34-12-14Q-14-44-2-66Q8-42 6-16Q18-42 40-48Q26-26 26 0Q0 6-26 0Z", colour, line, 4)


def flower(c: Canvas, petal: str, stem: str = "#3f7d3a") -> None:
    """A flower on its stalk."""
    c.stroke("M0 0q6-24 0-46", stem, 5)
    c.path("M2-8q10-22 28-18q-6 18-28 18Z", stem)
    c.path(scallop(c.rng, 0, -52, 13, 13, 5), petal, petal, 8)
    c.dot(0, -52, 7, "#f5a623")


def leaf(c: Canvas, colour: str, line: str | None = INK) -> None:
    """One broad leaf, pointing up."""
    c.solid("M0 0C-70-50-56-150 0-220C56-150 70-50 0 0Z", colour, "M0 0V-220C56-150 70-50 0 0Z", line, 5)
    c.stroke("M0-10V-180M0-50l-28-30M0-90l-28-32M0-130l-18-24M0-50l28-30M0-90l28-32M0-130l18-24", light(colour, 0.25),
             4)


def plant(c: Canvas, colour: str, line: str | None = INK) -> None:
    """A rosette of broad leaves."""
    for angle, scale in [(-66, 0.7), (64, 0.74), (-32, 0.92), (34, 0.88), (2, 1)]:
        c.put(leaf, 0, 0, scale, colour, line, angle=angle)


def frond(c: Canvas, colour: str) -> None:
    """One arching fern leaf."""
    c.stroke("M0 0Q0-150 84-226", shade(colour), 6)
    for i in range(2, 11):
        t = i / 10
        with c.at(84 * t * t, -300 * t * (1 - t) - 226 * t * t, 1.15 - t * 0.85, t * 48):
            c.path("M0 0Q-30 4-58-28Q-20-34 0 0Q20-34 58-28Q30 4 0 0Z", colour, shade(colour, 0.45), 3)


def fern(c: Canvas, colour: str) -> None:
    """A fern."""
    for angle, scale, flip in [(-34, 0.8, True), (36, 0.8, False), (-4, 1, True), (6, 0.92, False)]:
        c.put(frond, 0, 0, scale, colour, angle=angle, flip=flip)


def reeds(c: Canvas, colour: str) -> None:
    """Bulrushes."""
    for x, y in [(-34, -150), (4, -196), (40, -134)]:
        c.rod(f"M{x // 3} 0L{x} {y - 26}", colour, 4, edge=3)
        c.rod(f"M{x} {y}l{-x // 9} 36", "#8a5530", 14, edge=4)
    c.put(tuft, 0, 4, 1.5, colour, INK)


def vine(c: Canvas, colour: str, bloom: str | None = None) -> None:
    """A creeper that hangs from the origin, about 400 long."""
    points = [(math.sin(i * 0.9) * 10, i * 36) for i in range(11)]
    c.stroke(curve(points), shade(colour, 0.4), 6)
    for i, (x, y) in enumerate(points):
        with c.at(x, y, 1.1 - i * 0.04, flip=i % 2 == 0):
            c.path("M0 0q34-6 38 30q-34 4-38-30Z", colour, shade(colour, 0.5), 3)
    if bloom:
        c.glow(0, 384, 70, bloom)
        c.path("M4 356q26 28 14 42q-16 12-30 0q-10-16 16-42Z", light(bloom, 0.55), shade(colour, 0.5), 3)


def rock(c: Canvas, colour: str, line: str | None = INK, moss: str | None = None) -> None:
    """A boulder."""
    outline = "M-96 0L-104-36L-66-96L6-116L70-88L104-26L94 2Q0 16-96 0Z"
    c.solid(outline, colour, "M70-88L104-26L94 2Q0 16-96 0L10-22L36-64Z", None)
    c.path("M-66-96L6-116L70-88L36-64L-44-68Z", light(colour, 0.25))
    if moss:
        c.path("M-84-68L-66-96L6-116L50-96q-4 22-26 14q-12 24-36 8q-20 22-38 4q-18 16-34 2Z", moss)
    if line:
        c.stroke(outline, line)
        c.stroke("M-52-44l14 14l-6 16", shade(colour, 0.45), 4)


def pebble(c: Canvas, colour: str) -> None:
    """Two small stones."""
    c.oval(0, 0, 22, 11, shade(colour, 0.2))
    c.oval(-2, -4, 19, 9, light(colour, 0.25))
    c.oval(36, 8, 10, 6, shade(colour, 0.15))


def patch(c: Canvas, colour: str) -> None:
    """A flat patch of another tone on the ground."""
    c.path(curve(ring(c.rng, 0, 0, 150, 26, 9, 0.3), True), colour, opacity=0.5)


def mushroom(c: Canvas, cap: str, line: str | None = INK, shine: str | None = None, tall: int = 80) -> None:
    """A toadstool, glowing when `shine` is given."""
    if shine:
        c.glow(0, -tall - 10, 170, shine, 0.55)
    stem = "#f4e6c8" if line else cap
    c.path(f"M-24 0Q-4{-tall // 2}-14{-tall}H14Q26{-tall // 2} 24 0Q0 10-24 0Z", stem, line, 4)
    if line:
        c.path(f"M2{-tall}H12Q23{-tall // 2} 21-1L8 2Q16{-tall // 2} 2{-tall}Z", shade(stem, 0.2))
    with c.at(0, -tall):
        c.oval(0, -2, 70, 15, shine or shade(stem, 0.2), line, 4)
        if line:
            c.stroke("M-52 4l14-10M-26 9l8-14M0 10v-14M26 9l-8-14M52 4l-14-10", shade(cap, 0.3), 2)
        c.solid("M-76-4C-70-84 66-88 76-4Q0-20-76-4Z", cap, "M76-4Q72-44 40-58Q56-30 36-11Z" if line else "M0 0", line,
                4)
        for x, y, r in [(-40, -28, 11), (-4, -48, 12), (22, -26, 8), (-12, -24, 5)]:
            c.oval(x, y, r, r * 0.72, light(cap, 0.8 if line else 0.12))


def crystals(c: Canvas, colour: str, line: str | None = INK, shines: bool = True) -> None:
    """A cluster of crystals."""
    if shines:
        c.glow(0, -90, 270, colour, 0.55)
    for x, scale, angle in [(-34, 0.72, -28), (38, 0.8, 24), (0, 1.1, -3), (-48, 0.4, -56), (40, 0.42, 50)]:
        with c.at(x, 0, scale, angle):
            outline = "M-22 0L-34-150L0-204L34-150L22 0Z"
            c.solid(outline, colour, "M8 0L12-144L0-204L34-150L22 0Z", None)
            c.path("M-22 0L-34-150L0-204L-14-144L-10 0Z", mix(colour, WHITE, 0.6))
            if line:
                c.stroke(outline, line, 5 / scale)


def spire(c: Canvas, colour: str, line: str | None = INK) -> None:
    """A stalagmite; turned over, a stalactite."""
    outline = "M-90 0Q-56-50-52-120Q-30-160-28-240Q-12-290-6-372Q4-392 12-368Q18-280 34-230Q34-160 56-110Q60-40 94 0Z"
    c.solid(outline, colour, "M12-368Q18-280 34-230Q34-160 56-110Q60-40 94 0H24Q26-180 4-340Z" if line else "M0 0",
            line)
    if line:
        c.stroke("M-46-112q24 14 50 8M-24-232q12 8 26 4M-58-44q30 14 60 10", light(colour, 0.2), 5)


def spark(c: Canvas, colour: str) -> None:
    """A firefly or a mote of magic."""
    c.glow(0, 0, 34, colour, 0.75)
    c.dot(0, 0, 5.5, light(colour, 0.7))


def twinkle(c: Canvas, colour: str = WHITE) -> None:
    """A four-pointed glint."""
    c.path(star_path(0, 0, 22, 5.5, 4), colour)


def bird(c: Canvas, colour: str) -> None:
    """A distant bird."""
    c.stroke("M-26-6q16-12 26 8q10-22 28-14", colour, 5)


def log(c: Canvas, bark: str = "#8f5f3a") -> None:
    """A felled trunk."""
    c.shadow(0, 0, 170)
    c.solid("M-140-78H130V0H-140Q-170-40-140-78Z", bark, "M-152-24H130V0H-140Z")
    c.stroke("M-110-56h90M10-44h70M-70-34h50", shade(bark, 0.4), 5)
    c.oval(130, -39, 28, 39, "#edc88c", INK)
    c.oval(130, -39, 13, 20, None, "#b98a52", 4)


def pond(c: Canvas, water: str, bank: str) -> None:
    """A pool with lily pads."""
    c.path(curve(ring(c.rng, 0, 0, 320, 106, 10, 0.07), True), bank, INK)
    c.path(curve(ring(c.rng, 0, 4, 284, 84, 10, 0.05), True), c.fade(-80, 90, shade(water), water, light(water)),
           shade(bank, 0.4))
    c.stroke("M-170-14h90M-40 36h120M70-30h80M-130 10h30", WHITE, 6, 0.5)
    for x, y in [(-150, 36), (160, 14), (-10, -30)]:
        c.path(f"M{x} {y}l34-8a38 16 0 1 0 2 14Z", "#6fb85a", INK, 4)
    c.path("M150 12l-16-22l16 6l8-20l8 20l16-6l-14 22Z", "#ffc2dc", INK, 3)
