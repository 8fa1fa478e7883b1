"""The people and animals of the story pictures. Each stands on the origin and faces right."""

from canvas import INK, WHITE, Canvas, light, scallop, shade, star_path
from nature import leaf, mushroom, twinkle
from props import GOLD, PALE_WOOD, PARCHMENT, WOOD, lantern

SKIN, BLUSH, MOSS, BOOT, CLOAK = "#f6c79a", "#f08c78", "#86c04a", "#6b4430", "#d4553c"


def eyes(c: Canvas, x: float, y: float, gap: float, size: float = 9) -> None:
    """Two shining button eyes."""
    for centre in (x - gap / 2, x + gap / 2):
        c.oval(centre, y, size, size * 1.3, INK)
        c.dot(centre + size * 0.3, y - size * 0.5, size * 0.38, WHITE)


def card(c: Canvas, colour: str, sign: str = "star") -> None:
    """A wordsmith's card around the origin."""
    c.box(-54, -78, 108, 156, PARCHMENT, INK, 14)
    c.box(-41, -65, 82, 96, colour, radius=8)
    if sign == "star":
        c.path(star_path(0, -15, 34, 16), "#fff3b0", INK, 4)
    elif sign == "letter":
        c.stroke("M-22 12L0-46L22 12M-13-6h26", WHITE, 10)
    else:
        c.stroke("M0-52v9M-26-38h52M14-36Q6 0-26 14M-14-36Q-6 0 26 14", WHITE, 8)
    c.stroke("M-34 46h68M-34 61h42", PALE_WOOD, 6)


def card_fan(c: Canvas) -> None:
    """Three glowing cards held at the origin."""
    c.glow(0, -90, 330, "#ffe680", 0.95)
    for angle, colour, sign in [(-34, "#4a9fe0", "letter"), (34, "#58b558", "han"), (0, "#f08a30", "star")]:
        with c.at(0, 30, angle=angle):
            c.put(card, 0, -118, 1, colour, sign)
    for x, y, scale in [(-150, -190, 1), (130, -220, 1.3), (190, -60, 0.7), (-30, -250, 0.7)]:
        c.put(twinkle, x, y, scale)


def traveller(c: Canvas) -> None:
    """The hooded wordsmith from behind, holding up a fan of cards."""
    c.shadow(0, 0, 150)
    c.path("M-62-90h48l2 90h-62q0-22 14-30ZM20-90h48v58q26 8 26 32h-74Z", BOOT, INK, 7)
    c.rod("M60-270Q140-240 172-310", "#f1dfb4", 40, edge=7)
    c.put(card_fan, 186, -340, 0.72, angle=14)
    c.dot(178, -322, 24, SKIN, INK)
    c.solid("M-70-320C-120-260-130-170-210-100Q-150-60-100-76Q-50-48 0-68Q60-52 116-84C116-190 104-270 70-320Z", CLOAK,
            "M-70-320C-120-260-130-170-210-100Q-150-60-100-76Q-60-180-30-320Z", width=7)
    c.stroke("M-180-104Q-144-82-98-96Q-50-68 0-88Q56-72 106-100", GOLD, 8)
    c.solid("M-66-268H52Q68-200 54-138Q-6-122-68-138Q-82-200-66-268Z", "#b07844",
            "M-66-268H-40Q-56-200-40-132L-68-138Q-82-200-66-268Z")
    c.path("M-68-268H54Q62-220 40-200H-54Q-76-220-68-268Z", WOOD, INK)
    c.box(-20, -214, 26, 32, GOLD, INK, 6, 5)
    c.rod("M-78-280H64", "#5f9c6a", 36)
    c.stroke("M-46-298v36M32-298v36", BOOT, 8)
    c.path("M76-440q50 30 22 96l-40 16Z", SKIN, INK)
    c.solid("M-96-330C-130-380-110-430-120-460Q-150-470-176-450C-160-540-70-540-10-518C70-510 108-460 96-430Q66-390 80-322Q0-290-96-330Z", CLOAK,
            "M-96-330C-130-380-110-430-120-460Q-150-470-176-450Q-150-500-100-486C-70-440-90-360 0-308Q-50-312-96-330Z",
            width=7)
    c.stroke("M10-498q52 10 66 46", light(CLOAK, 0.45), 9)
    c.dot(-178, -440, 15, GOLD, INK, 5)


def magpie(c: Canvas, alarmed: bool = False) -> None:
    """Quill in flight, around the origin."""
    black = "#2d3046"
    wing = "M10-10C30-90-10-170-60-200Q-70-170-58-148Q-90-170-112-166Q-110-136-90-118Q-120-126-136-116Q-110-40-40 4Z"
    with c.at(30, -6, 0.85, 38):
        c.path(wing, "#2a6f8c", INK)
    c.path("M-60 4Q-150-6-250 22Q-230 44-196 46Q-214 60-216 76Q-130 76-56 40Z", "#2fa39a", INK)
    c.stroke("M-80 24Q-140 30-196 46", "#1f6f7c", 5)
    c.stroke("M0 56l-14 34l-16 6M24 54l-8 36l-14 10", INK, 7)
    c.oval(0, 14, 80, 52, black, INK)
    c.path("M-50 40Q0 4 64 24Q40 66-6 62Q-34 58-50 40Z", WHITE)
    c.path(wing, "#3a8fc4", INK)
    c.path("M4-14C16-50 8-90-8-118Q-50-110-78-70Q-62-26-38-4Z", WHITE)
    c.path("M50-70l-10-34l26 18l4-28l18 34Z", black, INK)
    c.dot(76, -34, 52, black, INK)
    c.path("M120-50L176-44L124-26L164-4L116-12Z" if alarmed else "M120-48L178-26L118-12Z", "#f2a33c", INK, 5)
    c.oval(90, -42, 19, 22, WHITE)
    c.dot(95, -41, 6 if alarmed else 12, INK)
    c.dot(98, -46, 0.1 if alarmed else 4, WHITE)
    c.path("M34-14Q60 20 104 12L96 32Q52 38 28 6Q10 34-18 30Q-8 0 34-14Z", GOLD, INK, 5)


def omber(c: Canvas, bark: str, asleep: bool = False) -> None:
    """One of the forest folk: smiling with a basket of berries, or sleepwalking with its arms out."""
    c.shadow(0, 0, 90)
    c.rod("M-20-70L-40-12h20M24-70L40-12h22", shade(bark, 0.15), 20)
    if asleep:
        c.rod("M20-140L140-150l14 16", shade(bark, 0.15), 17)
    c.solid("M-44-160H44L62-62l-24 12l-18-14l-20 18l-20-18l-20 14l-22-12Z", "#4f9a5c",
            "M-44-160H-20L-20-64l-20 14l-22-12Z")
    c.rod("M-38-300Q-50-350-84-372M-52-338q10-20 4-44M44-300Q56-350 90-372M58-338q-10-20-4-44", PALE_WOOD, 11, edge=5)
    c.path("M-70-244L-146-268Q-126-206-70-204ZM70-244L140-268Q124-206 70-204Z", bark, INK)
    c.oval(2, -226, 84, 76, bark, INK)
    c.path(scallop(c.rng, 0, -286, 74, 28, 10), shade(MOSS, 0.25) if asleep else MOSS, INK)
    c.put(mushroom, 22, -304, 0.3, "#e2503c", angle=12)
    if asleep:
        for x in (-12, 48):
            c.glow(x, -222, 62, "#e9c8ff", 0.9)
            c.oval(x, -222, 19, 21, "#fdf4ff")
        c.oval(20, -178, 11, 14, INK)
        c.rod("M-20-128L110-122l14 18", bark, 17)
        return
    for x in (-12, 48):
        c.oval(x, -222, 20, 23, "#ffc24a", INK, 4)
    eyes(c, 21, -222, 60, 11)
    c.path("M2-188q20 26 38 0Z", "#7a2c34", INK, 4)
    c.oval(-44, -194, 14, 8, BLUSH)
    c.rod("M-16-132Q30-96 84-122", bark, 17)
    for x, y in [(98, -158), (152, -158), (124, -160), (110, -180), (140, -180)]:
        c.dot(x, y, 16, "#d6386a" if x % 4 else "#6a58d0", INK, 4)
    c.path("M72-152H178Q174-88 124-88Q76-88 72-152Z", PALE_WOOD, INK)
    c.stroke("M80-130h90M90-110h70M106-150v56M144-150v56", WOOD, 4)


def villager(c: Canvas) -> None:
    """A baker who offers a loaf."""
    c.rod("M-24-60v50h16M26-60v50h18", BOOT, 22)
    c.solid("M-46-240H46Q84-140 92-52Q0-30-92-52Q-84-140-46-240Z", "#4a86c8",
            "M-46-240H-20Q-50-140-48-44L-92-52Q-84-140-46-240Z")
    c.path("M-4-180H54Q72-120 72-70Q30-58-10-62Z", PARCHMENT, INK, 5)
    c.path("M-70-300q-44 50-26 104q40-10 46-70Z", "#a9572c", INK)
    c.oval(4, -304, 78, 74, SKIN, INK)
    c.path("M-76-290C-96-400 80-420 84-318Q40-318 20-346Q-10-306-76-290Z", "#a9572c", INK)
    c.path("M-80-312C-90-420 70-420 74-356Q-10-380-80-312L-122-300L-112-342Z", "#f2c14a", INK)
    eyes(c, 26, -298, 50)
    c.path("M12-268q16 22 32 0Z", "#7a2c34", INK, 4)
    c.oval(-22, -274, 14, 8, BLUSH)
    c.rod("M-14-204Q30-156 84-176", "#6aa2dc", 28)
    c.path("M66-190C56-250 190-262 192-200Q130-176 66-190Z", "#e2a04c", INK)
    c.stroke("M98-222l10 16M126-228l10 18M154-226l8 16", "#fbe2a8", 6)
    c.dot(98, -178, 18, SKIN, INK, 5)


def interpreter(c: Canvas) -> None:
    """Deidarus before his crown: thin, horned and holding a teacup."""
    robe, skin = "#6a479c", "#b9aed4"
    c.solid("M-36-350H36Q50-150 86-4Q0 12-86-4Q-50-150-36-350Z", robe,
            "M-36-350H-14Q-24-150-36 2L-86-4Q-50-150-36-350Z")
    c.stroke("M6-330V-4", GOLD, 8)
    c.path("M0-320L-84-392L-44-316ZM0-320L84-392L44-316Z", "#c8486c", INK)
    for flip in (False, True):
        with c.at(0, 0, flip=flip):
            c.path("M22-476C70-490 70-540 56-584C116-540 110-464 54-446Z", PARCHMENT, INK)
            c.path("M50-430l52-18q-14 44-54 46Z", skin, INK, 5)
    c.path("M-58-430C-62-510 62-510 58-430Q52-360 0-336Q-52-360-58-430Z", skin, INK)
    c.path("M-56-446C-46-506 46-506 56-446Q24-470 0-446Q-24-470-56-446ZM-12-346L0-306L12-346Z", "#38284f", INK, 4)
    for x in (-24, 24):
        c.path(f"M{x - 15}-418h30q-2 18-15 18t-15-18Z", "#ffe27a", INK, 4)
        c.dot(x + 4, -411, 5, INK)
    c.stroke("M-40-432l26 2M12-434l28-10M-14-372q18 8 32-6", INK, 5)
    c.rod("M-36-300Q-90-250-124-300M36-300Q70-230 104-280", robe, 24)
    c.dot(-130, -312, 16, skin, INK, 5)
    c.dot(106, -286, 15, skin, INK, 5)
    c.dot(146, -326, 10, None, INK, 5)
    c.path("M88-342h54q0 38-27 38t-27-38ZM80-302h70", WHITE, INK, 5)
    c.stroke("M114-356q-12-16 0-30t0-28", WHITE, 6, 0.85)


def marlow(c: Canvas) -> None:
    """The shelter's keeper at a run, lantern first."""
    skin, shirt = "#b87a4e", "#f1dfb4"
    c.shadow(0, 0, 170)
    c.rod("M-40-110Q-70-50-130-70M40-110Q90-80 84-24", "#5b4a66", 50)
    c.rod("M-140-84l-10 44M78-14h50", BOOT, 36)
    c.rod("M-80-300Q-170-280-172-210", shirt, 50)
    c.dot(-168, -192, 29, skin, INK)
    c.rod("M80-300Q170-290 216-350", shirt, 50)
    c.oval(0, -220, 132, 134, shirt, INK, 7)
    c.solid("M-60-310H80L90-250Q140-200 120-96Q10-60-104-100Q-124-200-70-250Z", "#4f9a5c",
            "M-70-250Q-124-200-104-100L-60-88Q-80-200-40-310H-60Z")
    c.box(20, -180, 54, 48, "#c9b45c", INK, 6, 4)
    c.oval(30, -396, 82, 76, skin, INK)
    c.path(scallop(c.rng, 38, -318, 84, 58, 11), "#c98f5e", INK)
    c.oval(56, -334, 20, 22, "#6b2233", INK, 5)
    c.oval(60, -380, 20, 15, "#cf8560", INK, 4)
    eyes(c, 52, -408, 56)
    c.stroke("M8-426l26-10M72-436l26 10", INK, 8)
    c.path("M-50-440C-56-540 90-550 104-456Z", "#d9443a", INK)
    c.rod("M-46-440Q30-474 104-456", "#b8342f", 22)
    c.dot(6, -528, 20, PARCHMENT, INK)
    c.put(lantern, 232, -356, 1.4, angle=10)
    c.dot(226, -362, 29, skin, INK)


def shadow_raider(c: Canvas) -> None:
    """An Omber in the dark, running with its arms over its head."""
    dark = "#261c44"
    c.stroke("M-10-80Q-40-30-84-46M14-80Q56-60 50-6h22M-30-140Q-100-170-66-290M30-140Q104-170 70-290", dark, 22)
    c.path("M-40-170H40L56-64H-60ZM-60-220l-60-26q14 56 60 56ZM60-220l60-26q-14 56-60 56Z", dark)
    c.oval(2, -206, 66, 60, dark)
    for x in (-2, 42):
        c.glow(x, -204, 44, "#e9c8ff", 0.9)
        c.oval(x, -204, 12, 15, "#fdf4ff")


def goat(c: Canvas) -> None:
    """Biscuit, lying down."""
    coat = "#ecd2a4"
    c.rod("M-50-20l-36 30M40-20l40 28", coat, 16)
    c.path("M-78-70l-34-30q-6 36 22 52Z", coat, INK, 5)
    c.oval(-6, -48, 88, 50, coat, INK)
    c.oval(-30, -62, 32, 22, "#c08a54")
    c.path("M62-150q-10-50-50-56q20 30 20 62ZM90-152q0-46-26-62q6 30 0 62Z", "#8d7a68", INK, 5)
    c.path("M104-80l6 40l20-44Z", WHITE, INK, 5)
    c.path("M36-120C36-176 110-170 124-128Q156-110 136-84Q70-60 44-92Z", coat, INK)
    c.path("M48-132q-46-6-56 22q38 14 58-4Z", "#c08a54", INK, 5)
    eyes(c, 94, -126, 32, 6)
    c.stroke("M108-92h22", INK, 4)


def cat(c: Canvas) -> None:
    """Admiral, unimpressed."""
    coat = "#9da3b4"
    c.rod("M-56-24Q-120-20-104-96", coat, 18)
    c.oval(-6, -40, 66, 42, coat, INK)
    c.path("M2-110L4-166L40-138H62L98-166L100-110C112-44-10-44 2-110Z", coat, INK)
    c.stroke("M-40-74v20M-18-78v20M52-134v14", shade(coat), 7)
    for x in (32, 74):
        c.path(f"M{x - 12}-108h24q-2 15-12 15t-12-15Z", "#d6e85a", INK, 4)
    c.stroke("M44-76l9-8l9 8M4-86l-24-2M100-86l24-2", INK, 4)


def goose(c: Canvas) -> None:
    """Petunia, furious."""
    c.path("M-10-70C-20-130-70-170-120-170q4 26 20 36q-20 0-30 4q20 50 80 76Z", "#e4e4f0", INK)
    c.path("M-104-72Q-50-96 20-80Q40-110 30-160C30-212 100-208 98-166Q96-146 72-138C96-60 80 0-4 0Q-80-4-104-72Z",
           WHITE, INK)
    c.path("M92-184L146-192L102-164L140-142L88-148Z", "#f59a2e", INK, 5)
    c.dot(70, -174, 6, INK)
    c.stroke("M56-194l28 12M-50-50q36 30 76-2", INK, 5)
    c.stroke("M162-204l22-16M168-170h30M160-138l22 14", WHITE, 6)


def gnarling(c: Canvas) -> None:
    """The cross little stump."""
    bark = "#b5763f"
    c.shadow(0, 0, 130)
    c.rod("M-70-130Q-120-130-132-186l-20-12m20 12l8-26M70-120Q110-104 132-130", bark, 15)
    c.path("M120-92L126-180C110-250 200-250 172-180L138-90Z", WOOD, INK)
    c.dot(132, -128, 17, bark, INK)
    c.path("M-70-60Q-72-24-106-2Q-60 8-28 0L-8-50H8L26 0Q70 8 106-2Q70-24 68-60Z", shade(bark, 0.12), INK)
    c.solid("M-84-52Q-72-140-88-228H88Q74-140 86-52Q62-28 40-40Q4-20-30-38Q-60-28-84-52Z", bark,
            "M-84-52Q-72-140-88-228H-54Q-44-130-56-36Z")
    c.oval(0, -228, 88, 25, "#f3d398", INK)
    c.oval(0, -229, 52, 12, None, "#cc9c7a", 4)
    c.rod("M0-232q-6-24 4-44", MOSS, 6, edge=4)
    c.put(leaf, 4, -272, 0.3, MOSS, angle=56)
    c.put(leaf, 2, -268, 0.24, MOSS, angle=-60)
    c.path(scallop(c.rng, -64, -216, 30, 26, 7), MOSS, INK, 5)
    c.put(mushroom, -66, -236, 0.32, "#e8503f")
    for x, outline in [(-6, "M18-164A25 29 0 1 1-17-182Z"), (50, "M60-179A22 25 0 1 1 29-163Z")]:
        c.glow(x, -154, 60, "#f0d8ff", 0.8)
        c.path(outline, "#fdf4ff", INK, 5)
    c.stroke("M20-162L-24-184M28-162L66-182", INK, 10)
    c.path("M-20-84C-16-122 58-126 64-86C44-72 4-70-20-84Z", "#6b2233", INK)
    c.path("M-8-80l8-20l8 22ZM36-80l8-22l8 20ZM14-112l8 14l8-14Z", WHITE, INK, 3)


def royal_guard(c: Canvas) -> None:
    """A stag beetle of the false king's guard in armour made of his old teapots, fast asleep."""
    shell, china, glaze, horn = "#7773c2", "#f6f6fb", "#4a86d0", "#c9803f"
    c.shadow(0, 0, 140)
    c.rod("M-86-110C-140-110-130-170-158-190", china, 22, edge=7)
    with c.at(-160, -194, angle=-30):
        c.oval(0, 0, 19, 9, GOLD, INK, 5)
    c.rod("M42-66V-20M-40-66V-20", shell, 22, edge=7)
    c.solid("M20 0C16-40 82-40 88 0ZM-62 0C-66-40 0-40 6 0Z", GOLD,
            "M20 0C18-24 40-34 52-32C36-24 34-10 36 0ZM-62 0C-64-24-42-34-30-32C-46-24-48-10-46 0Z")
    c.rod("M80-180Q120-140 160-166", shell, 20, edge=7)
    c.dot(164, -168, 20, shell, INK)
    c.path("M-64-70H66L74-50H-72Z", GOLD, INK)
    c.solid("M-104-146A104 84 0 1 1 104-146A104 84 0 1 1-104-146Z", china,
            "M-104-146A104 84 0 0 0 40-66Q-70-70-80-200Q-104-180-104-146Z", width=7)
    c.stroke("M-96-120Q0-84 98-120", glaze, 9)
    for x, y in [(30, -173), (46, -161), (40, -142), (20, -142), (14, -161)]:
        c.dot(x, y, 12, glaze, INK, 4)
    c.dot(30, -156, 10, GOLD, INK, 4)
    c.path("M54-148C59-158 75-154 84-143C71-135 55-137 54-148ZM6-148C5-137-11-135-24-143C-15-154 1-158 6-148Z", glaze,
           INK, 4)
    c.rod("M-56-220Q0-204 60-220", GOLD, 12, edge=6)
    c.rod("M-70-186Q-92-160-66-140", shell, 20, edge=7)
    c.solid("M-102-130A44 44 0 1 1-14-130A44 44 0 1 1-102-130Z", china,
            "M-102-130A44 44 0 0 0-40-90Q-84-100-88-162Q-102-150-102-130Z")
    c.dot(-58, -130, 33, None, glaze, 5)
    c.dot(-56, -131, 15, GOLD, INK, 5)
    for flip in (False, True):
        with c.at(8, 0, flip=flip):
            c.solid("M-24-322Q-50-338-52-358L-28-368L-52-382Q-52-396-46-404L-26-402L-36-418L-16-442"
                    "C-100-424-104-340-58-300Z", horn,
                    "M-16-442C-100-424-104-340-58-300L-42-310C-80-350-70-410-16-442Z")
    c.solid("M-70-272A76 58 0 1 1 82-272A76 58 0 1 1-70-272Z", shell,
            "M-70-272A76 58 0 0 0 40-216Q-40-230-56-300Q-70-290-70-272Z", width=7)
    c.oval(26, -230, 11, 9, "#6b2233", INK, 5)
    c.stroke("M-22-265Q-6-250 10-265M34-266Q48-253 62-266", INK, 6)
    c.solid("M-62-296C-50-350 62-352 76-298Z", china, "M-62-296C-58-320-40-338-16-344C-34-330-42-312-40-296Z")
    c.rod("M-66-296H80", GOLD, 6, edge=6.5)
    c.dot(6, -346, 12, glaze, INK, 5)
