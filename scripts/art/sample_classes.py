"""The fertility class of every block of a district, read from the district's
stored soil samples (src/district/data/<district>/samples.csv).

A sample falls in the class whose range holds its value, the ranges being those
the maps' legends state. A block takes the class most of its samples fall in; a
block without a sample of the parameter takes the class most of the district's
samples fall in. Ties go to the class the district's samples favour, then to the
lower class. A parameter that no sample of the district holds keeps the classes
the district's table writes for it.
"""

import collections
import csv
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "src", "district", "data")

# Parameter key of the maps: the samples' column, and the limits of the legend's
# classes (low, high). Below low is the lowest class, above high the highest,
# from low to high the middle class. Where the two limits are one, there is no
# middle class and a value at the limit counts as sufficient.
LIMITS = {
    "ph": ("ph", 6.5, 7.5),
    "ec": ("ec", 2.0, 4.0),
    "oc": ("organicCarbon", 0.5, 0.75),
    "n": ("nitrogen", 250, 500),
    "p": ("phosphorus", 14, 40),
    "k": ("potassium", 118, 280),
    "s": ("sulphur", 10, 10),
    "zn": ("zinc", 0.6, 0.6),
    "b": ("boron", 0.5, 0.5),
    "fe": ("iron", 4.0, 4.0),
    "mn": ("manganese", 1.0, 1.0),
    "cu": ("copper", 0.2, 0.2),
}


def class_of(key, value):
    _, low, high = LIMITS[key]
    if value < low:
        return "L"
    if value > high or (low == high and value == high):
        return "H"
    return "M"


def number(text):
    try:
        value = float(text.strip())
    except ValueError:
        return None
    return value if value == value and abs(value) != float("inf") else None


def block_name(text):
    return " ".join(text.replace(",", " ").split()).casefold()


def stored_samples(folder):
    with open(os.path.join(DATA, folder, "samples.csv"), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def majority(counts, preference):
    """The class with most samples; ties by preference (a list of classes, first preferred)."""
    return min(counts, key=lambda c: (-counts[c], preference.index(c)))


def block_classes(folder, blocks, aliases, key):
    """One class per block (in the order of blocks), or None when no sample holds the parameter.
    aliases maps a block name as the samples write it to the table's block name."""
    column = LIMITS[key][0]
    names = {block_name(b): b for b in blocks}
    names.update({block_name(k): v for k, v in aliases.items()})
    district = collections.Counter()
    per_block = collections.defaultdict(collections.Counter)
    for row in stored_samples(folder):
        value = number(row.get(column) or "")
        if value is None:
            continue
        cls = class_of(key, value)
        district[cls] += 1
        block = names.get(block_name(row.get("block") or ""))
        if block is not None:
            per_block[block][cls] += 1
    if not district:
        return None
    preference = sorted("LMH", key=lambda c: (-district[c], "LMH".index(c)))
    overall = preference[0]
    return [majority(per_block[b], preference) if per_block[b] else overall for b in blocks]


def sample_blocks_unplaced(folder, blocks, aliases):
    """The block names of the samples that name none of the table's blocks (for the drawing's report)."""
    known = {block_name(b) for b in blocks} | {block_name(k) for k in aliases}
    return sorted({row["block"] for row in stored_samples(folder) if block_name(row.get("block") or "") not in known})
