"""The figure's animations, written as whole-body poses and turned into keys for each bone."""

from __future__ import annotations

import math
from dataclasses import dataclass, replace

from shapes import Point, transform
from skeleton import ANKLE, ARM_ANGLE, HIP, LOWER_LEG, UPPER_LEG, WAIST, WEAPON_ANGLE

Triple = tuple[float, float, float]
Channels = dict[tuple[str, str], tuple[float, ...]]

# The cape and long hair follow the body this many seconds late. A gait, with its close linear keys, sways them itself.
DRAG = 0.07
SHUT = 0


@dataclass(frozen=True)
class Pose:
    """The whole figure at one moment. Angles are in degrees as seen on the screen, whatever the parent joint does.

    An arm is its upper and lower angle, forward from hanging down, and the clockwise tilt of what it holds.
    A foot is its offset from rest and its clockwise tilt; the knees bend to reach it.
    """

    hip: Point = (0, 1)
    tumble: float = 0
    lean: float = 0
    nod: float = 0
    stretch: float = 1
    weapon: Triple = (30, 62, 30)
    shield: Triple = (-26, -16, 0)
    near: Triple = (-2, 0, 0)
    far: Triple = (2, 0, 0)
    wind: float = 0
    hem: float = 1
    eyes: float = 1
    brows: float = 0
    mouth: float = 1

    def but(self, **changes: object) -> Pose:
        """This pose with some changes."""
        return replace(self, **changes)


# A time, the pose then, and optionally the ease that leads to it.
Key = tuple[float, Pose] | tuple[float, Pose, str]


def _leg(side: str, pose: Pose, foot: Triple) -> Channels:
    hip = transform((HIP[side][0] - WAIST[0], HIP[side][1] - WAIST[1]), WAIST[0] + pose.hip[0], WAIST[1] + pose.hip[1], pose.tumble)
    dx, dy = ANKLE[side][0] + foot[0] - hip[0], ANKLE[side][1] + foot[1] - hip[1]
    reach = min(math.hypot(dx, dy), UPPER_LEG + LOWER_LEG)

    def corner(near: float, opposite: float) -> float:
        return math.degrees(math.acos(max(-1, min(1, (near ** 2 + reach ** 2 - opposite ** 2) / (2 * near * reach)))))

    aim = math.degrees(math.atan2(dx, dy))
    thigh, shin = aim + corner(UPPER_LEG, LOWER_LEG), aim - corner(LOWER_LEG, UPPER_LEG)
    return {(f"upper-leg-{side}", "rotate"): (-thigh - pose.tumble,), (f"lower-leg-{side}", "rotate"): (thigh - shin,),
            (f"foot-{side}", "rotate"): (foot[2] + shin,)}


def _arm(side: str, pose: Pose, arm: Triple, held: float) -> Channels:
    upper, lower, tilt = arm
    # The shoulder follows a raised arm, which keeps the hand clear of the big head.
    shrug = max(0.0, min(1.0, (upper - 50) / 50))
    return {(f"upper-arm-{side}", "move"): ((14 if side == "R" else 30) * shrug, 0),
            (f"upper-arm-{side}", "rotate"): (ARM_ANGLE[side] - upper - pose.lean,),
            (f"lower-arm-{side}", "rotate"): (upper - lower,),
            (f"hand-{side}", "rotate"): (tilt - held + lower - ARM_ANGLE[side],)}


def _channels(pose: Pose) -> Channels:
    return {
        ("root", "scale"): (1 + (1 - pose.stretch) * 0.7, pose.stretch),
        ("hip", "move"): pose.hip, ("hip", "rotate"): (pose.tumble,), ("torso", "rotate"): (pose.lean - pose.tumble,),
        ("head", "rotate"): (pose.nod - pose.lean,), ("cape", "rotate"): (pose.wind,), ("hair", "rotate"): (pose.wind * 0.3,),
        ("cape", "scale"): (1, pose.hem), ("skirt", "scale"): (1, (1 + 2 * pose.hem) / 3),
        ("shadow", "move"): (pose.hip[0], 0), ("shadow", "scale"): (1 + pose.hip[1] / 300,) * 2,
        ("eyes", "scale"): (1, pose.eyes or 1), ("eyebrows", "move"): (0, pose.brows), ("mouth", "scale"): (1, pose.mouth),
        **_arm("L", pose, pose.shield, 0), **_arm("R", pose, pose.weapon, WEAPON_ANGLE),
        **_leg("L", pose, pose.near), **_leg("R", pose, pose.far),
    }


def _clip(*keys: Key, blink: float | None = None) -> dict:
    """An animation in the rig's format. It lasts until its last key, and may blink once."""
    duration = keys[-1][0]
    rest = _channels(Pose(hip=(0, 0), weapon=(ARM_ANGLE["R"], ARM_ANGLE["R"], WEAPON_ANGLE)))
    poses = [_channels(key[1]) for key in keys]
    bones: dict[str, dict[str, list]] = {}
    for bone, kind in rest:
        track = []
        for (time, _, *ease), pose in zip(keys, poses):
            if bone in ("cape", "hair") and 0 < time < duration - DRAG and ease != ["Linear"]:
                time, ease = time + DRAG, []
            values = [round(value, 3 if kind == "scale" else 1) + 0 for value in pose[bone, kind]]
            track.append([round(time, 3), *values, *ease])
        still = all(pose[bone, kind] == poses[0][bone, kind] for pose in poses)
        if not still or any(value != (kind == "scale") for value in poses[0][bone, kind]):
            bones.setdefault(bone, {})[kind] = track[:1] if still else track
    lids = [[round((before[0] + key[0]) / 2, 3), int(key[1].eyes != SHUT), "Step"]
            for before, key in zip(keys, keys[1:]) if (before[1].eyes == SHUT) != (key[1].eyes == SHUT)]
    if blink is not None:
        lids = [[round(blink, 3), 0, "Step"], [round(blink + 0.12, 3), 1, "Step"]]
    return {"duration": duration, "bones": bones} | ({"slots": {"eyes": {"alpha": [[0, 1], *lids]}}} if lids else {})


STAND = Pose()
READY = Pose(hip=(0, 4), lean=4, nod=1, weapon=(42, 92, 30), shield=(-34, 0, -4), near=(-12, 0, 0), far=(14, 0, 0), brows=2)
HURT = READY.but(hip=(-2, 15), lean=14, nod=12, weapon=(24, 50, 66), shield=(-14, -6, 6), eyes=0.6, mouth=-1, brows=0)
WORK = Pose(hip=(0, 4), lean=2, weapon=(36, 84, 28), shield=(-30, -4, 0), near=(-8, 0, 0), far=(10, 0, 0))


def _breathe(pose: Pose, period: float, sink: float = 4, **changes: object) -> dict:
    """Two breaths and a blink."""
    upper, lower, tilt = pose.weapon
    out = pose.but(hip=(pose.hip[0], pose.hip[1] + sink), lean=pose.lean + 1.5, nod=pose.nod + 2, stretch=0.99, wind=4,
                   weapon=(upper - 3, lower - 4, tilt + 4), shield=(pose.shield[0] - 3, pose.shield[1] + 3, pose.shield[2] + 2))
    return _clip((0, pose), (period / 2, out), (period, pose), (period * 1.5, out.but(**changes)), (period * 2, pose),
                 blink=period * 1.3)


def _gait(pose: Pose, duration: float, stride: float, lift: float, bounce: float, swing: float) -> dict:
    """One stride of each leg, on the spot."""
    def foot(phase: float, shift: float) -> Triple:
        raised = max(0.0, -math.sin(phase))
        return shift + stride * math.cos(phase), -lift * raised - bounce * 0.5 * math.cos(phase) ** 2, raised * 26 - 10 * math.cos(phase)

    keys: list[Key] = []
    for step in range(13):
        phase = math.tau * step / 12
        sway = swing * math.cos(phase)
        (upper, lower, tilt), (back_upper, back_lower, back_tilt) = pose.weapon, pose.shield
        keys.append((round(duration * step / 12, 3), pose.but(
            hip=(pose.hip[0], pose.hip[1] - bounce * math.cos(2 * phase)), nod=pose.nod + 1.5 * math.sin(2 * phase),
            near=foot(phase, 13), far=foot(phase + math.pi, -13), wind=pose.wind + 4 * math.sin(2 * phase),
            weapon=(upper + sway * 0.7, lower + sway * 0.7, tilt - sway * 0.25),
            shield=(back_upper - sway, back_lower - sway, back_tilt + sway * 0.2)), "Linear"))
    return _clip(*keys)


def _wound_up(base: Pose, power: float) -> Pose:
    return base.but(hip=(-14 * power, 12), lean=-11 * power, nod=-7 * power, weapon=(104, 134, 8 - 14 * power),
                    shield=(-16, 30, -8), stretch=0.98, wind=-5, brows=4)


def _struck(base: Pose, power: float, tilt: float) -> Pose:
    return base.but(hip=(26 * power, 15), lean=17 * power, nod=9 * power, weapon=(78, 84, tilt), shield=(-62, -44, 10),
                    near=(-6, 0, 10), far=(44 * power, 0, 0), wind=16, eyes=0.8, brows=5, mouth=1.3)


def _swing(base: Pose, hit: float, total: float, power: float, tilt: float, carry: float) -> dict:
    """A blow from above. The weapon carries on past the hit by `carry` degrees, or rebounds when that is negative."""
    back, struck = _wound_up(base, power), _struck(base, power, tilt)
    after = struck.but(hip=(struck.hip[0] + carry * 0.15, 17), lean=struck.lean + carry * 0.15, nod=struck.nod + 4,
                       weapon=(78 - carry, 84 - carry, tilt + carry))
    return _clip((0, base), (hit - 0.1, back, "OutQuad"), (hit, struck, "InQuad"), (hit + 0.13, after, "OutQuad"), (total, base))


def _thrust(base: Pose, hit: float, total: float) -> dict:
    back = base.but(hip=(-24, 16), lean=-10, nod=-3, weapon=(-14, 62, 82), shield=(-10, 40, -6), stretch=0.96, wind=-6, brows=5)
    lunge = base.but(hip=(70, 20), lean=22, nod=8, weapon=(92, 90, 90), shield=(-76, -66, 14), near=(36, -2, 30), far=(98, 0, 0),
                     wind=24, eyes=0.75, brows=5, mouth=1.3)
    hop = base.but(hip=(30, -8), lean=-2, weapon=(60, 90, 55), near=(12, -12, 10), far=(48, -16, -8), wind=-4)
    return _clip((0, base), (hit - 0.16, back, "OutQuad"), (hit - 0.09, back.but(hip=(-27, 18))), (hit, lunge, "InQuad"),
                 (hit + 0.14, lunge.but(hip=(77, 23), lean=25, nod=13), "OutQuad"), (total - 0.19, hop), (total, base))


def _leap(base: Pose, hit: float, total: float, distance: float, tilt: float) -> dict:
    """A crouch, a jump and a blow with the whole body behind it."""
    crouch = base.but(hip=(-8, 28), lean=14, nod=10, weapon=(24, 50, 70), shield=(-54, -40, 6), stretch=0.92, brows=5)
    high = base.but(hip=(distance * 0.4, -104), lean=-15, nod=-10, weapon=(108, 138, -12), shield=(-80, -70, -14), stretch=1.04,
                    near=(distance * 0.4 - 24, -122, 30), far=(distance * 0.4 + 20, -132, 10), wind=-8, brows=-3, mouth=1.3)
    down = base.but(hip=(distance, 28), lean=24, nod=15, weapon=(76, 80, tilt), shield=(-74, -60, 14), stretch=0.93,
                    near=(distance - 32, 0, 12), far=(distance + 26, 0, 0), wind=30, eyes=0.55, brows=6, mouth=1.3)
    hop = base.but(hip=(distance * 0.45, -14), near=(distance * 0.45 - 12, -18, 10), far=(distance * 0.45 + 12, -22, -6), wind=-4)
    return _clip((0, base), (hit - 0.44, crouch, "OutQuad"), (hit - 0.14, high, "OutQuad"), (hit, down, "InQuad"),
                 (hit + 0.08, down.but(hip=(distance + 2, 33), nod=21, stretch=0.9), "OutQuad"),
                 (hit + 0.24, down.but(stretch=1, eyes=1)), (total - 0.15, hop), (total, base))


def _cast(hit: float, total: float) -> dict:
    gather = READY.but(hip=(-8, 18), lean=8, nod=11, weapon=(30, 96, 22), shield=(-6, 56, 0), stretch=0.96, eyes=SHUT)
    raised = READY.but(hip=(-6, 0), lean=-10, nod=-9, weapon=(112, 140, 12), shield=(-66, -80, -12), stretch=1.04, brows=-4, wind=8)
    sent = READY.but(hip=(16, 9), lean=11, nod=3, weapon=(98, 108, 52), shield=(-62, -52, 8), wind=24, mouth=1.3, eyes=1.08)
    return _clip((0, READY), (0.22, gather), (hit - 0.1, raised), (hit, sent, "InQuad"),
                 (hit + 0.2, sent.but(hip=(19, 11), lean=13, nod=6, weapon=(92, 100, 60), wind=14), "OutQuad"), (total, READY))


def _reactions() -> dict[str, dict]:
    reel = READY.but(hip=(-26, 8), lean=-17, nod=-21, weapon=(70, 112, 36), shield=(-70, -56, -18), near=(-24, 0, 0),
                     far=(6, -12, -24), wind=-12, eyes=SHUT, mouth=-1.3, brows=-3)
    guard = READY.but(hip=(-2, 16), lean=5, nod=8, weapon=(14, 44, 56), shield=(70, 88, 4), eyes=0.7, brows=5)
    jolt = guard.but(hip=(-22, 14), lean=-10, nod=-11, shield=(40, 104, -22), near=(-24, 0, 0), eyes=SHUT, mouth=-1, wind=-10)
    sag = HURT.but(hip=(-14, 24), lean=12, nod=18, near=(-24, 0, 0), far=(6, 0, 0), eyes=SHUT)
    sat = Pose(hip=(-44, 62), tumble=-16, lean=-14, nod=-18, weapon=(64, 80, 70), shield=(-56, -50, -16), near=(18, -16, -50),
               far=(26, -18, -64), eyes=SHUT, mouth=-1, stretch=0.95, wind=22, hem=0.6)
    slumped = sat.but(tumble=-6, lean=10, nod=21, weapon=(44, 60, 76), shield=(-34, -34, -22), near=(18, -2, -52),
                      far=(26, -2, -70), stretch=1, wind=8)
    return {
        "hit": _clip((0, READY), (0.07, reel, "OutQuad"), (0.2, reel.but(hip=(-30, 12), lean=-12, nod=-13)),
                     (0.4, READY.but(lean=8, nod=7, mouth=-1, eyes=0.7, wind=7)), (0.55, READY)),
        "block-partial": _clip((0, READY), (0.06, guard, "OutQuad"), (0.16, jolt, "OutQuad"), (0.36, guard.but(mouth=-1)),
                               (0.6, READY)),
        "block-full": _clip((0, READY), (0.125, guard, "OutQuad"), (0.2, guard.but(hip=(-11, 19), lean=1, stretch=0.97), "OutQuad"),
                            (0.38, guard.but(hip=(8, 12), lean=9, shield=(80, 86, 8), eyes=1, wind=8)), (0.7, READY)),
        "defeat-1": _clip((0, READY), (0.1, reel, "OutQuad"), (0.5, sag), (0.8, sat, "InQuad"),
                          (0.93, sat.but(hip=(-46, 52), stretch=1.02, lean=-6), "OutQuad"),
                          (1.15, slumped.but(nod=26, lean=13), "InQuad"), (1.5, slumped)),
    }


def _victory() -> dict:
    crouch = READY.but(hip=(0, 24), lean=9, nod=7, weapon=(30, 70, 44), stretch=0.93)
    proud = READY.but(hip=(0, 3), lean=-6, nod=-8, weapon=(114, 142, 16), shield=(-58, -40, -8), brows=-4, mouth=1.35, wind=10)
    high = proud.but(hip=(0, -72), near=(-20, -88, 30), far=(16, -94, 14), shield=(-92, -108, -18), stretch=1.04, eyes=SHUT, wind=-4)
    return _clip((0, READY), (0.2, crouch), (0.48, high, "OutQuad"), (0.72, proud.but(hip=(0, 20), stretch=0.94, wind=24), "InQuad"),
                 (0.92, proud, "OutBack"), (1.1, proud.but(weapon=(100, 130, 24), hip=(0, 7))), (1.28, proud), (1.6, READY))


def _hub_poses() -> dict[str, dict]:
    left = STAND.but(lean=-3, nod=-5, weapon=(104, 146, 14), brows=-3, mouth=1.2)
    right = left.but(lean=0, nod=-1, hip=(2, 3), weapon=(96, 108, 44), wind=4)
    sit = Pose(hip=(-10, 64), tumble=-8, lean=-4, nod=-2, weapon=(44, 78, 26), shield=(-40, -36, -12), near=(52, -2, -52),
               far=(58, -2, -66), wind=14, hem=0.6)
    lookout = Pose(hip=(6, 4), lean=9, nod=-5, weapon=(52, 62, 104), shield=(-44, -28, 4), near=(-14, 0, 8), far=(16, 0, 0), brows=-3)
    return {
        "hub-stand": _breathe(STAND.but(lean=-3, nod=-4, weapon=(56, 96, 14), near=(-9, 0, 0), far=(9, 0, 0)), 2.2, 2, nod=4),
        "hub-wave": _clip((0, STAND), (0.4, left), (0.7, right), (1, left), (1.3, right), (1.6, left), (2.1, STAND),
                          (3, STAND.but(hip=(0, 4), nod=2, wind=3)), (3.8, STAND), blink=2.6),
        "hub-sit": _breathe(sit, 2.4, 0, nod=6, far=(58, -2, -46), wind=17),
        "hub-lookout": _breathe(lookout, 2.2, 2, lean=-2, nod=-10, hip=(-2, 4)),
    }


def animations() -> dict[str, dict]:
    """Every animation, by name. docs/art.md lists their times."""
    run = Pose(hip=(4, 6), lean=13, nod=6, weapon=(48, 96, 42), shield=(-34, 6, 0), wind=22)
    return {
        "idle-battle": _breathe(READY, 1.3, 3), "idle-casual": _breathe(STAND, 2, 2.5), "idle-injured": _breathe(HURT, 1, 6),
        "walk": _gait(STAND.but(hip=(0, 5), lean=4, nod=1, weapon=(34, 74, 32), wind=7), 0.72, 25, 15, -2, 16),
        "run-battle": _gait(run, 0.48, 36, 30, 6, 28), "run-injured": _gait(HURT.but(hip=(0, 10), wind=8), 0.72, 24, 13, 3, 9),
        "attack-1": _swing(READY, 0.3, 0.7, 1, 88, 26), "attack-2": _thrust(READY, 0.4, 0.9),
        "attack-3": _leap(READY, 0.7, 1.3, 70, 104), "cast": _cast(0.55, 1.1),
        **_reactions(), "victory": _victory(), **_hub_poses(),
        "gather-idle": _breathe(WORK, 1.6, 3), "gather-run": _gait(run, 0.48, 36, 30, 6, 32),
        "gather-wood-1": _swing(WORK, 0.35, 0.8, 0.5, 58, -18), "gather-wood-2": _swing(WORK, 0.45, 0.9, 1.1, 66, -6),
        "gather-wood-3": _leap(WORK, 0.65, 1.2, 28, 68),
        "gather-ore-1": _swing(WORK, 0.35, 0.8, 0.5, 80, -26), "gather-ore-2": _swing(WORK, 0.45, 0.9, 1.1, 90, -12),
        "gather-ore-3": _leap(WORK, 0.65, 1.2, 28, 92),
    }
