"""Shared helpers for writing a district's entries.csv and samples.csv.

The rows are invented for this program: farmers' names put together from common
Odia given names and surnames, farm coordinates inside the district, and soil
values within the ranges the district's records hold. Each district script
draws them from a seeded random generator, so running it again writes the same
files.
"""
import os
import random

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "src", "district", "data")

COMMON_FIELDS = ["block", "district", "irrigation", "village", "mobileNumber", "idNumber", "latitude", "longitude"]
SOIL_FIELDS = ["ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium", "sulphur", "zinc", "boron",
               "iron", "manganese", "copper"]

MALE = ["Bhagaban", "Ramesh", "Sarat", "Bijay", "Pramod", "Sudam", "Hrudananda", "Gobinda", "Kailash", "Dhruba",
        "Nilakantha", "Purna", "Sanatan", "Laxman", "Trinath", "Jagannath", "Banamali", "Chaitanya", "Debendra",
        "Gopinath", "Harihar", "Ishwar", "Kartik", "Madhab", "Narayan", "Prafulla", "Rabindra", "Sashi", "Umakanta",
        "Akshaya", "Basanta", "Bhaskar", "Biswanath", "Brundaban", "Damodar", "Dillip", "Dusmanta", "Gadadhar",
        "Gourang", "Hemanta", "Jayanta", "Kamal", "Khageswar", "Lingaraj", "Mahendra", "Manoj", "Nabin", "Niranjan",
        "Pitambar", "Prasanta", "Raghunath", "Rajendra", "Sibaram", "Subash", "Sukanta", "Surendra", "Tapan",
        "Upendra", "Ananta", "Arjun", "Baidhar", "Balaram", "Bauri", "Bidyadhar", "Bishnu", "Chakradhar", "Dayanidhi",
        "Ghanashyam", "Gangadhar", "Hadibandhu", "Jadumani", "Kanhu", "Kashinath", "Krushna", "Lokanath", "Maguni",
        "Muralidhar", "Nityananda", "Padmanav", "Panchanan", "Parsuram", "Ratnakar", "Sadasiba", "Santosh",
        "Sridhar", "Sukadev", "Tarini", "Trilochan", "Uddhab", "Baikuntha", "Dandapani", "Fakir", "Jogendra", "Keshab"]
FEMALE = ["Sabitri", "Kuni", "Jema", "Basanti", "Sumitra", "Pramila", "Laxmi", "Kamala", "Sakuntala", "Rashmita",
          "Sarojini", "Gita", "Kalpana", "Manorama", "Urmila", "Tilottama", "Sujata", "Jayanti", "Radhika", "Mamata",
          "Nirupama", "Parbati", "Sulochana", "Hemalata", "Bijayalaxmi", "Champa", "Damayanti", "Golapi", "Janaki",
          "Kanaklata", "Mitali", "Padmini", "Rukmini", "Sasmita", "Sunita", "Tulasi"]


def given_names():
    return MALE + FEMALE


def person(rng, surnames, used, min_len=0, max_len=99, given=None):
    """A name of a given name and a surname not used before and within the lengths."""
    pool = given or given_names()
    for _ in range(10000):
        name = rng.choice(pool) + " " + rng.choice(surnames)
        if min_len <= len(name) <= max_len and folded(name) not in used:
            used.add(folded(name))
            return name
    raise RuntimeError("no more names")


def folded(name):
    """A name as it compares when case, blanks, commas and full stops do not count."""
    return "".join(c for c in name.lower() if c not in " .,")


def digits17(text):
    return sum(c.isdigit() for c in text.lstrip("0.").replace(".", "")) if text else 0


def print17(value):
    """The value written with 17 significant digits, trailing zeros dropped."""
    return "%.17g" % value


def long17(value):
    """The 17-digit rendering of a value whose short form is not its print."""
    text = print17(value)
    if len(text.replace(".", "").lstrip("0")) != 17:
        raise ValueError("%r prints short: %s" % (value, text))
    return text


def is_long(value):
    return len(print17(value).replace(".", "").lstrip("0")) == 17


def e_minus2(value):
    """The 17-digit rendering in scientific form with the exponent -2, as 7.0000000000000007E-2."""
    mantissa = "%.16e" % value
    digits, exponent = mantissa.split("e")
    if int(exponent) != -2:
        raise ValueError(value)
    return digits + "E-2"


def fixed(value, decimals):
    return "%.*f" % (decimals, value)


def pick(rng, low, high, decimals):
    """A value from low to high with the given decimals."""
    scale = 10 ** decimals
    return rng.randint(round(low * scale), round(high * scale)) / scale


def dms(value):
    """Degrees, minutes and seconds of a decimal degree value."""
    degrees = int(value)
    rest = (value - degrees) * 60
    minutes = int(rest)
    seconds = (rest - minutes) * 60
    return degrees, minutes, seconds


def quoted(field):
    return '"' + field.replace('"', '""') + '"'


def write(folder, entries, fields, samples):
    """entries: (list, text) pairs; samples: (list, kind, key, [values in field order])."""
    path = os.path.join(DATA, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, "entries.csv"), "w", encoding="utf-8", newline="\n") as f:
        f.write(",".join(map(quoted, ["list", "text"])) + "\n")
        for lst, text in entries:
            f.write(",".join(map(quoted, [lst, text])) + "\n")
    with open(os.path.join(path, "samples.csv"), "w", encoding="utf-8", newline="\n") as f:
        f.write(",".join(map(quoted, ["list", "kind", "key"] + fields)) + "\n")
        for lst, kind, key, values in samples:
            if len(values) != len(fields):
                raise ValueError("%s %s: %d values for %d fields" % (folder, key, len(values), len(fields)))
            f.write(",".join(map(quoted, [lst, kind, key] + list(values))) + "\n")


def seeded(name):
    return random.Random(name)


def spread(rng, distinct, count, low, high, decimals, keep=None):
    """`count` values from low to high that take exactly `distinct` different values, low and high among them;
    `keep(value)` may turn values away."""
    values = {round(low, decimals), round(high, decimals)}
    while len(values) < distinct:
        v = pick(rng, low, high, decimals)
        if keep is None or keep(v):
            values.add(v)
    chosen = sorted(values)
    out = chosen + [rng.choice(chosen) for _ in range(count - distinct)]
    rng.shuffle(out)
    return out


def choose(rng, low, high, decimals, long_print, keep=None):
    """A value from low to high with exactly `decimals` decimals (a last digit that is not 0) whose 17-digit
    print is long (long_print) or drops to the short form."""
    for _ in range(100000):
        v = pick(rng, low, high, decimals)
        if not low <= v <= high or decimals and round(v * 10 ** decimals) % 10 == 0:
            continue
        if is_long(v) == long_print and (keep is None or keep(v)):
            return v
    raise RuntimeError("no value from %s to %s" % (low, high))


def sixteen_below(value):
    """A 16-digit text one unit in its last digit below `value`, as 13.19999999999999 for 13.2."""
    whole = len(str(int(value))) if value >= 1 else 0
    decimals = 16 - whole
    return "%.*f" % (decimals, value - 10 ** -decimals)


def sixteen_above(value):
    """A 16-digit text one unit in its last digit above a value below 1, as 0.1000000000000001 for 0.1."""
    return "%.16f" % (value + 1e-16)


def column(rng, total, pinned, parts):
    """Texts for `total` samples in order: `pinned` gives the texts of some samples (counted from 1), among them the
    least and the greatest value; the others come from `parts`, (count, make a text), shuffled."""
    texts = []
    for count, make in parts:
        texts += [make() for _ in range(count)]
    rng.shuffle(texts)
    for sample in sorted(pinned):
        texts.insert(sample - 1, pinned[sample])
    if len(texts) != total:
        raise ValueError("%d texts for %d samples" % (len(texts), total))
    return texts


def bands(rng, total, parts):
    """Texts for `total` samples, shuffled: each part (count, distinct, least, greatest, decimals, write[, keep])
    draws `count` values that take `distinct` different values from least to greatest, both among them, and
    writes each; `keep(value)` may turn drawn values away."""
    texts = []
    for count, distinct, low, high, decimals, render, *keep in parts:
        values = [low] * count if distinct == 1 else spread(rng, distinct, count, low, high, decimals,
                                                               keep[0] if keep else None)
        texts += [render(v) for v in values]
    rng.shuffle(texts)
    if len(texts) != total:
        raise ValueError("%d texts for %d samples" % (len(texts), total))
    return texts


def with_middle(name, middle, separator=" "):
    """A two-word name with a middle part put in after the first word, as "Rama Ch Digal" or "Rama Ch.Digal"."""
    first, last = name.split(" ")
    return first + " " + middle + separator + last
