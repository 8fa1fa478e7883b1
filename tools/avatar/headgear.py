"""Hats, hoods and helmets, drawn about the centre of the head. The middle of the face lies at x = 22."""

from __future__ import annotations

from dataclasses import dataclass

from paint import (BARK, BLUE, BONE, COAL, CREAM, GOLD, GREEN, HONEY, ICE, INK, IRON, LEATHER, LILAC, MINT, NAVY, ORANGE, PINE,
                   PLUM, PURPLE, RED, ROSE, SAND, SILVER, SKY, SLATE, STEEL, STRAW, TAN, TEAL, WHITE, WINE, Art, detail, each,
                   flat, gem, gleam, line, outline, rod, solid, stack)
from shapes import box, crescent, curve, heart, leaf, mirrored, oval, poly, puffs, star, stripes, union

HAT = ("hideTopHair", "hideBackUpperHair")
HOOD = (*HAT, "hideBackHair", "hideEars")
HELM = (*HOOD, "hideMidHair")
HIDE_FLAGS = HELM

DOME = curve("-108,-26! -96,-78 -52,-108 4,-115 60,-106 98,-76 108,-32! 20,-48")
BAND = curve("-110,-18! -110,-44! 20,-68 109,-48! 109,-24! 20,-42")
SHELL = curve("0,-112 80,-86 110,-16 108,50 80,92 16,104 -70,92 -114,46 -114,-20 -80,-86")


@dataclass(frozen=True)
class Headgear:
    """One piece: what lies before and behind the head, the hair and ears it hides, and how much beard it shows."""

    rarity: str
    front: Art
    hides: tuple[str, ...] = HAT
    beard: str = "Full"
    back: Art = Art()


def _moose_flaps() -> Headgear:
    antler = solid(curve("70,-84! 96,-108 88,-140 100,-152 112,-130! 120,-160 134,-160 136,-130! 154,-148 166,-138 146,-102 "
                         "112,-90 88,-68!"), SAND)
    return Headgear("Common", stack(
        antler.paired(), rod("-92,60 -96,88", 3, CREAM), solid(oval(-96, 96, 11), RED),
        solid(curve("-114,-36! -118,30 -96,68 -70,40 -64,-40!"), CREAM, (oval(-98, -6, 20, 56), RED)),
        solid(curve("90,-40! 92,20 102,54 116,22 110,-40!"), CREAM),
        solid(DOME, RED, (stripes(12, 36), WINE), (stripes(12, 36, 90), WINE)),
        solid(puffs("-50,-54 -22,-60 6,-63 34,-63 62,-58 86,-50", 21), CREAM)), (*HAT, "hideEars"))


def _street_viking() -> Headgear:
    horn = solid(curve("78,-88! 116,-104 126,-156! 150,-106 134,-66 96,-52!"), BONE, (box(90, -170, 170, -126), GOLD))
    return Headgear("Uncommon", stack(
        horn.paired(), solid(DOME, BLUE, (curve("-20,-130 76,-120 90,-30! -36,-30!"), CREAM)), gem(6, -115, 8, RED),
        detail(poly("32,-102 12,-76 26,-76 20,-58 46,-84 32,-84"), ORANGE),
        solid(curve("-44,-38! 30,-58 108,-50 156,-26 120,-20 40,-36"), RED)))


def _entertainer() -> Headgear:
    return Headgear("Rare", stack(
        solid(curve("-40,-60! -30,-124 10,-168 58,-168! 40,-136 60,-60!"), GOLD),
        solid(curve("-106,-30! -116,-66 -152,-50! -146,-104 -90,-130 -24,-104 14,-56!"), PURPLE),
        solid(curve("106,-36! 118,-70 154,-56! 146,-108 96,-128 44,-104 14,-56!"), RED),
        solid(BAND, CREAM, (union(star(x, y, 11, 8, 2) for x, y in ((-76, -41), (-30, -51), (20, -55), (70, -47))), TEAL)),
        gem(-154, -42, 13, GOLD), gem(156, -48, 13, GOLD), gem(64, -168, 13, TEAL)))


def _revenant_shroud() -> Headgear:
    hood = curve("-62,-156! 10,-130 84,-88 116,-10 116,60 104,108! 80,96! 62,122! 38,104! 10,128! -14,104! -44,122! -62,98! "
                 "-104,112! -100,84! -128,76! -120,0 -98,-84 -66,-120")
    opening = curve("24,-62! 80,-24 94,30 70,76 20,88 -38,74 -64,26 -44,-26")
    wisp = curve("0,12 -10,0 -2,-14 2,-28! 11,-4")
    return Headgear("Epic", stack(
        flat(opening, NAVY, 0.35), solid(opening & curve("-80,44! 24,36 110,42! 110,110! -80,110!"), COAL),
        line("-6,58 -6,72; 14,58 14,76; 34,58 34,76; 54,57 54,70; -18,65 66,64", 3.5, MINT),
        solid(hood - opening, SLATE), outline(opening, 3, MINT), line("-84,-30 -92,20 -82,70; -44,-100 -62,-70"),
        detail(wisp.at(24, -84), MINT)), HELM, "None")


def _crusaders_pride() -> Headgear:
    helm = curve("-104,-70! 0,-104 104,-70! 110,10 104,84! 26,104! -100,82! -108,10")
    cross = box(12, -120, 40, 120) | box(-70, -16, 120, 34, 10)
    return Headgear("Epic", stack(
        solid(curve("16,-96! 20,-146 -30,-172 -96,-152 -140,-92! -104,-106! -108,-80! -62,-112 -20,-96!"), RED),
        line("-4,-118 -34,-146 -80,-132"), solid(helm, STEEL, (cross, GOLD)), outline(cross & helm, 4),
        flat(box(-54, 0, 14, 19, 8) | box(38, 0, 96, 19, 8) | puffs("-30,56 -10,60 -30,74 -10,78 60,58 78,54 60,76 78,72", 4), INK),
        gleam("62,-68 86,-56 90,-34"), gem(-86, 10, 9, IRON)), HELM, "None")


def _devilish_charm() -> Headgear:
    horn = solid(curve("34,-74! 58,-104 56,-150! 88,-112 84,-78 62,-58"), RED) + gleam("70,-116 75,-98", 4)
    return Headgear("Uncommon", stack(rod("-96,-30 -50,-62 14,-72 66,-62 98,-36", 4, GOLD), horn.paired(12),
                                      detail(heart(16, -66, 15), ROSE, 5)), ())


def _reign_of_terror() -> Headgear:
    opening = curve("-60,-22! 8,-14! 24,16! 40,-14! 94,-24! 92,40 70,64! 70,120! -22,120! -24,66! -58,44")
    spikes = poly("-104,-40 -128,-134 -78,-98 -62,-168 -24,-112 18,-192 52,-112 84,-164 92,-96 130,-128 104,-44 20,-62")
    return Headgear("Legendary", stack(
        solid(SHELL - opening, COAL), solid(spikes, SLATE, (box(-150, -200, 150, -126), RED)), solid(BAND, WINE),
        detail(star(22, -58, 30, 20, 2), GOLD), gem(22, -58, 11, RED),
        line("-92,10 -78,26 -88,40 -70,62", 5, RED), gem(-60, -46, 6, GOLD), gem(82, -45, 6, GOLD)), HELM, "Tucked")


def _big_game_hunter() -> Headgear:
    return Headgear("Uncommon", stack(
        solid(oval(4, -122, 14, 9), STRAW), solid(DOME.at(0, -6), SAND), line("4,-120 -34,-96 -46,-66; 8,-120 50,-98 62,-70"),
        solid(BAND.at(0, -12, sx=0.97, sy=1), BARK),
        solid(curve("-142,-10! -106,-42 20,-58 108,-46 146,-18! 100,-22 20,-36 -90,-18"), SAND),
        each(detail(poly("-7,0 7,0 1,22").at(x, y), CREAM, 3.5) for x, y in ((-34, -76), (-6, -80), (22, -81), (50, -78))),
        solid(leaf(-78, -54, 80, 26, -24), ORANGE, (stripes(7, 18), BARK), width=5)))


def _intellectual() -> Headgear:
    lenses = oval(-16, 16, 27) | oval(61, 16, 25)
    return Headgear("Rare", stack(
        flat(lenses, ICE, 0.25), outline(lenses, 8), outline(lenses, 3, GOLD), line("12,12 24,8 35,12; -44,12 -80,6", 5),
        solid(DOME & box(-120, -100, 120, 0), NAVY), solid(poly("-144,-98 -6,-140 146,-106 18,-68"), NAVY),
        rod("2,-106 -104,-90! -110,-50", 3, GOLD), detail(mirrored("0,0 7,4 12,34! 0,36").at(-110, -54), GOLD),
        detail(oval(2, -106, 10, 6), GOLD)))


def _conjurers_brim() -> Headgear:
    cone = curve("-84,-62! -56,-128 -44,-166! -100,-150! -62,-198 -6,-206 44,-144 86,-66! 10,-54")
    return Headgear("Rare", stack(
        solid(curve("-162,-22 -100,-70 10,-82 110,-72 166,-36 110,-28 20,-40 -90,-20"), PLUM),
        solid(cone, PURPLE, (curve("-100,-96! 6,-84 100,-98! 100,-40! -100,-40!"), GOLD)),
        flat(crescent(4, -132, 20) | star(-20, -178, 9, 4) | star(42, -108, 8, 3.5) | star(-42, -108, 7, 3), CREAM),
        gem(22, -70, 12, TEAL), detail(star(-104, -142, 15, 7), GOLD)))


def bee() -> Art:
    """A small bee, flying right."""
    return stack(detail(oval(-5, -15, 7, 10) | oval(6, -14, 6, 8), ICE, 3.5),
                 solid(oval(0, 0, 17, 12), GOLD, (box(-10, -20, -5, 20) | box(0, -20, 5, 20), INK), width=4, depth=3),
                 flat(oval(10, -2, 2), INK))


def _hive_mind() -> Headgear:
    return Headgear("Epic", stack(
        each(solid(box(-half, y - 22, half, y + 18, 20), GOLD) for half, y in ((36, -152), (68, -124), (94, -92))),
        solid(box(-110, -80, 110, -38, 21), GOLD), detail(mirrored("0,-112 18,-98 19,-80! 0,-80!").at(24), BARK),
        detail(curve("-84,-46! 0,-50 92,-46! 88,-20 76,-22 70,-36 20,-36 -44,-34 -52,-10 -66,-10 -70,-32"), HONEY),
        bee().at(112, -134, -15), bee().at(-116, -118, 10, -0.85)))


def _fallen_crown() -> Headgear:
    crown = curve("-88,0! -102,-76! -60,-42! -44,-92! -14,-46! 8,-64! 14,-54! 24,-62! 36,-44! 62,-90! 70,-42! 104,-72! 88,0! 0,-8")
    return Headgear("Legendary", stack(
        solid(crown, GOLD, (box(-120, -28, 120, 10), HONEY)), line("14,-54 6,-40! 18,-30! 10,-10"),
        gem(-44, -18, 10, RED), detail(oval(52, -18, 9), BARK), gem(-102, -78, 8, CREAM), gem(-44, -94, 8, CREAM),
        gem(62, -92, 8, CREAM), rod("-88,-6 -74,-22 -76,-44", 2, PINE), detail(leaf(-76, -40, 26, 16, 40), GREEN),
        detail(leaf(-84, -8, 28, 16, -110), GREEN)).at(-8, -60, -11), ("hideTopHair",))


def _beak_breaker() -> Headgear:
    opening = curve("-62,-20! 24,-34 100,-22! 104,60 80,120! -36,120! -58,60")
    eye = detail(curve("-22,-12! 20,2! 6,16 -14,10"), GOLD) + flat(oval(2, 5, 6), INK) + line("-28,-16 22,1", 7)
    return Headgear("Epic", stack(
        each(solid(leaf(-64, -60, length, 38, turn), colour) for length, turn, colour in
             ((96, -84, LEATHER), (112, -54, TAN), (108, -22, LEATHER))),
        solid(SHELL - opening, CREAM, (puffs("-116,34 -92,44 -66,50 -90,84 -50,90", 26), LEATHER)),
        eye.at(-14, -70), eye.at(80, -70, sx=-0.75, sy=1),
        solid(curve("8,-40! 38,-74 82,-58 104,-20 92,10! 76,-18 44,-28"), HONEY), line("66,-62 62,-50! 72,-44! 68,-34", 3),
        gleam("82,-46 92,-26", 4)), HELM, "Tucked")


def _oldschool_cool() -> Headgear:
    lens = curve("-30,-14! 30,-14! 26,12 4,22 -22,16")
    shades = lens.at(-16, 12) | lens.at(63, 12, sx=-0.9, sy=1)
    return Headgear("Common", stack(
        solid(BAND.at(0, 4, sx=0.97, sy=1), CREAM, (BAND.at(0, 14, sx=1.1, sy=1), TEAL), (BAND.at(0, 22, sx=1.1, sy=1), ROSE)),
        line("-44,2 -86,2; 12,2 38,2", 8), solid(shades, PLUM, (box(-60, 16, 100, 50), ROSE), (box(-60, 26, 100, 50), ORANGE)),
        gleam("-14,6 -26,22", 5), gleam("66,6 56,22", 5)), ())


def _rule_breaker() -> Headgear:
    ruler = solid(poly("-14,0 -14,-78 -6,-70 0,-84 6,-72 14,-80 14,0"), GOLD, width=5) + line(
        "-14,-14 -2,-14; -14,-28 -6,-28; -14,-42 -2,-42; -14,-56 -6,-56", 3)
    mask = curve("-88,-4! -20,-16 22,-6 62,-16 98,-6! 96,28 62,42 24,26 -18,44 -84,22!") - oval(-16, 15, 21, 20) - oval(59, 15, 19, 20)
    return Headgear("Uncommon", stack(
        detail(mask, COAL), solid(leaf(-104, -30, 58, 28, -120), RED), solid(leaf(-104, -30, 54, 26, -70), RED),
        solid(DOME.at(0, 4), RED, (puffs("-20,-90 20,-72 56,-84 84,-56 14,-104", 7), CREAM)),
        ruler.at(-52, -52, -26), ruler.at(-46, -54, 8, 0.8), solid(BAND.at(0, 2), WINE), solid(oval(-108, -30, 14), RED)))


def _outlanders_cowl() -> Headgear:
    hood = curve("30,-122! 92,-80 118,0 108,70 70,104 16,122! -60,106 -112,70 -122,0 -126,-50 -158,-40! -130,-96 -60,-120")
    opening = curve("28,-70! 84,-32 97,24 74,76 20,94! -42,74 -70,22 -48,-36")
    return Headgear("Common", stack(
        solid(hood - opening, PINE, (opening.at(-2, -2, sx=1.15), STRAW)), line("-100,-34 -102,24 -88,66"),
        line("-52,-100 -46,-88; -34,-106 -28,-94; -70,-92 -63,-81", 3.5, SAND),
        detail(leaf(8, 116, 34, 20, 55), GOLD)), HOOD, "Tucked")


def _robertwo() -> Headgear:
    return Headgear("Legendary", stack(
        rod("0,-96 0,-136", 5, IRON), gem(0, -144, 14, RED), solid(box(96, -20, 120, 44, 10), ORANGE),
        solid(box(-106, -102, 108, 94, 38), STEEL), solid(box(-124, -26, -84, 50, 16), ORANGE),
        solid(box(-58, -38, 96, 48, 24), NAVY), flat(box(-26, -18, -2, 18, 12) | box(44, -18, 66, 18, 11), MINT),
        line("6,28 22,35 38,28", 5, MINT), detail(box(-16, 62, 60, 80, 6), CREAM), line("3,62 3,80; 22,62 22,80; 41,62 41,80", 3),
        line("8,-78 20,-87 32,-78 24,-66 9,-54! 34,-54", 7, RED), flat(puffs("-76,-70 84,-70 -70,72 84,68", 5), SLATE),
        gleam("74,-24 84,-12", 4)), HELM, "None")


def _bare_bones() -> Headgear:
    skull = curve("-108,10! -106,-60 -62,-112 10,-124 80,-102 110,-50 106,-12! 84,-28! 20,-36 -52,-26! -70,6")
    bone = solid(box(-150, -8, 150, 8) | puffs("-152,-10 -152,10 152,-10 152,10", 14), BONE)
    teeth = each(detail(box(x - 9, -42, x + 9, -18 + abs(x - 22) * 0.16, 6), CREAM) for x in range(-32, 80, 18))
    return Headgear("Rare", stack(
        teeth, solid(skull, BONE), flat(oval(-16, -74, 22, 19) | oval(62, -74, 18, 18) | poly("24,-62 14,-44 34,-44"), INK),
        line("-44,-116 -50,-100! -64,-98! -70,-82")), (*HAT, "hideEars"), back=bone.at(0, -84, -12))


def _stay_frosty() -> Headgear:
    flake = line("0,-19 0,19; -16,-10 16,10; -16,10 16,-10; -5,-17 0,-11! 5,-17; -5,17 0,11! 5,17", 4, WHITE)
    icicles = union(poly(f"-9,0 9,0 0,{length}").at(x, y) for x, y, length in
                    ((-90, -30, 42), (-68, -34, 30), (-46, -38, 22), (22, -44, 26), (78, -36, 22), (98, -32, 36)))
    return Headgear("Rare", stack(
        solid(puffs("-22,-146 -2,-152 6,-134 -12,-126 -28,-130", 16), WHITE), solid(DOME.at(0, -4, sx=1, sy=1.1), BLUE),
        flake.at(22, -96), flake.at(-48, -86, sx=0.7), flake.at(76, -82, sx=0.55), detail(icicles, SKY), solid(BAND, ICE)))


def _ludovision() -> Headgear:
    return Headgear("Legendary", stack(
        rod("-90,0 -112,-74", 4, SILVER), detail(star(-114, -84, 17, 8), GOLD), solid(box(-100, -4, -40, 24, 6), PLUM),
        solid(box(-58, -20, 110, 42, 24) - oval(26, 48, 16, 15), SILVER),
        solid(box(-46, -9, 99, 26, 16), PURPLE, (stripes(16, 60, -60), LILAC), width=4),
        flat(star(-12, 9, 14, 6) | star(64, 9, 13, 5.5), GOLD), solid(oval(-92, 16, 24, 28), SILVER), gem(-94, 16, 12, SKY)),
        ("hideEars",))


def headgear() -> dict[int, Headgear]:
    """Every piece, by id."""
    return {0: _moose_flaps(), 1: _street_viking(), 2: _entertainer(), 3: _revenant_shroud(), 4: _crusaders_pride(),
            5: _devilish_charm(), 6: _reign_of_terror(), 7: _big_game_hunter(), 8: _intellectual(), 9: _conjurers_brim(),
            10: _hive_mind(), 11: _fallen_crown(), 12: _beak_breaker(), 13: _oldschool_cool(), 14: _rule_breaker(),
            15: _outlanders_cowl(), 16: _robertwo(), 18: _bare_bones(), 19: _stay_frosty(), 20: _ludovision()}
