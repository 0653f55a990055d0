#!/usr/bin/env python3
"""Draws the 39 symptom pictures of the visual diagnostic tool as SVG files,
src/assets/art/district/symptoms/picture<N>.svg, each at the size of its slot.

One table below says what each picture shows: a field of a crop, a plant, a
leaf or a fruit, and the symptom on it. The drawing pieces (leaves, plants,
stands, fruits) and their symptom patterns are drawn here; the same table
always gives the same files.

Run from the repository's root: python3 scripts/art/draw_symptoms.py
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True  # nothing of the scripts' own lands in the tree
from geometry import inside  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "src", "assets", "art", "district", "symptoms")
FONT = "DejaVu Sans, Arial, sans-serif"

GREEN = "#3f8f3a"
DARK_GREEN = "#22602a"
LIGHT_GREEN = "#7fbf5a"
YELLOW = "#e9d64a"
PALE = "#dfe39a"
WHITE = "#f3f1dc"
BROWN = "#8a5a2b"
DEAD = "#6b4a2a"
PURPLE = "#7b3f7a"
BRONZE = "#b0652a"
PINK = "#d99a9a"
GREY = "#8c8c80"


def f(v):
    return "%.1f" % v


class Drawing:
    def __init__(self, w, h, seed):
        self.w, self.h = w, h
        self.parts = []
        self.rng = random.Random(seed)
        self.gradients = 0

    def add(self, s):
        self.parts.append(s)

    def gradient(self, top, bottom):
        self.gradients += 1
        gid = "g%d" % self.gradients
        self.add('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
                 '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
                 % (gid, top, bottom))
        return "url(#%s)" % gid

    def polygon(self, pts, fill, stroke="none", width=0.0, opacity=1.0):
        self.add('<path d="M%s Z" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (" L".join(f(x) + "," + f(y) for x, y in pts), fill, stroke, f(width),
                    "" if opacity >= 1 else ' fill-opacity="%.2f"' % opacity))

    def line(self, pts, stroke, width):
        self.add('<path d="M%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                 'stroke-linejoin="round"/>' % (" L".join(f(x) + "," + f(y) for x, y in pts), stroke, f(width)))

    def circle(self, x, y, r, fill, opacity=1.0):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>'
                 % (f(x), f(y), f(r), fill, "" if opacity >= 1 else ' fill-opacity="%.2f"' % opacity))

    def svg(self, title):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n<title>%s</title>\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, title, "\n".join(self.parts)))


# ---------------------------------------------------------------- leaves

def along(base, angle, t, length):
    return (base[0] + math.cos(angle) * t * length, base[1] + math.sin(angle) * t * length)


def leaf_outline(base, angle, length, width, shape, bend=0.0, scale=1.0, steps=28):
    """Points around a leaf from base to tip and back. shape: 'broad' or 'grass'.
    bend curls the leaf sideways towards its tip."""
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        if shape == "broad":
            half = width / 2 * math.sin(math.pi * min(1.0, t ** 0.85)) * scale
        else:
            half = width / 2 * min(1.0, t * 5 + 0.25) * (1 - t) ** 0.55 * scale
        cx, cy = along(base, angle, t, length)
        off = bend * length * t * t
        nx, ny = -math.sin(angle), math.cos(angle)
        cx, cy = cx + nx * off, cy + ny * off
        left.append((cx + nx * half, cy + ny * half))
        right.append((cx - nx * half, cy - ny * half))
    return left + right[::-1]


def midrib(base, angle, length, bend, t0=0.0, t1=0.97):
    pts = []
    for i in range(21):
        t = t0 + (t1 - t0) * i / 20
        cx, cy = along(base, angle, t, length)
        off = bend * length * t * t
        pts.append((cx - math.sin(angle) * off, cy + math.cos(angle) * off))
    return pts


def broad_half(width, t):
    return width / 2 * math.sin(math.pi * min(1.0, t ** 0.85))


def veins(d, base, angle, length, width, bend, colour, stroke, shape):
    """The midrib and, on a broad leaf, six pairs of side veins that reach
    towards the margin a little nearer the tip, always inside the leaf."""
    stroke = min(stroke, max(0.8, width * 0.05))
    d.line(midrib(base, angle, length, bend), colour, stroke * 1.4)
    if shape != "broad":
        return
    nx, ny = -math.sin(angle), math.cos(angle)
    for k in range(1, 7):
        t = k / 7.5
        t2 = min(0.95, t + 0.14)
        c = midrib(base, angle, length, bend, t, t)[0]
        e = midrib(base, angle, length, bend, t2, t2)[0]
        half = broad_half(width, t2) * 0.8
        for side in (1, -1):
            d.line([c, (e[0] + side * nx * half, e[1] + side * ny * half)], colour, stroke)


def leaf(d, base, angle, length, width, pattern="healthy", shape="broad", bend=0.0, colour=GREEN):
    """A leaf with one symptom pattern of the table."""
    outline = leaf_outline(base, angle, length, width, shape, bend)
    rng = d.rng

    def spots(n, fill, rmin, rmax, margin_only=False):
        xs = [p[0] for p in outline]
        ys = [p[1] for p in outline]
        got = 0
        for _ in range(n * 40):
            if got >= n:
                break
            pt = (rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys)))
            inner = leaf_outline(base, angle, length, width, shape, bend, 0.62)
            if not inside(pt, outline) or (margin_only and inside(pt, inner)):
                continue
            d.circle(pt[0], pt[1], rng.uniform(rmin, rmax), fill)
            got += 1

    def tip_region(t0, fill):
        steps = 28
        n = len(outline) // 2
        i0 = int(t0 * steps)
        region = outline[i0:n] + outline[n:len(outline) - i0]
        # A ragged front line where the dead tissue meets the living.
        if region:
            d.polygon(region, fill)

    if pattern == "healthy":
        d.polygon(outline, colour, DARK_GREEN, 0.8)
        veins(d, base, angle, length, width, bend, LIGHT_GREEN, 0.8, shape)
    elif pattern in ("interveinal", "interveinal-pink", "interveinal-bronze", "interveinal-specks", "interveinal-white"):
        ground = {"interveinal": YELLOW, "interveinal-pink": PINK, "interveinal-bronze": "#c9a03a",
                  "interveinal-specks": "#d8d060", "interveinal-white": "#eef0c0"}[pattern]
        d.polygon(outline, ground, "#6f7a2a", 0.8)
        veins(d, base, angle, length, width, bend, colour, 5.0, shape)
        veins(d, base, angle, length, width, bend, LIGHT_GREEN, 1.0, shape)
        if pattern == "interveinal-specks":
            spots(16, DEAD, 1.0, 2.2)
        if pattern == "interveinal-pink":
            spots(8, "#a0525a", 1.5, 3.0, True)
    elif pattern in ("margin", "margin-yellow", "margin-dead"):
        edge = {"margin": BROWN, "margin-yellow": YELLOW, "margin-dead": DEAD}[pattern]
        d.polygon(outline, edge, DEAD, 0.8)
        d.polygon(leaf_outline(base, angle, length * 0.96, width, shape, bend, 0.72), colour)
        veins(d, base, angle, length * 0.9, width * 0.7, bend, LIGHT_GREEN, 0.8, shape)
    elif pattern == "margin-spots":
        d.polygon(outline, colour, DARK_GREEN, 0.8)
        veins(d, base, angle, length, width, bend, LIGHT_GREEN, 0.8, shape)
        spots(26, BROWN, 1.5, 3.5, True)
        spots(10, "#e0c060", 1.0, 2.0, True)
    elif pattern == "tip-scorch":
        d.polygon(outline, colour, DARK_GREEN, 0.8)
        veins(d, base, angle, length, width, bend, LIGHT_GREEN, 0.8, shape)
        tip_region(0.62, BROWN)
        d.polygon(leaf_outline(base, angle, length * 0.98, width, shape, bend, 0.75)[:4], colour)
    elif pattern == "tip-white":
        d.polygon(outline, colour, DARK_GREEN, 0.8)
        tip_region(0.55, WHITE)
    elif pattern == "bronze-tip":
        d.polygon(outline, colour, DARK_GREEN, 0.8)
        tip_region(0.35, BRONZE)
        spots(12, "#7a3a1a", 0.8, 1.8)
    elif pattern == "vtip":
        d.polygon(outline, colour, DARK_GREEN, 0.8)
        def side(sign, order):
            pts = []
            for i in order:
                t = 0.35 + 0.62 * i / 12
                c = midrib(base, angle, length, bend, t, t)[0]
                half = sign * width / 2 * (t - 0.35) * 1.3 * (1 - t) ** 0.3
                pts.append((c[0] - math.sin(angle) * half, c[1] + math.cos(angle) * half))
            return pts

        v = side(1, range(13))
        back = side(-1, range(12, -1, -1))
        d.polygon(v + back, YELLOW)
        d.line(midrib(base, angle, length, bend), "#c8b030", 1.2)
    elif pattern == "purple":
        d.polygon(outline, colour, DARK_GREEN, 0.8)
        d.polygon(outline, PURPLE, "none", 0, 0.65)
        d.polygon(leaf_outline(base, angle, length, width, shape, bend, 0.45), "#c0602a", "none", 0, 0.45)
        veins(d, base, angle, length, width, bend, "#5a2a5a", 0.8, shape)
    elif pattern in ("pale", "white", "bleached"):
        fill = {"pale": PALE, "white": WHITE, "bleached": "#e6dfb8"}[pattern]
        d.polygon(outline, fill, "#9a9a60", 0.8)
        veins(d, base, angle, length, width, bend, "#c8c890", 0.8, shape)
        if pattern == "bleached":
            tip_region(0.8, "#a08050")
    elif pattern == "mottle":
        d.polygon(outline, colour, DARK_GREEN, 0.8)
        spots(22, YELLOW, 2.5, 5.5)
        veins(d, base, angle, length, width, bend, DARK_GREEN, 1.6, shape)
    elif pattern == "mottle-pale":
        d.polygon(outline, "#b8cc78", "#7a8a40", 0.8)
        spots(24, "#eeeebb", 2.0, 4.5)
        veins(d, base, angle, length, width, bend, "#98b060", 1.0, shape)
    elif pattern == "spots-grey":
        d.polygon(outline, LIGHT_GREEN, DARK_GREEN, 0.8)
        veins(d, base, angle, length, width, bend, GREEN, 1.0, shape)
        spots(22, GREY, 1.2, 2.8)
    elif pattern == "spots-rust":
        d.polygon(outline, "#8fa84a", DARK_GREEN, 0.8)
        spots(30, "#a04a20", 0.8, 2.0)
    elif pattern == "bands":
        d.polygon(outline, colour, DARK_GREEN, 0.8)
        band = []
        for i in range(15):
            t = 0.12 + 0.5 * i / 14
            band.append(midrib(base, angle, length, bend, t, t)[0])
        d.line(band, WHITE, width * 0.35)
        d.line(midrib(base, angle, length, bend), DARK_GREEN, 1.0)
    elif pattern == "dark":
        d.polygon(outline, DARK_GREEN, "#153a18", 0.8)
        veins(d, base, angle, length, width, bend, GREEN, 0.8, shape)
    return outline


# ---------------------------------------------------------------- plants, stands, fruits

def background(d, kind):
    if kind == "field":
        d.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (d.w, d.h, d.gradient("#bcd8ee", "#e6eef2")))
    elif kind == "soil":
        d.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (d.w, d.h, d.gradient("#cfd9c4", "#9a8566")))
    else:
        d.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (d.w, d.h, d.gradient("#dfe6d8", "#b7c4a8")))


def tuft(d, x, y, size, colour, tip=None, tip_share=0.3):
    for k in range(5):
        a = -math.pi / 2 + (k - 2) * 0.28 + d.rng.uniform(-0.08, 0.08)
        length = size * d.rng.uniform(0.8, 1.1)
        end = (x + math.cos(a) * length, y + math.sin(a) * length)
        d.line([(x, y), end], colour, max(1.2, size / 11))
        if tip:
            start = (x + math.cos(a) * length * (1 - tip_share), y + math.sin(a) * length * (1 - tip_share))
            d.line([start, end], tip, max(1.2, size / 11))


def stand(d, colour, tip=None, back_colour=None, tip_share=0.3):
    """A crop field in rows, smaller towards the back."""
    horizon = d.h * 0.3
    d.add('<rect x="0" y="0" width="%d" height="%s" fill="%s"/>' % (d.w, f(horizon), d.gradient("#9cc6e8", "#dbe9f2")))
    d.add('<rect x="0" y="%s" width="%d" height="%s" fill="%s"/>'
          % (f(horizon), d.w, f(d.h - horizon), d.gradient("#6b8a4a", "#7a5a36")))
    if back_colour:
        d.add('<rect x="0" y="%s" width="%d" height="8" fill="%s"/>' % (f(horizon - 2), d.w, back_colour))
    rows = 9
    for r in range(rows):
        depth = (r + 1) / rows
        y = horizon + (d.h - horizon) * depth ** 1.6
        size = 6 + 34 * depth ** 1.4
        n = int(d.w / (size * 0.9)) + 2
        for k in range(n):
            x = (k + (r % 2) * 0.5) * d.w / (n - 1) + d.rng.uniform(-2, 2)
            tuft(d, x, y, size, colour, tip, tip_share)


def broad_plant(d, lower, upper, stunted=False, dead_tip=False, curl_upper=0.0, upper_colour=GREEN):
    """An upright plant with pairs of leaves; the lower and upper leaves may differ."""
    background(d, "soil")
    x0, y0 = d.w / 2, d.h - 10
    height = d.h * (0.55 if stunted else 0.85)
    top = (x0, y0 - height)
    d.line([(x0, y0), (x0 + 3, y0 - height * 0.5), top], "#5a7a30", 4 if not stunted else 3)
    pairs = 4
    for k in range(pairs):
        t = 0.2 + 0.75 * k / pairs
        y = y0 - height * t
        size = (d.h * 0.36) * (1 - 0.45 * t) * (0.8 if stunted else 1)
        pattern = lower if k < 2 else upper
        for side in (1, -1):
            a = -math.pi / 2 + side * (1.15 - 0.4 * t)
            leaf(d, (x0, y), a, size, size * 0.55, pattern, "broad", side * (curl_upper if k >= 2 else 0.0),
                 upper_colour if k >= 2 else GREEN)
    if dead_tip:
        d.line([(top[0], top[1] + 6), (top[0] + 5, top[1] - 4), (top[0] + 12, top[1] - 2), (top[0] + 11, top[1] + 4)],
               DEAD, 4)
        d.circle(top[0] + 11, top[1] + 4, 3.5, "#4a3018")
    else:
        leaf(d, top, -math.pi / 2, d.h * 0.12, d.h * 0.07, upper, "broad", curl_upper, upper_colour)


def grass_plant(d, lower, upper, upper_colour=GREEN, tips=None):
    """A cereal plant: long leaves from the base, the older ones below."""
    background(d, "soil")
    x0, y0 = d.w / 2, d.h - 8
    d.line([(x0, y0), (x0, y0 - d.h * 0.6)], "#6f8f3a", 5)
    for k in range(7):
        t = k / 6
        side = 1 if k % 2 else -1
        y = y0 - d.h * 0.55 * t
        a = -math.pi / 2 + side * (1.2 - 0.7 * t)
        length = d.h * (0.62 - 0.2 * t)
        pattern = lower if k < 3 else upper
        leaf(d, (x0, y), a, length, d.h * 0.09, pattern, "grass", side * 0.25, upper_colour if k >= 3 else GREEN)
        if tips and k >= 2:
            tip = leaf_outline((x0, y), a, length, d.h * 0.09, "grass", side * 0.25)
            n = len(tip) // 2
            d.polygon(tip[int(n * 0.7):n] + tip[n:n + int(n * 0.3)], tips)


def leaf_close_up(d, pattern, shape="broad", colour=GREEN, count=1):
    background(d, "plain")
    if shape == "broad":
        if count == 1:
            leaf(d, (d.w * 0.12, d.h * 0.88), -0.75, min(d.w, d.h) * 1.05, min(d.w, d.h) * 0.62, pattern, "broad",
                 0.05, colour)
        else:
            leaf(d, (d.w * 0.1, d.h * 0.95), -0.55, d.w * 0.78, d.h * 0.45, pattern, "broad", 0.08, colour)
            leaf(d, (d.w * 0.3, d.h * 0.98), -1.15, d.h * 0.85, d.h * 0.42, pattern, "broad", -0.06, colour)
    else:
        for k in range(count):
            base = (d.w * (0.15 + 0.2 * k), d.h * 0.98)
            leaf(d, base, -1.05 + 0.12 * k, math.hypot(d.w, d.h) * 0.85, d.h * 0.16, pattern, "grass", 0.06, colour)


def mark(d, symbol):
    """A minus sign and the element's symbol in the lower right corner."""
    w = 44
    d.add('<rect x="%s" y="%s" width="%d" height="22" rx="4" fill="#ffffff" fill-opacity="0.85" stroke="#303030" '
          'stroke-width="1"/>' % (f(d.w - w - 6), f(d.h - 28), w))
    d.add('<text x="%s" y="%s" font-family="%s" font-size="15" font-weight="bold" fill="#b01010" text-anchor="middle">'
          '\u2212%s</text>' % (f(d.w - w / 2 - 6), f(d.h - 11), FONT, symbol))


def tomato_rot(d):
    background(d, "plain")
    cx, cy, r = d.w * 0.5, d.h * 0.55, min(d.w, d.h) * 0.34
    d.circle(cx, cy, r, "#d8321e")
    d.circle(cx - r * 0.35, cy - r * 0.35, r * 0.35, "#f07050", 0.6)
    d.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#3a2616"/>' % (f(cx + r * 0.1), f(cy + r * 0.62),
                                                                          f(r * 0.5), f(r * 0.3)))
    d.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#5a3a20"/>' % (f(cx + r * 0.1), f(cy + r * 0.6),
                                                                          f(r * 0.3), f(r * 0.16)))
    for k in range(5):
        a = -math.pi / 2 + (k - 2) * 0.6
        leaf(d, (cx, cy - r * 0.95), a, r * 0.45, r * 0.16, "healthy", "grass", 0.0, GREEN)


def cracked_fruit(d):
    background(d, "plain")
    cx, cy, r = d.w * 0.5, d.h * 0.55, min(d.w, d.h) * 0.36
    d.circle(cx, cy, r, "#c8a030")
    d.circle(cx - r * 0.3, cy - r * 0.3, r * 0.4, "#e8c860", 0.6)
    # Cracks run from near the stalk down the sides of the fruit.
    for k in range(6):
        a = -math.pi / 2 + (k - 2.5) * 0.42
        pts = []
        for i in range(7):
            rr = r * (0.25 + 0.6 * i / 6)
            aa = a + d.rng.uniform(-0.08, 0.08)
            pts.append((cx + math.cos(aa) * rr * 0.9, cy - r * 0.2 + math.sin(aa) * rr * -0.2 + rr * 0.9 * (i / 6)))
        d.line(pts, "#5a3212", 3.2)
        d.line(pts, "#b08048", 1.0)
    d.line([(cx, cy - r), (cx + 4, cy - r - 14)], "#5a4a20", 4)


def rosette_twig(d):
    background(d, "plain")
    base = (d.w * 0.2, d.h * 0.98)
    top = (d.w * 0.6, d.h * 0.25)
    d.line([base, (d.w * 0.4, d.h * 0.6), top], "#6a4a2a", 5)
    for k in range(4):
        t = 0.3 + 0.15 * k
        p = (base[0] + (top[0] - base[0]) * t, base[1] + (top[1] - base[1]) * t)
        leaf(d, p, -0.3 if k % 2 else -2.6, d.h * 0.22, d.h * 0.1, "healthy", "broad", 0.0, GREEN)
    for k in range(11):
        a = 2 * math.pi * k / 11
        leaf(d, top, a, d.h * 0.11, d.h * 0.05, "mottle-pale", "broad", 0.0, GREEN)


def cracked_stalk(d):
    background(d, "plain")
    for k in range(3):
        x = d.w * (0.3 + 0.2 * k)
        d.polygon([(x - 9, d.h), (x + 9, d.h), (x + 14 + 10 * k, 30), (x - 4 + 10 * k, 26)], "#a8c070", "#6a8040", 1)
        for c in range(6):
            y = d.h - 20 - c * (d.h - 60) / 6
            d.line([(x - 5 + c, y), (x + 3 + c, y - 5), (x - 1 + c, y - 10)], "#6a3a1a", 2.2)
        leaf(d, (x + 4 + 10 * k, 30), -1.2 - 0.3 * k, d.h * 0.25, d.h * 0.16, "margin", "broad", 0.1, GREEN)


def whiptail(d):
    background(d, "soil")
    cx, cy = d.w / 2, d.h * 0.7
    for k in range(9):
        a = -math.pi + math.pi * k / 8
        leaf(d, (cx, cy), a, d.h * 0.55, d.h * 0.07, "healthy" if k % 3 else "margin-dead", "grass", 0.1,
             "#4f8a5a")
    d.circle(cx, cy - 6, d.h * 0.08, "#f0ead0")


# ---------------------------------------------------------------- the table

def P(n, w, h, title, draw):
    return (n, w, h, title, draw)


PICTURES = [
    P(1, 200, 172, "Rice field with pale yellow-green plants short of nitrogen",
      lambda d: stand(d, "#b8c454", back_colour="#2f7a2a")),
    P(2, 174, 187, "Maize leaf yellowing in a V from the tip along the midrib",
      lambda d: leaf_close_up(d, "vtip", "grass", GREEN, 2)),
    P(3, 170, 205, "Stunted plant whose lower leaves have turned yellow",
      lambda d: broad_plant(d, "pale", "healthy", stunted=True, upper_colour=LIGHT_GREEN)),
    P(4, 194, 191, "Dark green leaf with burnt margins", lambda d: leaf_close_up(d, "margin", "broad", DARK_GREEN)),
    P(5, 224, 168, "Young maize plant with purple older leaves", lambda d: grass_plant(d, "purple", "healthy")),
    P(7, 207, 175, "Leaf turning purple and orange", lambda d: leaf_close_up(d, "purple", "broad", GREEN, 2)),
    P(6, 215, 172, "Leaf scorched along its margins from the tip",
      lambda d: leaf_close_up(d, "tip-scorch", "grass", GREEN, 3)),
    P(8, 247, 189, "Broad leaf with brown spots along its margins",
      lambda d: leaf_close_up(d, "margin-spots", "broad", GREEN, 2)),
    P(15, 172, 163, "Rice plants with brown leaf tips", lambda d: stand(d, "#4f9a3a", tip="#9a6a3a")),
    P(18, 188, 170, "Older leaf with marginal burning and spots", lambda d: leaf_close_up(d, "margin", "broad", GREEN)),
    P(13, 189, 174, "Tomato fruit with a dark sunken patch at its blossom end", tomato_rot),
    P(14, 186, 188, "Plant whose growing point has died and curled",
      lambda d: broad_plant(d, "healthy", "healthy", dead_tip=True, curl_upper=0.25)),
    P(12, 158, 173, "Shoot with white, hooked new leaves",
      lambda d: broad_plant(d, "healthy", "white", curl_upper=0.45)),
    P(10, 189, 179, "Older leaf yellow between green veins", lambda d: leaf_close_up(d, "interveinal")),
    P(9, 168, 177, "Pinkish older leaf with interveinal chlorosis",
      lambda d: (leaf_close_up(d, "interveinal-pink"), mark(d, "Mg"))),
    P(11, 207, 176, "Plant whose lower leaves are yellow between the veins",
      lambda d: broad_plant(d, "interveinal", "healthy")),
    P(16, 188, 154, "Young crop whose top leaves are pale yellow",
      lambda d: stand(d, "#5f9a40", tip="#e6de70", tip_share=0.5)),
    P(17, 177, 156, "Young leaf evenly pale yellow", lambda d: leaf_close_up(d, "pale", "broad", GREEN, 2)),
    P(19, 160, 180, "Young leaf yellow between green veins", lambda d: leaf_close_up(d, "interveinal")),
    P(20, 198, 164, "Shoot whose youngest leaves have turned white",
      lambda d: broad_plant(d, "healthy", "interveinal-white")),
    P(21, 189, 172, "Rice leaves bronzed from the tip", lambda d: leaf_close_up(d, "bronze-tip", "grass", GREEN, 3)),
    P(39, 218, 174, "Lowland rice field with bronzed older leaves",
      lambda d: stand(d, "#8a7a30", tip="#b0652a", tip_share=0.6)),
    P(25, 151, 175, "Fruit tree twig with a rosette of little leaves at its top", rosette_twig),
    P(26, 168, 179, "Rice leaves with rusty brown spots",
      lambda d: (leaf_close_up(d, "spots-rust", "grass", GREEN, 3), mark(d, "Zn"))),
    P(27, 208, 200, "Maize plant with white bands on its young leaves", lambda d: grass_plant(d, "healthy", "bands")),
    P(37, 210, 181, "Citrus leaf mottled yellow between the veins", lambda d: leaf_close_up(d, "mottle", "broad", GREEN, 2)),
    P(22, 189, 166, "Leaf yellow between the veins with dead specks",
      lambda d: leaf_close_up(d, "interveinal-specks")),
    P(23, 168, 178, "Young leaf with grey-brown spots", lambda d: leaf_close_up(d, "spots-grey")),
    P(24, 207, 192, "Older leaf yellowing from the edge", lambda d: leaf_close_up(d, "margin-yellow", "broad", GREEN, 2)),
    P(38, 183, 187, "Leaf with bronze-yellow chlorosis between the veins",
      lambda d: leaf_close_up(d, "interveinal-bronze")),
    P(28, 199, 189, "Shoot with rolled young leaves and a dead tip",
      lambda d: broad_plant(d, "healthy", "pale", dead_tip=True, curl_upper=0.6)),
    P(29, 196, 201, "Wheat plant with white twisted leaf tips",
      lambda d: grass_plant(d, "healthy", "healthy", LIGHT_GREEN, tips=WHITE)),
    P(30, 237, 194, "Leaf with dead tissue along its tip and edges",
      lambda d: leaf_close_up(d, "margin-dead", "broad", GREEN, 2)),
    P(31, 235, 192, "Stalk with cracked, brown petioles", cracked_stalk),
    P(32, 206, 205, "Plant with thick, curled young leaves",
      lambda d: broad_plant(d, "healthy", "dark", curl_upper=0.7, upper_colour=DARK_GREEN)),
    P(33, 191, 188, "Cracked fruit", cracked_fruit),
    P(34, 161, 176, "Pale mottled young leaf", lambda d: (leaf_close_up(d, "mottle-pale"), mark(d, "Mo"))),
    P(35, 217, 177, "Cauliflower plant with narrow whiptail leaves", whiptail),
    P(36, 146, 179, "Bleached, withering leaves", lambda d: leaf_close_up(d, "bleached", "broad", GREEN, 2)),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    numbers = sorted(p[0] for p in PICTURES)
    assert numbers == list(range(1, 40)), "every picture from 1 to 39, once"
    for n, w, h, title, draw in PICTURES:
        d = Drawing(w, h, "picture %d" % n)
        draw(d)
        with open(os.path.join(OUT, "picture%d.svg" % n), "w", encoding="utf-8", newline="\n") as out:
            out.write(d.svg(title))
    print("%d drawings written" % len(PICTURES))


if __name__ == "__main__":
    main()
