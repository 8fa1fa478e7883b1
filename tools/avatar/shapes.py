"""Plane shapes with union (|), intersection (&) and difference (-), since the pictures may not use clip paths.

Outlines are written as text: "0,0 10,5! 4,20" is a smooth curve through three points, with a corner at the one marked "!".
"""

from __future__ import annotations

import math
from collections import defaultdict
from dataclasses import dataclass
from functools import reduce
from typing import Iterable

import numpy as np

Point = tuple[float, float]
Ring = list[Point]
Knot = tuple[Point, bool]

TOLERANCE = 0.12
# Moves one operand off the other's corners and edges, so that outlines only ever cross.
NUDGE = (0.00137, 0.00291)


def transform(point: Point, x: float = 0, y: float = 0, turn: float = 0, sx: float = 1, sy: float = 1) -> Point:
    """Scales a point, turns it clockwise by degrees, then moves it."""
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    px, py = point[0] * sx, point[1] * sy
    return x + px * cos - py * sin, y + px * sin + py * cos


@dataclass(frozen=True)
class Shape:
    """A region: clockwise rings, with its holes running the other way."""

    rings: list[Ring]

    def at(self, x: float = 0, y: float = 0, turn: float = 0, sx: float = 1, sy: float | None = None) -> Shape:
        """A scaled, turned and moved copy. One negative scale mirrors it."""
        sy = abs(sx) if sy is None else sy
        step = 1 if sx * sy > 0 else -1
        return Shape([[transform(p, x, y, turn, sx, sy) for p in ring[::step]] for ring in self.rings])

    def __and__(self, other: Shape) -> Shape:
        return _combine(self, other, own_inside=True, other_inside=True)

    def __or__(self, other: Shape) -> Shape:
        return _combine(self, other, own_inside=False, other_inside=False)

    def __sub__(self, other: Shape) -> Shape:
        return _combine(self, other, own_inside=False, other_inside=True)


def _edges(shape: Shape) -> list[tuple[Point, Point]]:
    return [(ring[i - 1], ring[i]) for ring in shape.rings for i in range(len(ring))]


def _contains(edges: np.ndarray, points: np.ndarray) -> np.ndarray:
    """Which points lie inside the edges, by counting the crossings of a ray."""
    x, y = points[:, 0:1], points[:, 1:2]
    x0, y0, x1, y1 = edges[:, 0, 0], edges[:, 0, 1], edges[:, 1, 0], edges[:, 1, 1]
    with np.errstate(divide="ignore", invalid="ignore"):
        crossed = ((y0 > y) != (y1 > y)) & (x < x0 + (y - y0) * (x1 - x0) / (y1 - y0))
    return crossed.sum(axis=1) % 2 == 1


def _combine(own: Shape, other: Shape, own_inside: bool, other_inside: bool) -> Shape:
    """Cuts both outlines where they cross, keeps the pieces on the wanted side of the other shape and chains them."""
    if not own.rings or not other.rings:
        return Shape(([] if own_inside else own.rings) + ([] if other_inside else other.rings))
    edges = _edges(own), _edges(other.at(*NUDGE, turn=0.0003))
    arrays = np.array(edges[0]), np.array(edges[1])
    a, b = arrays[0][:, None], arrays[1][None]
    da, db, gap = a[:, :, 1] - a[:, :, 0], b[:, :, 1] - b[:, :, 0], b[:, :, 0] - a[:, :, 0]

    def cross(p: np.ndarray, q: np.ndarray) -> np.ndarray:
        return p[..., 0] * q[..., 1] - p[..., 1] * q[..., 0]

    with np.errstate(divide="ignore", invalid="ignore"):
        t, u = cross(gap, db) / cross(da, db), cross(gap, da) / cross(da, db)
    cuts: tuple[dict, dict] = defaultdict(list), defaultdict(list)
    for i, j in zip(*np.nonzero((t > 0) & (t < 1) & (u > 0) & (u < 1))):
        point = tuple((a[i, 0, 0] + t[i, j] * da[i, 0]).tolist())
        cuts[0][i].append((t[i, j], point))
        cuts[1][j].append((u[i, j], point))

    following: dict[Point, Point] = {}
    for side, wanted in enumerate((own_inside, other_inside)):
        pieces = []
        for index, (start, end) in enumerate(edges[side]):
            stops = [start, *(point for _, point in sorted(cuts[side][index])), end]
            pieces += zip(stops, stops[1:])
        backwards = side == 1 and own_inside != other_inside
        for piece, inside in zip(pieces, _contains(arrays[1 - side], np.array(pieces).mean(axis=1))):
            if inside == wanted and piece[0] != piece[1]:
                start, end = piece[::-1] if backwards else piece
                following[start] = end
    rings = []
    while following:
        point, ring = next(iter(following)), []
        while point in following:
            ring.append(point)
            point = following.pop(point)
        if abs(_area(ring)) > 1:
            rings.append(ring)
    return Shape(rings)


def _area(ring: Ring) -> float:
    return sum(ring[i - 1][0] * y - x * ring[i - 1][1] for i, (x, y) in enumerate(ring)) / 2


def _simplify(points: Ring) -> Ring:
    """Drops the points that lie within the tolerance of a straight line."""
    if len(points) < 3:
        return points
    (x0, y0), (x1, y1) = points[0], points[-1]
    length = math.dist(points[0], points[-1])
    distances = [abs((x - x0) * (y1 - y0) - (y - y0) * (x1 - x0)) / length if length > 1e-6 else math.hypot(x - x0, y - y0)
                 for x, y in points]
    far = distances.index(max(distances))
    if distances[far] < TOLERANCE:
        return [points[0], points[-1]]
    return _simplify(points[:far + 1])[:-1] + _simplify(points[far:])


def _shape(ring: Ring) -> Shape:
    return Shape([ring if _area(ring) > 0 else ring[::-1]])


def _knots(text: str) -> list[Knot]:
    words = [(word.rstrip("!").split(","), word.endswith("!")) for word in text.split()]
    return [((float(x), float(y)), corner) for (x, y), corner in words]


def _spline(knots: list[Knot], closed: bool) -> Ring:
    """Samples a curve through the knots. It is straight between two corners."""
    points = [complex(*point) for point, _ in knots]
    count = len(points)

    def handle(index: int, towards: int) -> complex | None:
        if knots[index][1] or (not closed and index in (0, count - 1)):
            return None
        chord = points[towards] - points[index]
        away = points[index] - points[(2 * index - towards) % count]
        tangent = chord / abs(chord) + away / abs(away)
        return points[index] + tangent / abs(tangent) * abs(chord) * 0.36

    samples = []
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        p, q, hp, hq = points[i], points[j], handle(i, j), handle(j, i)
        c1 = hp if hp is not None else p if hq is None else p + (hq - p) * 0.5
        c2 = hq if hq is not None else q if hp is None else q + (hp - q) * 0.5
        for t in (step / 16 for step in range(17)):
            z = (1 - t) ** 3 * p + 3 * t * (1 - t) ** 2 * c1 + 3 * t * t * (1 - t) * c2 + t ** 3 * q
            samples.append((z.real, z.imag))
    samples = _simplify(samples)
    return samples[:-1] if closed else samples


def trail(text: str) -> Ring:
    """The points of an open curve."""
    return _spline(_knots(text), closed=False)


def curve(text: str) -> Shape:
    """A closed curve."""
    return _shape(_spline(_knots(text), closed=True))


def poly(text: str) -> Shape:
    """A polygon: every point is a corner."""
    return _shape([point for point, _ in _knots(text)])


def mirrored(text: str) -> Shape:
    """A closed curve from its right half, mirrored about x = 0."""
    half = _knots(text)
    return _shape(_spline(half + [((-x, y), corner) for (x, y), corner in half[::-1] if x], closed=True))


def oval(x: float, y: float, rx: float, ry: float | None = None) -> Shape:
    """An ellipse, or a circle when one radius is given."""
    ry = ry or rx
    count = 4 * round(1.6 * math.sqrt(max(rx, ry)) + 0.5)
    return _shape([transform(transform((1, 0), turn=360 * i / count), x, y, sx=rx, sy=ry) for i in range(count)])


def box(left: float, top: float, right: float, bottom: float, radius: float = 0) -> Shape:
    """A rectangle with rounded corners."""
    if not radius:
        return _shape([(left, top), (right, top), (right, bottom), (left, bottom)])
    radius = min(radius, (right - left) / 2 - 0.1, (bottom - top) / 2 - 0.1)
    centres = [(right - radius, bottom - radius), (left + radius, bottom - radius),
               (left + radius, top + radius), (right - radius, top + radius)]
    steps = round(1.6 * math.sqrt(radius) + 0.5)
    return _shape([transform((radius, 0), x, y, 90 * (corner + i / steps))
                   for corner, (x, y) in enumerate(centres) for i in range(steps + 1)])


def star(x: float, y: float, outer: float, inner: float, points: int = 5) -> Shape:
    """A star with one point straight up."""
    return _shape([transform((0, -(inner if i % 2 else outer)), x, y, 180 * i / points) for i in range(2 * points)])


def leaf(x: float, y: float, length: float, width: float, turn: float = 0) -> Shape:
    """A leaf or feather that grows from a point, upwards unless turned."""
    return mirrored(f"0,{-length}! {width / 2},{-length * 0.45} 0,0!").at(x, y, turn)


def heart(x: float, y: float, size: float) -> Shape:
    """A heart that reaches about `size` from its centre."""
    return mirrored("0,-10! 10,-19 20,-8 13,8 0,20!").at(x, y, sx=size / 20)


def crescent(x: float, y: float, radius: float) -> Shape:
    """A moon, open to the upper right."""
    return oval(x, y, radius) - oval(x + radius * 0.5, y - radius * 0.3, radius * 0.8)


def union(shapes: Iterable[Shape]) -> Shape:
    """All the shapes as one."""
    return reduce(Shape.__or__, shapes, Shape([]))


def puffs(text: str, radius: float) -> Shape:
    """A circle at each point, merged: fur, curls, rivets."""
    return union(oval(x, y, radius) for (x, y), _ in _knots(text))


def flower(x: float, y: float, radius: float, petals: int = 5) -> Shape:
    """A ring of round petals about a filled centre."""
    centres = [transform((0, -radius * 0.6), x, y, 360 * i / petals) for i in range(petals)]
    return union([oval(x, y, radius * 0.6), *(oval(*centre, radius * min(0.43, 2.6 / petals)) for centre in centres)])


def stripes(width: float, period: float, turn: float = 0, offset: float = 0) -> Shape:
    """Level bars that cover any part of the figure, to be cut to a shape."""
    count = int(260 / period)
    tops = [offset + i * period for i in range(-count, count)]
    return Shape([box(-300, top, 300, top + width).rings[0] for top in tops]).at(turn=turn)
