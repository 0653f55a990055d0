"""Koraput: 30 list entries (entry 10 repeats entry 2), 29 samples from Durkaguda and Muliaput."""
from rows import COMMON_FIELDS, SOIL_FIELDS, bands, fixed, is_long, long17, person, seeded, write

rng = seeded("koraput")
SURNAMES = ["Gadaba", "Khora", "Muduli", "Bhumia", "Paraja", "Santa", "Majhi", "Jani", "Golari", "Pujari", "Khillo",
            "Hantal", "Nayak", "Bisoi", "Disari", "Challan", "Kirsani", "Pangi"]
used = set()
names = [person(rng, SURNAMES, used, 8, 22) for _ in range(29)]
positions = list(range(1, 10)) + list(range(11, 31))
by_position = dict(zip(positions, names))
entries = [("Combo1(1)", by_position[2] if p == 10 else by_position[p]) for p in range(1, 31)]

IRRIGATED = {4, 7, 11, 13, 14, 15, 16, 30}
LATITUDE_ONE_DECIMAL = {1, 2, 3, 5, 6, 8, 9, 12, 13, 15, 22, 29}
LONGITUDE_ONE_DECIMAL = {11, 12, 29}


def seconds(one_decimal):
    s = rng.randint(0, 59)
    return "%02d.%d" % (s, rng.randint(0, 9)) if one_decimal else "%02d.%02d" % (s, rng.randint(0, 99))


def coordinates(p):
    # Durkaguda lies near 18 44' N, 82 53' E, Muliaput near 18 38' N, 82 52' E; the degrees are
    # written with a 0 where the degree sign would stand.
    lat_minutes, lon_minutes = ((40, 48), (50, 56)) if p <= 16 else ((36, 40), (49, 55))
    latitude = "180 %02d' %s" % (rng.randint(*lat_minutes), seconds(p in LATITUDE_ONE_DECIMAL))
    if p >= 29:
        latitude += '"'
    longitude = ' 820 %02d\' %s"' % (rng.randint(*lon_minutes), seconds(p in LONGITUDE_ONE_DECIMAL))
    return latitude, longitude


def short(decimals):
    return lambda v: fixed(v, decimals)


def long_print(v):
    return is_long(v)


def exact(v, decimals):
    return round(v * 10 ** decimals) % 10 != 0 and is_long(v)


# Each band: count, distinct values, least, greatest, decimals, how a value is written, which values may stand.
cols = {
    "ph": bands(rng, 29, [(25, 8, 5.05, 6.4, 2, long17, lambda v: exact(v, 2)), (4, 2, 5.6, 5.9, 1, short(1))]),
    "ec": bands(rng, 29, [(20, 6, 0.012, 0.032, 3, short(3), lambda v: round(v * 1000) % 10 != 0),
                          (1, 1, 0.02, 0.02, 2, short(2)), (8, 4, 0.27, 0.34, 2, short(2))]),
    # Organic carbon: four low readings, and high ones written close to a print without being one.
    "organicCarbon": bands(rng, 29, [
        (1, 1, 0.25, 0.25, 2, short(2)), (1, 1, 0.48, 0.48, 2, long17), (1, 1, 0.36, 0.36, 2, long17),
        (1, 1, 0.42, 0.42, 2, long17), (1, 1, 4, 4, 0, lambda v: "4.000000000000000")]
        + [(n, 1, 0, 0, 0, (lambda t: lambda v: t)(t)) for n, t in [
            (3, "2.7999999999999999"), (3, "2.9999999999999999"), (2, "3.0000000000000001"),
            (4, "4.0000000000000001"), (2, "3.9999999999999999"), (3, "5.5000000000000001"),
            (1, "5.4999999999999999"), (3, "6.1999999999999999"), (2, "8.0000000000000002"),
            (1, "7.9999999999999999")]]),
    "nitrogen": bands(rng, 29, [(13, 7, 241.28, 330, 2, short(2), lambda v: round(v * 100) % 10 != 0),
                                (3, 2, 331.1, 338.9, 1, short(1), lambda v: round(v * 10) % 10 != 0),
                                (13, 6, 340.14, 423.26, 2, long17, lambda v: exact(v, 2))]),
    "phosphorus": bands(rng, 29, [(19, 6, 24, 33, 0, short(0)), (2, 1, 27.5, 27.5, 1, short(1)),
                                  (8, 3, 25.1, 33.8, 1, long17, lambda v: exact(v, 1))]),
    "potassium": bands(rng, 29, [(1, 1, 21, 21, 0, short(0)), (1, 1, 21.3, 21.3, 1, short(1)),
                                 (22, 11, 198, 228, 0, short(0)),
                                 (4, 3, 199.1, 227.9, 1, long17, lambda v: exact(v, 1)),
                                 (1, 1, 212.6, 212.6, 1, lambda v: "212.6000000000001")]),
    "sulphur": bands(rng, 29, [(29, 2, 6.31, 9.81, 2, long17, lambda v: False)]),
    "zinc": bands(rng, 29, [(27, 19, 0.2, 0.65, 2, long17, lambda v: exact(v, 2) and v != 0.43), (2, 1, 0.43, 0.43, 2, short(2))]),
    "boron": bands(rng, 29, [(27, 10, 0.32, 0.68, 2, long17, lambda v: exact(v, 2) and v != 0.47), (2, 1, 0.47, 0.47, 2, short(2))]),
    "iron": bands(rng, 29, [(6, 1, 47.32, 47.32, 2, short(2)),
                            (22, 12, 68.08, 79.26, 2, long17, lambda v: exact(v, 2)),
                            (1, 1, 72.31, 72.31, 2, lambda v: "72.31000000000001")]),
    "manganese": bands(rng, 29, [(15, 1, 38.45, 38.45, 2, short(2)), (14, 2, 34.89, 43.16, 2, long17, lambda v: False)]),
    "copper": bands(rng, 29, [(14, 5, 0.49, 0.83, 2, long17, lambda v: exact(v, 2)),
                              (15, 6, 4.83, 6.83, 2, long17, lambda v: exact(v, 2))]),
}

samples = []
for n, p in enumerate(positions):
    village, block = (" Durkaguda", "Dasamanthapur") if p <= 16 else (" Muliaput", "Nandapu")
    irrigation = "" if p == 12 else "Irrigated" if p in IRRIGATED else "Unirrigated"
    latitude, longitude = coordinates(p)
    values = [block, "koraput", irrigation, village, "", "", latitude, longitude] + [cols[f][n] for f in SOIL_FIELDS]
    samples.append(("Combo1(1)", "name", by_position[p], values))

write("koraput", entries, COMMON_FIELDS + SOIL_FIELDS, samples)
