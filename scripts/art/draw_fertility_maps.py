#!/usr/bin/env python3
"""Draws the fertility status maps of the district screens and the micronutrient
status maps of the district menu, as SVG files under src/assets/art/district.

Each district's table (scripts/art/districts/<district>.txt) names its blocks,
places each block's middle and lists the maps drawn. The class of every block
comes from the district's stored samples (sample_classes.py), so a map agrees
with the cards the laboratory prints from them. The district's outline is the
one of the district menu's map (src/assets/art/district/odisha-map.svg); the
blocks divide it around their middles. The share of the area in each class is measured on the drawing, so
the legend always agrees with the colours.

Run from the repository's root: python3 scripts/art/draw_fertility_maps.py
The output depends on nothing else, so the same tables and samples give the same files.
"""

import math
import os
import random
import re
import sys

sys.dont_write_bytecode = True  # nothing of the scripts' own lands in the tree
from geometry import inside  # noqa: E402
import sample_classes  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TABLES = os.path.join(ROOT, "scripts", "art", "districts")
STATE_MAP = os.path.join(ROOT, "src", "assets", "art", "district", "odisha-map.svg")
OUT_MAPS = os.path.join(ROOT, "src", "assets", "art", "district", "maps")
OUT_MICRO = os.path.join(ROOT, "src", "assets", "art", "district", "micronutrients")

FONT = "DejaVu Sans, Arial, sans-serif"
# The state is about 635 km from west to east; the menu's map draws it this many pixels wide.
STATE_KM = 635.0

# Parameter: key in the tables and drawings, title words, legend heading, and
# per class (lowest first): range, name. None: the parameter has no such class.
PARAMETERS = [
    ("ph", "SOIL pH", "pH", [("< 6.5", "Acidic"), ("6.5 - 7.5", "Neutral"), ("> 7.5", "Alkaline")]),
    ("ec", "ELECTRICAL CONDUCTIVITY", "EC (dS/m)",
     [("< 2.0", "Normal"), ("2.0 - 4.0", "Moderately saline"), ("> 4.0", "Highly saline")]),
    ("oc", "ORGANIC CARBON", "Organic carbon (%)", [("< 0.5", "Low"), ("0.5 - 0.75", "Medium"), ("> 0.75", "High")]),
    ("n", "AVAILABLE NITROGEN", "Available N (kg/ha)", [("< 250", "Low"), ("250 - 500", "Medium"), ("> 500", "High")]),
    ("p", "AVAILABLE PHOSPHORUS", "Available P (kg/ha)", [("< 14", "Low"), ("14 - 40", "Medium"), ("> 40", "High")]),
    ("k", "AVAILABLE POTASSIUM", "Available K (kg/ha)", [("< 118", "Low"), ("118 - 280", "Medium"), ("> 280", "High")]),
    ("s", "AVAILABLE SULPHUR", "Available S (ppm)", [("< 10", "Deficient"), None, ("> 10", "Sufficient")]),
    ("zn", "AVAILABLE ZINC", "Available Zn (ppm)", [("< 0.6", "Deficient"), None, ("> 0.6", "Sufficient")]),
    ("b", "AVAILABLE BORON", "Available B (ppm)", [("< 0.5", "Deficient"), None, ("> 0.5", "Sufficient")]),
    ("fe", "AVAILABLE IRON", "Available Fe (ppm)", [("< 4.0", "Deficient"), None, ("> 4.0", "Sufficient")]),
    ("mn", "AVAILABLE MANGANESE", "Available Mn (ppm)", [("< 1.0", "Deficient"), None, ("> 1.0", "Sufficient")]),
    ("cu", "AVAILABLE COPPER", "Available Cu (ppm)", [("< 0.2", "Deficient"), None, ("> 0.2", "Sufficient")]),
]
# The names of the drawings, as the program's art keys read them.
ART_NAMES = {"ph": "ph", "ec": "ec", "oc": "organic-carbon", "n": "nitrogen", "p": "phosphorus", "k": "potassium",
             "s": "sulphur", "zn": "zinc", "b": "boron", "fe": "iron", "mn": "manganese", "cu": "copper"}
CLASS_COLOURS = {"L": "#ef6a5a", "M": "#f6df5e", "H": "#6cc070"}
CLASS_INDEX = {"L": 0, "M": 1, "H": 2}


# ---------------------------------------------------------------- geometry

def area(poly):
    s = 0.0
    for i in range(len(poly)):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % len(poly)]
        s += x1 * y2 - x2 * y1
    return s / 2.0


def centroid(poly):
    a = area(poly)
    if abs(a) < 1e-9:
        return (sum(p[0] for p in poly) / len(poly), sum(p[1] for p in poly) / len(poly))
    cx = cy = 0.0
    for i in range(len(poly)):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % len(poly)]
        f = x1 * y2 - x2 * y1
        cx += (x1 + x2) * f
        cy += (y1 + y2) * f
    return (cx / (6 * a), cy / (6 * a))


def clip_half_plane(poly, a, b, c):
    """Keeps the part of poly where a*x + b*y <= c."""
    out = []
    n = len(poly)
    for i in range(n):
        p, q = poly[i], poly[(i + 1) % n]
        fp = a * p[0] + b * p[1] - c
        fq = a * q[0] + b * q[1] - c
        if fp <= 0:
            out.append(p)
        if (fp < 0 < fq) or (fq < 0 < fp):
            t = fp / (fp - fq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def voronoi_cells(outline, seeds):
    cells = []
    for i, s in enumerate(seeds):
        cell = list(outline)
        for j, o in enumerate(seeds):
            if i == j or not cell:
                continue
            # Nearer to s than to o.
            a, b = o[0] - s[0], o[1] - s[1]
            c = (o[0] ** 2 + o[1] ** 2 - s[0] ** 2 - s[1] ** 2) / 2.0
            cell = clip_half_plane(cell, a, b, c)
        cells.append(cell)
    return cells


def chaikin(poly, rounds):
    for _ in range(rounds):
        out = []
        for i in range(len(poly)):
            p, q = poly[i], poly[(i + 1) % len(poly)]
            out.append((0.75 * p[0] + 0.25 * q[0], 0.75 * p[1] + 0.25 * q[1]))
            out.append((0.25 * p[0] + 0.75 * q[0], 0.25 * p[1] + 0.75 * q[1]))
        poly = out
    return poly


def subdivide(poly, step):
    out = []
    for i in range(len(poly)):
        p, q = poly[i], poly[(i + 1) % len(poly)]
        n = max(1, int(math.hypot(q[0] - p[0], q[1] - p[1]) / step))
        for k in range(n):
            out.append((p[0] + (q[0] - p[0]) * k / n, p[1] + (q[1] - p[1]) * k / n))
    return out


def warp(point):
    """A gentle, smooth bend of the plane: block borders wander like real ones.
    Its slope stays well below one, so no border crosses another."""
    x, y = point
    dx = 3.2 * math.sin(x / 21.0 + 1.4 * math.sin(y / 29.0)) + 1.6 * math.sin((x + y) / 11.0)
    dy = 3.2 * math.sin(y / 19.0 + 1.3 * math.sin(x / 27.0)) + 1.6 * math.sin((x - y) / 12.0)
    return (x + dx, y + dy)


def path(poly):
    return "M" + " L".join("%.1f,%.1f" % p for p in poly) + " Z"


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


# ---------------------------------------------------------------- inputs

def state_districts():
    text = open(STATE_MAP, encoding="utf-8").read()
    shapes = {}
    for name, d in re.findall(r'<path id="([a-z0-9-]+)" d="([^"]+)"', text):
        shapes[name] = [tuple(map(float, p.split(","))) for p in re.findall(r"-?[\d.]+,-?[\d.]+", d)]
    labels = {}
    # A name may carry further attributes (its own id) besides its place.
    for x, y, name in re.findall(r'<text\b[^>]*?\bx="([\d.]+)"[^>]*?\by="([\d.]+)"[^>]*>([^<]+)</text>', text):
        labels[name] = (float(x), float(y))
    # Every district of the state is named on the micronutrient maps.
    if len(labels) != len(shapes):
        sys.exit("%s: %d district names for %d districts" % (STATE_MAP, len(labels), len(shapes)))
    return shapes, labels


def read_table(name):
    rows, meta, aliases, header = [], {}, {}, None
    for line in open(os.path.join(TABLES, name + ".txt"), encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if header is None and ":" in line and "," not in line:
            key, value = (part.strip() for part in line.split(":", 1))
            if key == "sample block":
                written, block = (part.strip() for part in value.split("=", 1))
                aliases[written] = block
            else:
                meta[key] = value
            continue
        cells = [c.strip() for c in line.split(",")]
        if header is None:
            header = cells
            continue
        if len(cells) != len(header):
            sys.exit("%s.txt: a row of %d cells under a header of %d" % (name, len(cells), len(header)))
        row = dict(zip(header, cells))
        for key in header[3:]:
            if row[key] not in CLASS_COLOURS:
                sys.exit("%s.txt: class %r of %s is none of L, M, H" % (name, row[key], row["block"]))
        rows.append(row)
    width, height = (int(v) for v in meta["size"].split("x"))
    # Where a screen's picture box is narrower than the drawing, everything is kept within the box.
    shown = int(meta.get("shown width", width))
    unknown = set(aliases.values()) - {r["block"] for r in rows}
    if unknown:
        sys.exit("%s.txt: sample blocks name no block of the table: %s" % (name, ", ".join(sorted(unknown))))
    return meta["district"], width, height, shown, meta["maps"].split(), rows, aliases


def map_classes(table, key, rows, aliases):
    """The class of each block on the map of key: from the stored samples, or written in the
    table where no stored sample holds the parameter."""
    derived = sample_classes.block_classes(table, [r["block"] for r in rows], aliases, key)
    written = key in rows[0]
    if derived is not None and written:
        sys.exit("%s.txt: the stored samples give the classes of %s; its column is not read" % (table, key))
    if derived is None and not written:
        sys.exit("%s.txt: no stored sample holds %s and no column gives its classes" % (table, key))
    return derived if derived is not None else [r[key] for r in rows]


# ---------------------------------------------------------------- a district's blocks

def district_blocks(outline_state, rows, box, km_per_state_px):
    """The district's outline fitted into box (x0, y0, x1, y1), and one polygon per block."""
    xs = [p[0] for p in outline_state]
    ys = [p[1] for p in outline_state]
    bx0, by0, bx1, by1 = box
    scale = min((bx1 - bx0) / (max(xs) - min(xs)), (by1 - by0) / (max(ys) - min(ys)))
    ox = bx0 + ((bx1 - bx0) - scale * (max(xs) - min(xs))) / 2
    oy = by0 + ((by1 - by0) - scale * (max(ys) - min(ys))) / 2
    outline = [(ox + (x - min(xs)) * scale, oy + (y - min(ys)) * scale) for x, y in outline_state]
    outline = chaikin(outline, 2)
    if area(outline) < 0:
        outline.reverse()
    w, h = scale * (max(xs) - min(xs)), scale * (max(ys) - min(ys))
    seeds = [(ox + float(r["x"]) * w, oy + float(r["y"]) * h) for r in rows]
    # A few rounds that move each middle to its block's centre of area evens the blocks out.
    for _ in range(3):
        cells = voronoi_cells(outline, seeds)
        seeds = [centroid(c) if len(c) >= 3 and inside(centroid(c), outline) else s for c, s in zip(cells, seeds)]
    cells = voronoi_cells(outline, seeds)
    blocks = [[warp(p) for p in subdivide(c, 3.0)] if len(c) >= 3 else [] for c in cells]
    bent_outline = [warp(p) for p in subdivide(outline, 3.0)]
    km_per_px = km_per_state_px / scale
    return bent_outline, blocks, km_per_px


def sampling_sites(blocks, names, seed):
    """Sampling sites inside each block, clear of its border and of its name."""
    rng = random.Random(seed)
    sites = []
    for poly in blocks:
        if len(poly) < 3:
            continue
        a = abs(area(poly))
        want = max(4, min(16, int(a / 1500)))
        xs = [p[0] for p in poly]
        ys = [p[1] for p in poly]
        got, tries = 0, 0
        while got < want and tries < 4000:
            tries += 1
            pt = (rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys)))
            if any(abs(pt[0] - x) < 4 + 3.6 * len(n) and abs(pt[1] - y) < 11 for (x, y), n in names):
                continue
            if all(inside((pt[0] + dx, pt[1] + dy), poly) for dx, dy in ((0, 0), (6, 0), (-6, 0), (0, 6), (0, -6))):
                sites.append(pt)
                got += 1
    return sites


def label_point(poly, fallback):
    c = centroid(poly)
    return c if inside(c, poly) else fallback


def label_half_width(name):
    # Bold 11-pixel letters are about 7 pixels wide.
    return 3.6 * len(name)


def labels_clash(a, b):
    (xa, ya), na = a
    (xb, yb), nb = b
    return abs(xa - xb) < label_half_width(na) + label_half_width(nb) + 4 and abs(ya - yb) < 14


def place_names(blocks, rows):
    """Each block's name at its middle; a name that would run into one placed before it moves
    up or down (then a little aside) to the nearest spot within its block where it is clear."""
    steps = [(0, 0)] + [(dx, sign * rise) for rise in (8, 12, 16, 20, 24) for dx in (0, -12, 12) for sign in (-1, 1)]
    names = []
    for poly, r in zip(blocks, rows):
        if len(poly) < 3:
            continue
        x, y = label_point(poly, (0, 0))
        name = r["block"]
        for dx, dy in steps:
            spot = ((x + dx, y + dy), name)
            if inside(spot[0], poly) and not any(labels_clash(spot, other) for other in names):
                break
        else:
            spot = ((x, y), name)
        names.append(spot)
    return names


# ---------------------------------------------------------------- pieces of a drawing

def north_arrow(x, y, size=1.0):
    s = size
    return (
        '<g transform="translate(%.1f,%.1f)">' % (x, y) +
        '<polygon points="0,%.1f %.1f,%.1f 0,%.1f" fill="#000000"/>' % (-22 * s, 8 * s, 12 * s, 6 * s) +
        '<polygon points="0,%.1f %.1f,%.1f 0,%.1f" fill="#ffffff" stroke="#000000" stroke-width="1"/>'
        % (-22 * s, -8 * s, 12 * s, 6 * s) +
        '<text x="0" y="%.1f" font-family="%s" font-size="%.0f" font-weight="bold" text-anchor="middle">N</text>'
        % (-26 * s, FONT, 14 * s) +
        "</g>")


def scale_bar(x, y, km_per_px, step_km):
    px = step_km / km_per_px
    parts = ['<g font-family="%s" font-size="10" text-anchor="middle">' % FONT]
    for i in range(4):
        fill = "#000000" if i % 2 == 0 else "#ffffff"
        parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="6" fill="%s" stroke="#000000" stroke-width="0.8"/>'
                     % (x + i * px, y, px, fill))
    for i in range(5):
        parts.append('<text x="%.1f" y="%.1f">%d</text>' % (x + i * px, y - 4, i * step_km))
    parts.append('<text x="%.1f" y="%.1f" text-anchor="start">km</text>' % (x + 4 * px + 8, y + 7))
    parts.append("</g>")
    return "".join(parts)


# ---------------------------------------------------------------- fertility maps

def fertility_map(district, width, height, shown, key, classes, outline, blocks, names, sites, km_per_px, map_right):
    title, heading, legend = next((t, h, l) for k, t, h, l in PARAMETERS if k == key)
    shares = [0.0, 0.0, 0.0]
    total = sum(abs(area(b)) for b in blocks if len(b) >= 3)
    for poly, cls in zip(blocks, classes):
        if len(poly) >= 3:
            shares[CLASS_INDEX[cls]] += abs(area(poly)) / total * 100
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" '
           'viewBox="0 0 %d %d">' % (width, height, width, height),
           "<title>Status of %s in the soils of %s district, Odisha</title>" % (esc(heading), district),
           '<rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>' % (width, height),
           '<rect x="3" y="3" width="%d" height="%d" fill="none" stroke="#1d3557" stroke-width="2"/>'
           % (shown - 6, height - 6)]
    lines = ["STATUS OF %s" % title, "IN THE SOILS OF %s DISTRICT, ODISHA" % district.upper()]
    out.append('<g font-family="%s" font-size="17" font-weight="bold" fill="#1d3557" text-anchor="middle">' % FONT)
    for i, line in enumerate(lines):
        out.append('<text x="%d" y="%d">%s</text>' % (shown // 2, 28 + 21 * i, esc(line)))
    out.append("</g>")
    # The blocks, coloured by class, and the district's outline over them.
    out.append('<g stroke="#3a3a3a" stroke-width="0.9" stroke-linejoin="round">')
    for poly, cls in zip(blocks, classes):
        if len(poly) >= 3:
            out.append('<path d="%s" fill="%s"/>' % (path(poly), CLASS_COLOURS[cls]))
    out.append("</g>")
    out.append('<path d="%s" fill="none" stroke="#000000" stroke-width="2.2" stroke-linejoin="round"/>' % path(outline))
    out.append('<g fill="#000000">')
    for x, y in sites:
        out.append('<circle cx="%.1f" cy="%.1f" r="2.1"/>' % (x, y))
    out.append("</g>")
    out.append('<g font-family="%s" font-size="11" font-weight="bold" fill="#202020" text-anchor="middle">' % FONT)
    for (x, y), name in names:
        out.append('<text x="%.1f" y="%.1f">%s</text>' % (x, y + 4, esc(name)))
    out.append("</g>")
    out.append(north_arrow(shown - 60, 110))
    out.append(scale_bar(30, height - 30, km_per_px, 10))
    # The legend: heading with unit, what the figures are, and a row per class.
    lx, ly = map_right + 14, height - 250
    classes_shown = [(i, c) for i, c in enumerate(legend) if c is not None]
    box_h = 70 + 34 * len(classes_shown)
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#ffffff" stroke="#1d3557" stroke-width="1.2"/>'
               % (lx, ly, shown - lx - 16, box_h))
    out.append('<g font-family="%s" fill="#000000">' % FONT)
    out.append('<text x="%d" y="%d" font-size="13" font-weight="bold">LEGEND</text>' % (lx + 10, ly + 20))
    out.append('<text x="%d" y="%d" font-size="12" font-weight="bold">%s</text>' % (lx + 10, ly + 40, esc(heading)))
    out.append('<text x="%d" y="%d" font-size="10" font-style="italic">Figures are per cent of the area</text>'
               % (lx + 10, ly + 56))
    for row, (i, (rng, name)) in enumerate(classes_shown):
        y = ly + 68 + 34 * row
        colour = CLASS_COLOURS["LMH"[i]]
        out.append('<rect x="%d" y="%d" width="22" height="16" fill="%s" stroke="#3a3a3a" stroke-width="0.8"/>'
                   % (lx + 10, y, colour))
        out.append('<text x="%d" y="%d" font-size="11">%s</text>' % (lx + 40, y + 12, esc(rng)))
        out.append('<text x="%d" y="%d" font-size="11" font-weight="bold" text-anchor="end">%.1f</text>'
                   % (shown - 26, y + 12, shares[i]))
        out.append('<text x="%d" y="%d" font-size="10" fill="#333333">%s</text>' % (lx + 40, y + 26, esc(name)))
    out.append("</g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"


def km_per_state_px(shapes):
    xs = [p[0] for s in shapes.values() for p in s]
    return STATE_KM / (max(xs) - min(xs))


def draw_district(table, shapes):
    district, width, height, shown, keys, rows, aliases = read_table(table)
    unplaced = sample_classes.sample_blocks_unplaced(table, [r["block"] for r in rows], aliases)
    if unplaced:
        # Such samples still count towards the district's own class.
        print("%s: samples of no block on the map: %s" % (table, ", ".join(repr(b) for b in unplaced)))
    map_right = shown - 230
    outline_state = shapes[table]
    outline, blocks, km_per_px = district_blocks(outline_state, rows, (24, 78, map_right, height - 52),
                                                km_per_state_px(shapes))
    names = place_names(blocks, rows)
    sites = sampling_sites(blocks, names, "sites of " + district)
    written = []
    for key in keys:
        classes = map_classes(table, key, rows, aliases)
        if key in ("s", "zn", "b", "fe", "mn", "cu") and "M" in classes:
            sys.exit("%s: %s has no middle class" % (table, key))
        svg = fertility_map(district, width, height, shown, key, classes, outline, blocks, names, sites, km_per_px,
                            map_right)
        name = os.path.join(OUT_MAPS, "%s-%s.svg" % (table, ART_NAMES[key]))
        with open(name, "w", encoding="utf-8", newline="\n") as f:
            f.write(svg)
        written.append(name)
    return written


# ---------------------------------------------------------------- micronutrient maps of the state

MICRO_COLOURS = {"low": "#f4a08c", "marginal": "#d9cdf0", "adequate": "#fbf3a6", "moderately high": "#a8dc95",
                 "high": "#5aad5f"}

# Per element: drawing size, the legend's classes (lowest first), and the class of each district.
MICRONUTRIENTS = {
    "copper": ((510, 537), ["marginal", "adequate", "moderately high", "high"], {
        "high": "sundargarh keonjhar mayurbhanj cuttack jajpur dhenkanal kendrapara balasore bhadrak jagatsinghpur",
        "moderately high": "jharsuguda sambalpur deogarh angul khordha puri nayagarh ganjam koraput",
        "adequate": "bargarh sonepur boudh balangir kandhamal gajapati rayagada nabarangpur malkangiri",
        "marginal": "nuapada kalahandi"}),
    "iron": ((467, 493), ["marginal", "moderately high", "high"], {
        "high": "sundargarh keonjhar mayurbhanj dhenkanal angul cuttack jajpur balasore bhadrak kendrapara "
                "jagatsinghpur puri khordha nayagarh ganjam gajapati koraput malkangiri rayagada kandhamal",
        "moderately high": "jharsuguda sambalpur deogarh boudh sonepur bargarh balangir nabarangpur kalahandi",
        "marginal": "nuapada"}),
    "manganese": ((544, 555), ["moderately high", "high"], {
        "high": "sundargarh keonjhar mayurbhanj deogarh dhenkanal angul cuttack jajpur balasore bhadrak kendrapara "
                "jagatsinghpur puri khordha nayagarh ganjam gajapati koraput malkangiri rayagada kandhamal "
                "nabarangpur kalahandi",
        "moderately high": "jharsuguda sambalpur bargarh boudh sonepur balangir nuapada"}),
    "zinc": ((534, 535), ["low", "marginal", "adequate", "moderately high", "high"], {
        "high": "mayurbhanj keonjhar",
        "moderately high": "sundargarh deogarh dhenkanal cuttack jajpur balasore",
        "adequate": "sambalpur jharsuguda angul bhadrak kendrapara jagatsinghpur khordha nayagarh",
        "marginal": "bargarh sonepur boudh puri ganjam gajapati kandhamal koraput rayagada",
        "low": "balangir nuapada kalahandi nabarangpur malkangiri"}),
}


def micronutrient_map(element, shapes, labels):
    (width, height), legend, groups = MICRONUTRIENTS[element]
    classes = {}
    for cls, names in groups.items():
        for n in names.split():
            classes[n] = cls
    unknown = set(classes.values()) - set(legend)
    if unknown:
        sys.exit("%s: classes %s are not in its legend" % (element, ", ".join(sorted(unknown))))
    missing = set(shapes) - set(classes)
    if missing:
        sys.exit("%s: no class for %s" % (element, ", ".join(sorted(missing))))
    allx = [p[0] for s in shapes.values() for p in s]
    ally = [p[1] for s in shapes.values() for p in s]
    x0, y0, x1, y1 = 8, 58, width - 8, height - 104
    scale = min((x1 - x0) / (max(allx) - min(allx)), (y1 - y0) / (max(ally) - min(ally)))
    ox = x0 + ((x1 - x0) - scale * (max(allx) - min(allx))) / 2
    oy = y0

    def fit(p):
        return (ox + (p[0] - min(allx)) * scale, oy + (p[1] - min(ally)) * scale)

    symbol = {"copper": "Cu", "iron": "Fe", "manganese": "Mn", "zinc": "Zn"}[element]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" '
           'viewBox="0 0 %d %d">' % (width, height, width, height),
           "<title>Odisha: fertility status of %s in soils</title>" % element,
           '<rect x="0" y="0" width="%d" height="%d" fill="#eef6fb"/>' % (width, height)]
    # The sea to the south-east, the land of the neighbours around.
    out.append('<path d="M%d,%d L%d,%d L%d,%d Z" fill="#bcdcf0"/>' % (width, height * 0.35, width, height, width * 0.45,
                                                                       height))
    out.append('<g font-family="%s" font-size="15" font-weight="bold" fill="#1d3557" text-anchor="middle">' % FONT)
    out.append('<text x="%d" y="24">ODISHA</text>' % (width // 2))
    out.append('<text x="%d" y="44" font-size="12">FERTILITY STATUS OF %s IN SOILS</text>'
               % (width // 2, element.upper()))
    out.append("</g>")
    out.append('<g stroke="#2b2b2b" stroke-width="0.8" stroke-linejoin="round">')
    for name, shape in shapes.items():
        out.append('<path d="%s" fill="%s"/>' % (path([fit(p) for p in shape]), MICRO_COLOURS[classes[name]]))
    out.append("</g>")
    out.append('<g font-family="%s" font-size="7.5" fill="#1a1a1a" text-anchor="middle">' % FONT)
    for name, (x, y) in labels.items():
        fx, fy = fit((x, y))
        out.append('<text x="%.1f" y="%.1f">%s</text>' % (fx, fy, esc(name)))
    out.append("</g>")
    out.append('<g font-family="%s" font-size="9" font-style="italic" fill="#555555" text-anchor="middle">' % FONT)
    out.append('<text x="%.0f" y="%.0f">JHARKHAND</text>' % (width * 0.62, 64))
    out.append('<text x="%.0f" y="%.0f">WEST BENGAL</text>' % (width * 0.84, 60))
    out.append('<text x="%.0f" y="%.0f">CHHATTISGARH</text>' % (width * 0.14, height * 0.30))
    out.append('<text x="%.0f" y="%.0f">ANDHRA PRADESH</text>' % (width * 0.36, height - 110))
    out.append('<text x="%.0f" y="%.0f" font-size="11" fill="#1f5f8b">BAY OF BENGAL</text>'
               % (width * 0.8, height * 0.68))
    out.append("</g>")
    out.append(north_arrow(30, 100, 0.9))
    out.append(scale_bar(width * 0.55, height - 116, STATE_KM / ((max(allx) - min(allx)) * scale), 50))
    # The legend of the deficiency status, a row per class.
    lx, ly = 10, height - 96
    out.append('<rect x="%d" y="%d" width="%d" height="88" fill="#ffffff" stroke="#1d3557" stroke-width="1"/>'
               % (lx, ly, width - 20))
    out.append('<text x="%d" y="%d" font-family="%s" font-size="11" font-weight="bold">'
               'Deficiency status of %s (%s)</text>' % (lx + 8, ly + 16, FONT, element, symbol))
    for i, cls in enumerate(legend):
        col, row = i % 3, i // 3
        x = lx + 8 + col * ((width - 36) // 3)
        y = ly + 28 + row * 28
        out.append('<rect x="%d" y="%d" width="20" height="14" fill="%s" stroke="#2b2b2b" stroke-width="0.8"/>'
                   % (x, y, MICRO_COLOURS[cls]))
        out.append('<text x="%d" y="%d" font-family="%s" font-size="10">%s</text>'
                   % (x + 26, y + 11, FONT, cls[0].upper() + cls[1:]))
    out.append("</svg>")
    name = os.path.join(OUT_MICRO, element + ".svg")
    with open(name, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    return name


def main():
    shapes, labels = state_districts()
    os.makedirs(OUT_MAPS, exist_ok=True)
    os.makedirs(OUT_MICRO, exist_ok=True)
    written = []
    for table in ("angul", "puri", "cuttack", "dhenkanal"):
        written += draw_district(table, shapes)
    for element in MICRONUTRIENTS:
        written.append(micronutrient_map(element, shapes, labels))
    print("%d drawings written" % len(written))


if __name__ == "__main__":
    main()
