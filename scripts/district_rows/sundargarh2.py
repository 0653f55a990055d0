"""Sundargarh-II: the menu screen's farmer list of 190 names and the 52 samples of its first 52."""
from rows import SOIL_FIELDS, fixed, given_names, person, pick, seeded, with_middle, write

rng = seeded("sundargarh2")
SURNAMES = ["Oram", "Munda", "Ekka", "Kujur", "Lakra", "Tirkey", "Minz", "Toppo", "Xalxo", "Kerketta", "Barla",
            "Tete", "Kisan", "Naik", "Pradhan", "Sahu", "Patel", "Majhi", "Bhuyan", "Dungdung", "Soreng", "Lugun",
            "Bhagat", "Khalkho", "Tigga", "Gond", "Jojo", "Bara"]
GIVEN = given_names() + ["Sukra", "Budhu", "Mangal", "Somra", "Jitu", "Birsa", "Budhni", "Phulmani", "Sushila",
                         "Etwa", "Bandhan", "Anima", "Salomi", "Prabhat", "Sanjit", "Rajesh", "Bimal"]
used = set()
# Fourteen names of three words, ten with an abbreviation run on into the next word (six of them among the
# names that have a sample).
THREE_WORDS = (3, 17, 30, 44, 58, 71, 85, 99, 112, 126, 139, 150, 163, 177)
ABBREVIATED = (5, 12, 26, 38, 47, 51, 66, 104, 144, 170)
names = [person(rng, SURNAMES, used, 8, 17 if i in THREE_WORDS + ABBREVIATED else 23, GIVEN) for i in range(189)]
for i in THREE_WORDS:
    names[i] = with_middle(names[i], "Kumar")
for i, short in zip(ABBREVIATED, ("Ch.", "Ku.", "Ch.", "Bh.", "Ku.", "Ch.", "Ch.", "Ku.", "Ch.", "Bh.")):
    names[i] = with_middle(names[i], short, "")
# Entry 140 repeats entry 122; both name farmers without a sample.
entries = names[:139] + [names[121]] + names[139:]
assert len(entries) == 190

# Rows whose coordinates are written otherwise: latitude or longitude without its closing apostrophes, a longitude
# that begins with a blank, one with a blank after the minutes, two with whole seconds.
LAT_OPEN = {2, 9, 17, 23, 31, 38, 46}
LON_OPEN = {4, 12, 20, 27, 35, 41, 49, 51}
LON_BLANK = {6, 13, 19, 26, 33, 40, 44, 50}
LON_SPACED = {15}
LON_WHOLE = {22, 37}


def latitude(r):
    # Sundargarh-II's fields lie near 22 12' N, 84 38' E.
    text = "22 %02d'%02d.%d" % (rng.randint(5, 20), rng.randint(0, 59), rng.randint(0, 9))
    return text if r in LAT_OPEN else text + "''"


def longitude(r):
    minutes, seconds = rng.randint(25, 50), rng.randint(0, 59)
    text = "084 %02d'" % minutes + (" " if r in LON_SPACED else "")
    text += "%02d" % seconds if r in LON_WHOLE else "%02d.%d" % (seconds, rng.randint(0, 9))
    if r not in LON_OPEN:
        text += "''"
    return (" " if r in LON_BLANK else "") + text


def value(low, high, decimals):
    """A value with one of the given numbers of decimals, written with them."""
    while True:
        d = rng.choice(decimals)
        v = pick(rng, low, high, d)
        if low <= v <= high and (d == 0 or round(v * 10 ** d) % 10):
            return fixed(v, d)


RANGES = [("5", "6.4", (1, 2)), ("0.03", "0.45", (2,)), ("0.33", "0.74", (1, 2)), ("184.64", "413.88", (1, 2)),
          ("12.58", "32.38", (1, 2)), ("84.75", "218.35", (1, 2)), ("11.49", "30.03", (1, 2)),
          ("0.462", "1.205", (2, 3)), ("0.16", "0.39", (1, 2, 3)), ("6.24", "78.04", (1, 2)), ("32.9", "59.5", (1, 2)),
          ("0.31", "0.59", (1, 2))]
HAS_MICRO = set(range(1, 16)) | set(range(36, 42))
soil = []
for r in range(1, 53):
    soil.append([value(float(lo), float(hi), d) for lo, hi, d in RANGES])
    if r not in HAS_MICRO:
        soil[-1][10] = soil[-1][11] = ""
# The least and greatest of each parameter, three whole pH values and one whole iron value.
for p, (lo, hi, _) in enumerate(RANGES):
    rows = (1, 40) if p >= 10 else (p + 3, p + 30)
    soil[rows[0] - 1][p] = lo
    soil[rows[1] - 1][p] = hi
for r in (7, 19):
    soil[r - 1][0] = "6"
soil[24][9] = "41"

samples = [("Combo1", "name", names[r], ["SUNDERGARH-II", latitude(r + 1), longitude(r + 1)] + soil[r])
           for r in range(52)]
write("sundargarh2", [("Combo1", e) for e in entries],
      ["district", "latitude", "longitude"] + SOIL_FIELDS, samples)
