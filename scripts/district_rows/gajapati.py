"""Gajapati: 115 list entries, 60 named samples of Mohana, Nuagada and Paralakhemundi, and the nameless sample.

The records' organic carbon, N, P and K are stored as coherent readings: N, P and K in the ranges that the
district's records give one column earlier, organic carbon as an invented reading in per cent.
"""
from rows import COMMON_FIELDS, SOIL_FIELDS, person, pick, print17, seeded, spread, write

rng = seeded("gajapati")
SURNAMES = ["Sabar", "Gamango", "Raita", "Bhuyan", "Karjee", "Mandal", "Panigrahi", "Naik", "Majhi", "Dalabehera",
            "Sahu", "Patra", "Padhi", "Bisoi", "Paik", "Mallik", "Jani", "Mahapatra", "Bhuyan", "Tanti"]
used = set()
people = [person(rng, SURNAMES, used, 6, 21) for _ in range(114)]
# Some names are written with an initial.
for i in (12, 66, 90):
    first, last = people[i].split(" ")
    short = first[0] + ". " + last
    people[i] = short
# Entries 1 to 61 name the samples; entry 45 is entry 34's name again.
entry_names = people[:44] + [people[33]] + people[44:]
entries = [("Combo1(1)", n) for n in entry_names]
assert len(entries) == 115

VILLAGES = [(1, 6, "Gaibali"), (7, 26, "Kaliapata"), (27, 27, "Phatachanchada"), (28, 33, "Souri"),
            (34, 35, "Bahadapada"), (36, 42, "Baradanga"), (43, 44, "Bhalipanka"), (46, 48, "Gobindapur"),
            (49, 52, "Kumjang"), (53, 55, "Tunderi"), (56, 57, "Padampur"), (58, 61, "PADAMPUR")]
IRRIGATED = {28, 29, 30, 31, 43, 53, 54, 55}
# Where each block's fields lie: latitude and longitude minutes.
PLACES = {"Mohana": ((19, 24, 29), (84, 13, 18)), "Nuagada": ((19, 8, 14), (84, 1, 6)),
          "Paralakhemundi": ((18, 45, 49), (84, 4, 8)), "Rayagad": ((19, 0, 4), (84, 6, 10))}


def village_of(e):
    for first, last, name in VILLAGES:
        if first <= e <= last:
            return name
    raise ValueError(e)


def block_of(e):
    return "Mohana" if e <= 27 else "Nuagada" if e <= 55 else "Paralakhemundi"


def dms(place):
    degrees, low, high = place
    return "%02d,%02d,%02d.%02d" % (degrees, rng.randint(low, high), rng.randint(0, 59), rng.randint(0, 99))


def latitude_of(e, place):
    d, low, high = place
    minutes, seconds, hundredths = rng.randint(low, high), rng.randint(0, 59), rng.randint(0, 99)
    if e in (37, 38):
        # Latitude and longitude as two decimal numbers.
        return "%.2f,%.2f" % (d + minutes / 60, 84 + rng.randint(1, 6) / 60)
    if e == 53:
        return "%02d, %02d', %02d.%02d''" % (d, minutes, seconds, hundredths)
    if e == 56:
        return "%02d,%02d,%02d,%02d" % (d, minutes, seconds, hundredths)
    return "%02d,%02d,%02d.%02d" % (d, minutes, seconds, hundredths)


sample_entries = [e for e in range(1, 62) if e != 45]
count = len(sample_entries)
ph = spread(rng, 8, count, 5.1, 5.8, 1)
ec = ["0.0001"] * 17 + ["2.0000000000000001E-4"] * 33 + ["2.9999999999999997E-4"] * 10
rng.shuffle(ec)
organic_carbon = spread(rng, 40, count, 0.2, 1.2, 2)
nitrogen = spread(rng, 50, count, 247.2, 389.1, 1)
phosphorus = spread(rng, 45, count, 14.2, 39.5, 1)
potassium = spread(rng, 50, count, 98.8, 247, 1)
sulphur = [pick(rng, 6.5, 24.8, 1) for _ in range(count)]
zinc = spread(rng, 4, count, 0.1, 0.4, 1)
boron = spread(rng, 4, count, 0.3, 0.6, 1)
iron = spread(rng, 57, count, 45.9, 80, 1)
manganese = spread(rng, 49, count, 11.2, 39.1, 1)
copper = spread(rng, 38, count, 9, 14.9, 1)

samples = []
for n, e in enumerate(sample_entries):
    block = block_of(e)
    latitude_place, longitude_place = PLACES[block]
    readings = [print17(ph[n]), ec[n]] + [print17(v[n]) for v in (organic_carbon, nitrogen, phosphorus, potassium,
                                                                    sulphur)]
    readings += [print17(zinc[n]) + " ", print17(boron[n])] + [print17(v[n]) for v in (iron, manganese, copper)]
    values = [block, "Almet Gajapati", "iriigated" if e in IRRIGATED else "rainfed/unirrigated", village_of(e), "", "",
              latitude_of(e, latitude_place), dms(longitude_place)] + readings
    samples.append(("Combo1(1)", "name", entry_names[e - 1], values))

latitude_place, longitude_place = PLACES["Rayagad"]
samples.append(("Combo1(1)", "nameless", "",
                ["Rayagad", "Almet Gajapati", "rainfed/unirrigated", "Hirapur", "", "", dms(latitude_place),
                 dms(longitude_place), "5.2999999999999998", "2.9999999999999997E-4", print17(0.64),
                 "376.80000000000001", "33.5", "194.40000000000001", print17(12.6), "0.40000000000000002 ", "0.5",
                 "49.399999999999999", "15.300000000000001", "9.5"]))

write("gajapati", entries, COMMON_FIELDS + SOIL_FIELDS, samples)
