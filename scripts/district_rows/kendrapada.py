"""Kendrapada: 28 samples, one per list entry, from Pattamundai, Marshaghai, Derabis, Garadpur and Kendrapara."""
from rows import (COMMON_FIELDS, SOIL_FIELDS, choose, fixed, long17, person, pick, seeded, sixteen_above,
                  sixteen_below, with_middle, write)
from rows import column as shared_column

rng = seeded("kendrapada")
SURNAMES = ["Sethi", "Mallick", "Samal", "Rout", "Swain", "Barik", "Jena", "Das", "Lenka", "Nayak", "Parida", "Behera",
            "Biswal", "Mohanty", "Pradhan", "Sahoo", "Bhoi", "Kandi"]
used = set()
names = [person(rng, SURNAMES, used, 9, 24) for _ in range(28)]
for i in (3, 13, 24):
    names[i] = with_middle(names[i], "Kumar")
for i in (1, 4, 6, 9, 11, 16, 17, 18, 24):  # a doubled blank between two words
    names[i] = names[i].replace(" ", "  ", 1)
for i in (5, 6):  # a final full stop
    names[i] += "."
for i in (0, 20, 26):  # the second word begins with a small letter
    words = names[i].split(" ")
    words[1] = words[1][0].lower() + words[1][1:]
    names[i] = " ".join(words)

RECORDS = [(" Samulabasanta", "Pattamundai"), (" Pikarali", "Marshaghai"), (" Pikarali", "Marshaghai"),
           (" Gahaga", "Derabis"), (" Napanga", "Pattamundai"), (" Napanga", "Pattamundai"), (" Gahaga", "Derabis"),
           (" Bhagabatpur", "Derabis"), (" Kantia", "Kendrapara"), (" Talasanga", "Marshaghai"),
           (" Nasipur", "Pattamundai"), (" Nasipur", "Pattamundai"), (" Napanga", "Pattamundai"),
           (" Napanga", "Pattamundai"), (" Napanga", "Pattamundai"), (" Bichana", "Garadpur"),
           (" Bichana", "Garadpur"), (" Bichana", "Garadpur"), (" Bichana", "Garadpur"), (" Napanga", "Pattamundai"),
           (" Danpur", "Derabis"), (" Khmagaon", "Marshaghai"), (" Khmagaon", "Marshaghai"),
           (" Nuapara", "Gradad pur"), (" Nuapara", "Gradad pur"), (" Kasotibali", "Marshaghai"),
           (" Kasotibali", "Marshaghai"), (" Talasingha", "Marshaghai")]
# Minutes of north and east coordinates by block.
PLACES = {"Pattamundai": ((20, 32, 36), (86, 31, 36)), "Marshaghai": ((20, 24, 28), (86, 32, 37)),
          "Derabis": ((20, 31, 35), (86, 20, 25)), "Garadpur": ((20, 33, 37), (86, 15, 20)),
          "Gradad pur": ((20, 33, 37), (86, 15, 20)), "Kendrapara": ((20, 29, 31), (86, 24, 27))}


def rendered(kind, low, high):
    """One text of a kind: "17" a 17-digit print, "d1".."d3" a short decimal, "w" a whole number."""
    if kind == "17":
        return long17(choose(rng, low, high, rng.choice([1, 2]), True))
    if kind == "w":
        return str(rng.randint(int(low) + 1, int(high) - 1))
    d = int(kind[1])
    while True:
        v = pick(rng, low, high, d)
        if round(v * 10 ** d) % 10:
            return fixed(v, d)


def column(low, high, pinned, **counts):
    """Texts in record order: `pinned` gives the texts of some records (from 1), among them the least and the
    greatest value; the others are drawn by rendering, `counts` many of each."""
    kind = {"s17": "17"}
    return shared_column(rng, 28, pinned, [(n, lambda k=kind.get(k, k): rendered(k, low, high))
                                           for k, n in counts.items()])


cols = {
    "ph": column(5.1, 6.1, {1: long17(5.1), 2: long17(6.1), 7: ""}, s17=24, d1=1),
    "ec": column(0.11, 1.348, {3: "0.11", 18: "1.348"}, s17=19, d3=6, d2=1),
    "organicCarbon": column(0.31, 0.49, {5: "0.31", 9: long17(0.49)}, s17=19, d2=7),
    "nitrogen": column(15, 245, {10: "15", 12: "245"}, w=23, d1=3),
    "phosphorus": column(1.5, 19.2, {2: "1.5", 4: long17(19.2)}, s17=14, d1=12),
    "potassium": column(13.2, 218.9, {6: sixteen_below(13.2), 11: "218.9", 19: sixteen_below(164.3)},
                        d1=16, s17=7, w=2),
    "sulphur": column(1.2, 111.5, {8: sixteen_below(1.2), 14: "111.5"}, s17=16, d1=9, d3=1),
    "zinc": column(0.11, 0.78, {4: sixteen_above(0.1), 17: "0.78", 22: sixteen_above(0.1)}, s17=17, d2=7, d3=1),
    "boron": column(0.111, 0.71, {13: "0.111", 20: long17(0.71)}, s17=15, d2=9, d3=2),
    "iron": column(51.4, 87.5, {15: long17(51.4), 24: "87.5"}, d1=14, s17=12),
}

samples = []
for r, (village, block) in enumerate(RECORDS):
    mobile = "5" + "".join(str(rng.randint(0, 9)) for _ in range(9)) if r < 3 else ""
    (n_deg, n_lo, n_hi), (e_deg, e_lo, e_hi) = PLACES[block]
    # The east coordinate stands in the first box, the north one in the second.
    east = " %03d\u00b0%02d.%03d'E\"" % (e_deg, rng.randint(e_lo, e_hi), rng.randint(0, 999))
    marks = "''" if r < 5 else "'"
    north = " %02d\u00b0%02d.%03d%sN\"" % (n_deg, rng.randint(n_lo, n_hi), rng.randint(0, 999), marks)
    values = [block, "Kendrapara", "Irrigated", village, mobile, "", east, north]
    values += [cols[f][r] if f in cols else "" for f in SOIL_FIELDS]
    samples.append(("Combo1(1)", "name", names[r], values))

write("kendrapada", [("Combo1(1)", n) for n in names], COMMON_FIELDS + SOIL_FIELDS, samples)
