"""Kandhamal: 62 list entries, 43 samples from eleven villages of five blocks.

The soil values come in the renderings the district's records hold: short decimals, 17-digit prints, E-notation,
prints run on into further digits, and one N text of two numbers run together.
"""
from rows import (COMMON_FIELDS, SOIL_FIELDS, bands, e_minus2, fixed, is_long, long17, person, seeded, with_middle, write)

rng = seeded("kandhamal")
SURNAMES = ["Digal", "Pradhan", "Kanhar", "Mallick", "Nayak", "Behera", "Patra", "Majhi", "Mallik", "Bisoi",
            "Naik", "Kahanra", "Sahu", "Mandal", "Raita"]
used = set()
keys = [person(rng, SURNAMES, used, 10, 16 if i in (7, 40) else 19 if i == 10 else 20) for i in range(43)]
keys[7] = with_middle(keys[7], "Ch")      # a middle name of two letters
keys[40] = with_middle(keys[40], "ku.")  # an abbreviated middle name
keys[10] = keys[10] + "."               # a name that ends in a full stop
others = [person(rng, SURNAMES, used, 10, 20) for _ in range(17)]
# Entry 47 repeats entry 1; entries 56 and 57 are one name.
unlisted = others[:3] + [keys[0]] + others[3:11] + [others[11]] + others[11:]
entries = [("Combo1(1)", n) for n in keys + unlisted]
assert len(entries) == 62

# Rows by village: village, block, samples, irrigated.
GROUPS = [(" Bakingia", "Raikia", 2, 0), (" Bandaguda", "Kotaghar", 10, 6), (" Brainguda", "Tikabali", 3, 3),
          (" Budedipada", "G.udayagiri", 2, 0), (" Pakari", "TIKABALI", 7, 2), (" Gasaguda", "TIKABALI", 2, 1),
          (" Gindapanga", "Sarangagarh", 8, 7), (" Gotamaha", "G.udayagiri", 2, 0), (" Jakamaha", "G.udayagiri", 2, 2),
          (" Katadaganda", "G.udayagiri", 4, 2), (" Lamungia", "Raikia", 1, 0)]
# Where each block's fields lie: north degrees and minutes, east degrees and minutes.
PLACES = {"Raikia": (20, (1, 5), 84, (10, 14)), "Kotaghar": (19, (40, 44), 84, (0, 4)),
          "Tikabali": (20, (4, 8), 84, (1, 5)), "TIKABALI": (20, (4, 8), 84, (1, 5)),
          "G.udayagiri": (20, (7, 10), 84, (19, 23)), "Sarangagarh": (19, (52, 56), 84, (7, 11))}

rows = []
for village, block, count, irrigated in GROUPS:
    irrigation = ["Irrigated"] * irrigated + ["Unirrigated"] * (count - irrigated)
    rng.shuffle(irrigation)
    rows += [(village, block, i) for i in irrigation]


def coordinate(degrees, minutes, letter):
    return "%02d\u00b0 %02d' %02d.%d %s" % (degrees, rng.randint(*minutes), rng.randint(10, 59), rng.randint(0, 9),
                                              letter)


def two_decimals(v):
    return round(v * 100) % 10 != 0


def long2(v):
    return two_decimals(v) and is_long(v)


def run_on(v):
    return long17(v) + "".join(str(rng.randint(0, 9)) for _ in range(rng.randint(1, 18)))


def text(t):
    return lambda v: t


def short(decimals):
    return lambda v: fixed(v, decimals)


cols = {
    "ph": bands(rng, 43, [(41, 36, 4.8, 7.3, 2, long17, long2), (1, 1, 4.79, 4.79, 2, short(2)),
                          (1, 1, 5.8, 5.8, 1, short(1))]),
    "ec": bands(rng, 43, [(30, 26, 0.021, 0.098, 3, e_minus2, lambda v: is_long(v) and round(v * 1000) % 10 != 0),
                          (5, 4, 0.14, 0.18, 2, long17, long2), (8, 7, 0.12, 0.22, 2, short(2),
                                                                 lambda v: two_decimals(v) and v not in (0.19,))]),
    "organicCarbon": bands(rng, 43, [(34, 24, 0.21, 0.92, 2, long17, long2),
                                     (9, 7, 0.33, 0.88, 2, short(2), two_decimals)]),
    "phosphorus": bands(rng, 43, [(31, 30, 9.8, 32.4, 1, long17, is_long), (12, 9, 10.55, 31.45, 2, short(2),
                                                                           two_decimals)]),
    "potassium": bands(rng, 43, [(33, 31, 127.4, 318.6, 1, long17, is_long), (10, 9, 130.05, 316.95, 2, short(2),
                                                                             two_decimals)]),
    "sulphur": bands(rng, 43, [(43, 2, 6.31, 9.81, 2, long17, lambda v: False)]),
    "iron": bands(rng, 43, [(13, 1, 47.32, 47.32, 2, short(2)), (30, 2, 61.28, 79.04, 2, long17, lambda v: False)]),
}

# Nitrogen: six short texts (one of them twice, one with a blank before it), five prints, thirty-one prints run
# on into further digits (ten of them with a blank after), and one text of two numbers run together, in row 24.
nitrogen = bands(rng, 42, [(1, 1, 137.3, 137.3, 1, short(1)), (1, 1, 392.1, 392.1, 1, short(1)),
                           (2, 1, 245.6, 245.6, 1, short(1)), (1, 1, 301.5, 301.5, 1, lambda v: " 301.5"),
                           (1, 1, 268.45, 268.45, 2, short(2)),
                           (5, 5, 150.2, 380.6, 1, long17, is_long), (31, 31, 140.2, 388.9, 1, run_on, is_long)])
runs = [i for i, t in enumerate(nitrogen) if sum(c.isdigit() for c in t) >= 18]
for i in runs[:10]:
    nitrogen[i] += " "
nitrogen.insert(23, long17(284.3) + long17(0.48))
cols["nitrogen"] = nitrogen

# Zinc, boron, manganese and copper recur: the samples fall into three groups of 19, 14 and 10, each with its own
# manganese and copper.
zinc_low = long17(0.208)
zinc_high = run_on(0.366)
zinc_mid = run_on(0.284)
zinc = [zinc_low] * 13 + [zinc_high] * 14 + [zinc_mid] * 13 + [zinc_mid + " "] * 3
rng.shuffle(zinc)
cols["zinc"] = zinc
group = [0] * 19 + [1] * 14 + [2] * 10
rng.shuffle(group)
MICRO = [(long17(0.46), long17(34.89), long17(0.49)), (long17(0.67), "38.6", long17(6.61)),
         (long17(0.53), long17(43.16), long17(0.57))]
cols["boron"] = [MICRO[g][0] for g in group]
cols["manganese"] = [MICRO[g][1] for g in group]
cols["copper"] = [MICRO[g][2] for g in group]

samples = []
for n, key in enumerate(keys):
    village, block, irrigation = rows[n]
    north, north_minutes, east, east_minutes = PLACES[block]
    latitude = coordinate(north, north_minutes, "N")
    if n in (5, 19, 33):
        latitude += " "
    longitude = " " + coordinate(east, east_minutes, "E")
    values = [block, "Kandhamal", irrigation, village, "", "", latitude, longitude] + [cols[f][n] for f in SOIL_FIELDS]
    samples.append(("Combo1(1)", "name", key, values))

write("kandhamal", entries, COMMON_FIELDS + SOIL_FIELDS, samples)
