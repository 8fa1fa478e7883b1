"""The person under the gear: colours, head, features, hair and beards. Heads are drawn about their centre."""

from __future__ import annotations

from dataclasses import dataclass

from paint import WHITE, Art, detail, flat, line, outline, shadow, stack
from shapes import Shape, box, crescent, curve, heart, leaf, mirrored, oval, poly, puffs, star, union
from skeleton import Skin

NOTHING = Shape([])

# Base, shade, face marking, and the lip colour that goes with it.
SKIN_COLOURS = [
    ("#ffe6d5", "#f2c0ab", "#d9806e", 0), ("#fbd9b5", "#eab48d", "#c9744f", 0), ("#dba473", "#c08355", "#8f4b31", 2),
    ("#c48657", "#a76841", "#763a26", 3), ("#a96c45", "#8b5234", "#f6e0bf", 3), ("#f4c59a", "#dfa175", "#b8603f", 2),
    ("#8c5839", "#70412b", "#f3dab4", 4), ("#744832", "#5b3526", "#efd3ab", 4), ("#ebc590", "#d2a169", "#a3603a", 1),
    ("#f6c3ae", "#e29c88", "#b9594f", 1),
]
# Base and shade.
HAIR_COLOURS = [
    ("#474156", "#322d40"), ("#65432f", "#4b3023"), ("#f6d06b", "#dba641"), ("#9a5c32", "#774224"), ("#e97f35", "#c25b26"),
    ("#b53d35", "#8b2a2d"), ("#eeeae6", "#bfbac6"), ("#5691dc", "#3d69b3"), ("#f793b8", "#d8689a"), ("#58b58a", "#3b8b6e"),
    ("#9a74d4", "#7450ad"), ("#d0a26a", "#a97a4a"),
]
# The first five go with skin colours.
LIP_COLOURS = [
    ("#f0a097", "#d67f7b"), ("#df8f7c", "#c16f62"), ("#d37e66", "#b25f4f"), ("#a95845", "#894134"), ("#a15a4e", "#7e4039"),
    ("#e03e45", "#b12a38"), ("#f472a8", "#cf4f88"), ("#8f4bb0", "#6b3589"), ("#f58a4c", "#d1673a"), ("#4a66b8", "#354a90"),
]

HEAD = curve("0,-88 68,-66 96,-8 95,38 66,76 16,88 -46,77 -87,36 -96,-12 -68,-66")
EAR = {"L": oval(-94, 26, 18, 21), "R": oval(95, 22, 14, 19)}
NOSE = line("28,31 34,37 27,42", 4.5, WHITE)


def tinted(name: str, shape: Shape, marks: Art = Art(), depth: float | None = None) -> Skin:
    """The three layers of a recoloured part. The marks are drawn in its shade colour."""
    return {f"{name}-colour": flat(shape), f"{name}-shader": flat(shadow(shape, depth)) + marks, f"{name}-line": outline(shape)}


def body() -> Skin:
    """Ears, forearms, hands and the shadow on the ground."""
    def edged(shape: Shape) -> Art:
        """The outline is paler than the ink, since the skin colour darkens it."""
        return flat(shape) + outline(shape, colour="#564139")

    # An ear carries its own outline, because covering headgear clears just these two slots.
    skin = {"ear-L-colour": edged(EAR["L"]) + flat(oval(-80, 26, 12, 22)),
            "ear-L-shader": line("-91,18 -100,20 -99,32 -93,35", 5, WHITE),
            "ear-R-colour": edged(EAR["R"]), "ear-R-shader": flat(oval(95, 22, 9, 12))}
    skin["shadow"] = flat(oval(4, 0, 88, 15), "#1e1410", 0.22)
    for side in "LR":
        skin[f"forearm-{side}-colour"] = edged(box(-11, -10, 11, 36, 11))
        skin |= tinted(f"hand-{side}", box(-16, -16, 17, 16, 14), line("7,-5 15,-5; 7,4 15,4", 3, WHITE))
    return skin


def face() -> Skin:
    """The bare head."""
    cheeks = flat(oval(-36, 44, 16, 10), "#ff5f5f", 0.25) + flat(oval(74, 43, 12, 9), "#ff5f5f", 0.25)
    return tinted("face", HEAD, depth=11) | {"cheeks": cheeks, "nose": NOSE}


def _both(art: Art, y: float, mirror: bool = True) -> Art:
    """Places a feature drawn for the near eye at both eyes. The far one is a little narrower."""
    return art.at(-16, y) + art.at(59, y, sx=-0.88 if mirror else 0.88, sy=1)


def _eye(white: Shape, iris: str, lid: str, size: float = 14) -> Art:
    """A pair of eyes that look ahead."""
    def one(side: int) -> Art:
        opening = white.at(sx=side)
        return stack(flat(opening), flat(opening & oval(3, 1, size, size * 1.3), iris), outline(opening, 2.5),
                     flat(opening & oval(3.5, -1, size * 0.68, size * 0.9), "#2a1c1c"), flat(oval(7, -5, 4.2)),
                     flat(oval(-1, 7, 2)), line(lid, 5.5).at(sx=side))
    return one(1).at(-16, 15) + one(-1).at(59, 15, sx=0.88, sy=1)


def shut_eyes(number: int) -> Art:
    """The closed lids for a pair of eyes, small enough to hide under it."""
    return _both(line("-7,1 0,6 7,1" if number == 0 else "-12,0 0,6 12,0", 5.5), 15)


def eyes() -> list[Art]:
    """Every pair of eyes, by id."""
    almond = curve("-19,-2! -8,-15 8,-14 17,5! 6,16 -10,14")
    return [
        _both(flat(oval(0, 0, 11, 16), "#2f211e") + flat(oval(3, -6, 4.5)) + flat(oval(-3, 7, 2)), 16, mirror=False),
        _eye(oval(0, 0, 17, 20), "#8a5428", "-17,-4 -11,-16 1,-20 12,-15 17,-5"),
        _eye(almond, "#3f9e62", "-25,-9 -18,-5! -8,-15 8,-14 17,3; -16,-11 -20,-17"),
        _eye(oval(0, 0, 17, 19) & box(-30, -9, 30, 30), "#8a66c2", "-19,-8 0,-10 18,-8"),
        _eye(curve("-18,-14! 17,-5! 12,13 -2,17 -15,8"), "#d18a25", "-20,-15 0,-11 18,-5", 12),
        _eye(oval(0, 0, 18, 21), "#3f8fdc", "-18,-3 -12,-16 1,-21 13,-15 18,-5; -17,-8 -25,-12; -13,-16 -19,-22", 15),
        _eye(curve("-19,1! -8,-11 8,-11 18,3! 6,12 -9,11"), "#5a3a28", "-22,0 -8,-11 8,-11 18,2", 12),
    ]


def eyebrows() -> list[Skin]:
    """Every pair of eyebrows, by id. The shade is their rim."""
    brows = [curve("-16,3 -3,-5 14,-2 13,2 -3,1"), box(-17, -5, 16, 4, 4), curve("-18,4! -6,-7 15,0! -5,-3"),
             curve("-17,-6! -8,-8 17,2! 14,7! -6,0"), oval(4, -1, 9, 5), curve("-19,5! -14,-4! -9,-3! -4,-8! 2,-5! 14,-6 15,3")]
    return [{"eyebrows-shader": _both(outline(brow, 4, WHITE), -17), "eyebrows-colour": _both(flat(brow), -17)} for brow in brows]


@dataclass(frozen=True)
class Mouth:
    """Two lips about the line of a smile or frown, and anything drawn over them."""

    kind: str
    top: Shape
    bottom: Shape
    over: Art = Art()


MOUTH_AT = (23, 56)
MOUTH_LINES = {"Smile": line("-16,-3 0,4 16,-3", 4.5), "Frown": line("-13,4 0,0 13,4", 4.5)}


def mouths() -> list[Mouth]:
    """Every mouth, by id, drawn about its centre."""
    grin, laugh = mirrored("0,-4 19,-7! 13,8 0,13"), mirrored("0,-4 17,-6! 12,11 0,17")
    slim = mirrored("0,0 14,-3! 0,5")
    return [
        Mouth("Smile", slim, mirrored("0,3 13,0! 8,9 0,11")),
        Mouth("Smile", mirrored("0,-8 20,-8! 0,0"), mirrored("0,0 20,-5! 14,12 0,18"), detail(grin, WHITE)),
        Mouth("Smile", mirrored("0,-3! 6,-7 17,-3! 0,5"), mirrored("0,3 17,-3! 10,10 0,14")),
        Mouth("Frown", mirrored("0,-4 12,3! 0,1"), mirrored("0,0 11,4! 6,9 0,10")),
        Mouth("Smile", mirrored("0,-8 18,-7! 0,0"), mirrored("0,0 18,-4! 13,15 0,22"),
              flat(laugh, "#7c2832") + flat(laugh & oval(0, 16, 11, 9), "#f4838a") + outline(laugh, 4)),
        Mouth("Frown", mirrored("0,-5! 6,-8 15,4! 0,1"), mirrored("0,0 15,4! 8,11 0,13")),
        Mouth("Smile", slim, mirrored("0,3 12,0! 7,8 0,10"), detail(poly("4,4 13,0 11,11"), WHITE, 3) + line("-19,0 -14,-6", 3.5)),
    ]


def face_markings() -> list[Art]:
    """Every face marking, by id."""
    return [
        flat(puffs("-42,42 -32,39 -34,49 -22,45 -47,50 66,42 76,39 73,48 83,45", 2.6)),
        line("-38,-8 -44,52; -49,26 -35,29; -50,40 -36,43", 4, WHITE),
        flat(union([poly("-64,34 -22,41 -62,44"), poly("-58,50 -24,49 -52,59"), poly("92,32 62,41 91,42"),
                    poly("87,48 62,49 82,57")])),
        flat(star(-40, 48, 13, 6) | star(-56, 34, 6, 3)),
        flat(crescent(22, -14, 10) | puffs("-30,44 -18,47 -42,39 60,46 71,43 81,38", 3.2)),
        flat(heart(-38, 47, 10) | oval(56, 60, 3)),
    ]


@dataclass(frozen=True)
class Hairstyle:
    """The middle is a close cap with the fringe, which fits under any hat; the other parts add volume."""

    middle: Shape
    strands: str
    top: Shape = NOTHING
    back_upper: Shape = NOTHING
    back: Shape = NOTHING
    back_strands: str = ""
    suits_beard: bool = True

    @property
    def crown(self) -> Shape:
        """The part of the top that stands off the skull, and so leaves the fringe alone."""
        return self.top - HEAD


def _cap(fringe: str) -> Shape:
    """Hair over the skull, down to a fringe that runs from the far temple to the near one."""
    return curve(f"-99,4! -99,-32 -70,-76 0,-96 70,-75 99,-30 {fringe}")


def _braid(x: float, drift: float) -> Shape:
    return union([*(oval(x + drift * i, 52 + 25 * i, 20 - 2 * i, 18) for i in range(3)), leaf(x + drift * 2.4, 108, 44, 26, 180)])


def hairstyles() -> list[Hairstyle]:
    """Every hairstyle, by id."""
    nape = curve("-96,0 -98,44 -90,66! -78,60! -68,78! -30,60 0,0")
    parted = _cap("100,14! 80,-24 30,-62! -16,-34 -62,-18 -72,24! -82,2")
    parting = "30,-62 26,-76 18,-88; 4,-66 -28,-50 -62,-42; 50,-66 72,-50"
    short = _cap("97,-2! 82,-38 62,-50 10,-52 -50,-46 -66,-22 -70,20! -82,2")
    return [
        Hairstyle(_cap("99,6! 84,-22 76,-38! 66,-26! 50,-36 42,-50! 30,-34 12,-24! 10,-36 6,-48! -14,-32 -38,-26! -36,-42! "
                       "-60,-18 -70,24! -82,2"), "42,-50 38,-66 28,-78; 6,-48 2,-64; -36,-42 -36,-58 -28,-72",
                  top=curve("-96,-20! -118,-34! -104,-50! -114,-76! -88,-80! -60,-104 -24,-110! -30,-128! 0,-120 14,-108! "
                            "42,-124! 46,-102! 84,-84 114,-50! 100,-48! 96,-30!"), back=nape),
        Hairstyle(parted, parting, top=curve("-100,-20 -88,-78 -24,-108 24,-100! 62,-98 102,-50 100,-16 0,-70"),
                  back=curve("0,-70 -94,-30 -114,40 -120,110 -104,156! -92,138! -72,164! -30,120 40,120 78,152! 92,128! "
                             "106,138! 116,90 112,30 94,-30"), back_strands="-98,62 -100,96 -92,132; -74,80 -74,136; 98,70 96,116",
                  suits_beard=False),
        Hairstyle(_cap("98,4! 80,-36! 62,-28! 52,-48! 26,-30! 14,-50! -12,-32! -24,-48! -52,-30! -62,-36! -70,24! -82,2"),
                  "52,-48 48,-70; 14,-50 6,-78; -24,-48 -36,-70",
                  top=poly("-96,-10 -128,-32 -102,-48 -130,-88 -88,-86 -94,-132 -50,-106 -32,-152 -2,-112 32,-148 44,-104 "
                           "88,-120 82,-80 122,-72 96,-36")),
        Hairstyle(_cap("103,30 94,60! 88,10 78,-32! 52,-29! 46,-42! 40,-29! -14,-29! -20,-44! -26,-29! -56,-28! -62,20 "
                       "-62,72! -96,62 -108,34"), "46,-42 42,-66; -20,-44 -18,-68; -80,-20 -84,20 -80,50",
                  top=curve("-103,0 -94,-70 0,-107 88,-72 102,-6 0,-70"),
                  back=curve("0,-60 -94,-20 -114,46 -90,88 0,78 88,84 114,44 96,-20"), suits_beard=False),
        Hairstyle(short | puffs("-78,-30 -56,-54 -26,-60 6,-62 38,-60 66,-54 84,-36", 18),
                  "-52,-72 -42,-80 -32,-74; 4,-78 14,-86 24,-80; 50,-66 60,-72 68,-64",
                  top=puffs("-104,-36 -94,-76 -62,-106 -20,-120 24,-120 66,-104 96,-72 102,-40", 30) | oval(0, -78, 84, 36),
                  back_upper=puffs("-112,-4 -100,34 108,-6 98,26", 27)),
        Hairstyle(_cap("99,10! 88,-22 68,-48! 40,-32 -4,-26! 6,-44! -30,-30 -62,-24! -70,22! -82,2"),
                  "68,-48 56,-68 34,-82; 6,-44 14,-60; -46,-50 -62,-62", top=curve("-90,-40 -56,-94 10,-105 80,-76 0,-60"),
                  back_upper=curve("-56,-80 -84,-122 -132,-116 -156,-60 -146,0 -156,52! -130,36! -126,62! -104,10 -100,-50"),
                  suits_beard=False),
        Hairstyle(short, "-40,-60 -22,-80; 6,-62 8,-84; 50,-60 36,-80",
                  back_upper=oval(-14, -116, 34, 30) | leaf(-14, -130, 34, 18, -40)),
        Hairstyle(parted, parting, top=curve("-98,-30 -76,-84 -20,-104 24,-97! 60,-93 98,-40 0,-70"),
                  back=_braid(-88, -8) | _braid(88, 6),
                  back_strands="-102,62 -88,70 -78,64; -108,88 -96,95 -86,90; 80,66 92,70 102,62; 86,91 96,95 106,88",
                  suits_beard=False),
        Hairstyle(short, "-48,-56 -20,-78 20,-86; 0,-58 36,-72 70,-70",
                  top=curve("-92,-44 -70,-94 -10,-118 50,-128 96,-142! 94,-122! 116,-120! 108,-80 80,-52 0,-60"), back=nape),
        Hairstyle(_cap("99,8! 82,-34! 60,-28! 54,-42! 22,-28! 14,-44! -18,-28! -26,-42! -56,-26! -70,22! -82,2"),
                  "54,-42 46,-66; 14,-44 12,-76; -26,-42 -22,-66",
                  back_upper=union([oval(-84, -84, 36), oval(80, -86, 32)]), suits_beard=False),
    ]


def hair_skins(style: Hairstyle) -> dict[str, Skin]:
    """A hairstyle's layers by part, and its shadow on the forehead."""
    skins = {"shadow": {"hair-shadow": flat(style.middle.at(-1, 11) & HEAD)}}
    # The cap's own rim would show as a seam against the top, so only its lower edge is shaded.
    fringe = flat(style.middle - style.middle.at(0, -8)) + line(style.strands, 4.5, WHITE)
    for part, shape, shade in (("middle", style.middle, fringe), ("top", style.crown, flat(shadow(style.top, 11) - HEAD))):
        skins[part] = {f"hair-{part}-colour": flat(shape), f"hair-{part}-shader": shade, f"hair-{part}-line": outline(shape, 11)}
    skins["back-upper"] = tinted("hair-back-upper", style.back_upper, depth=11)
    skins["back"] = tinted("hair-back", style.back, line(style.back_strands, 4.5, WHITE) if style.back_strands else Art(), 11)
    return skins


def hair_icon(style: Hairstyle) -> tuple[Art, Art]:
    """The fill and the shade of a hairstyle, to be laid over the mannequin."""
    front = style.middle | style.crown
    behind = (style.back | style.back_upper) - HEAD - EAR["L"] - EAR["R"] - box(-42, 40, 62, 200)
    shade = shadow(front, 10) | (shadow(behind, 10) - front)
    return outline(behind, 9) + flat(behind) + outline(front, 11) + flat(front), flat(shade) + line(style.strands, 4.5, WHITE)


def beards() -> list[tuple[Shape, int | None]]:
    """Every beard, by id, with the id of the shorter one that it becomes when tucked in."""
    def jaw(chin: str) -> Shape:
        return curve(f"-76,20! -60,48 -22,58 -2,72 23,78 48,72 62,58 84,48 97,24! {chin}")

    moustache = mirrored("0,-4! 12,-8 30,4! 14,6 0,2!").at(25, 47)
    handlebar = mirrored("0,-4! 12,-9 30,-2 44,-12! 40,5 20,8 0,2!").at(25, 47)
    goatee = mirrored("0,0 15,-2! 12,16 0,30!").at(23, 78)
    chops = curve("-78,14! -62,36 -30,56! -34,82! -66,68 -84,44") | curve("97,22! 86,44 68,58! 68,78! 90,60")
    return [
        (jaw("94,58 66,90 20,102 -44,88 -78,54"), None),
        (handlebar, None),
        (goatee | moustache, None),
        (jaw("98,66 80,106! 70,102! 54,136 24,162! 0,138 -14,116! -28,122! -66,86 -82,52") | moustache, 5),
        (chops, None),
        (jaw("96,62 72,94! 60,92! 42,106! 24,100! 4,108! -14,96! -34,98! -66,76 -80,52") | moustache, None),
    ]


def mannequin() -> tuple[Art, Art]:
    """The fill and the shade of the bare head under the customizer's icons."""
    head = HEAD | EAR["L"] | EAR["R"]
    return outline(head, 11) + flat(head), flat(shadow(head, 11)) + NOSE
