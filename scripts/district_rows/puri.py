"""Puri: 25 list entries (entry 10 repeats entry 7), 24 samples from Satyabadi and Pipili."""
from rows import COMMON_FIELDS, SOIL_FIELDS, fixed, person, pick, seeded, write

rng = seeded("puri")
SURNAMES = ["Sahoo", "Mohapatra", "Swain", "Das", "Jena", "Parida", "Pradhan", "Behera", "Samantaray", "Biswal",
            "Rout", "Nayak", "Mishra", "Dalai", "Khuntia", "Sethi"]
used = set()
names = [person(rng, SURNAMES, used, 8, 22) for _ in range(24)]
# One name runs a lower-case abbreviation on into the surname.
names[15] = "Gopal ch.Sahoo"

# List positions of the 24 samples; entry 10 is entry 7's name again.
positions = list(range(1, 10)) + list(range(11, 26))
by_position = dict(zip(positions, names))
entries = [("Combo1(1)", by_position[p] if p != 10 else by_position[7]) for p in range(1, 26)]

village = {1: " satyabadi1", 2: "Gendamali", 3: "Gendamali", 4: " Gendamali ", 5: " Gendamali ", 6: " Gendamali ",
           7: " Nuagaon ", 8: " Nuagaon ", 9: " Nuagaon ", 11: " Nuagaon ", 12: " Nuagaon ", 20: " Mangarajpur",
           21: " Mangarajpur ", 22: " Mangarajpur ", 23: " Samalpur ", 24: " Samalpur ", 25: " Samalpur "}
for p in range(13, 20):
    village[p] = " Bharatipur "
block = {1: "Gendamali, ", 4: " satyabadi", 5: " satyabadi"}
for p in positions:
    block.setdefault(p, "Satyabadi" if p < 13 else " Pipili")


def spaced_latitude(p):
    # Satyabadi lies near 19 56' N.
    seconds = rng.randint(10, 59) if p in (1, 2, 6, 12) else rng.randint(1, 9)
    return "19 %02d' %d.%d''" % (rng.randint(54, 58), seconds, rng.randint(0, 9))


def spaced_longitude(p):
    text = "85 %02d' %02d.%d" % (rng.randint(47, 51), rng.randint(10, 59), rng.randint(0, 9))
    return text + "'' " if p <= 4 else text


def degree_form(degrees, minutes):
    return "%02d\u00b0%02d'%02d.%03d" % (degrees, rng.randint(*minutes), rng.randint(0, 59), rng.randint(0, 999))


RANGES = [(5.07, 7.22), (0.03, 0.43), (0.31, 0.68), (152, 290), (8.9, 41), (76, 198.3), (1.1, 112.5), (0.48, 3.17),
          (0.14, 0.75), (29.4, 155), (127, 230), (0.14, 0.45)]
soil = [[pick(rng, lo, hi, 2) for lo, hi in RANGES] for _ in range(24)]
for i, (lo, hi) in enumerate(RANGES):
    # Manganese and copper come only with the first five samples.
    rows = (1, 3) if i >= 10 else ((i * 5) % 24, (i * 5 + 11) % 24)
    soil[rows[0]][i] = lo
    soil[rows[1]][i] = hi

samples = []
for n, p in enumerate(positions):
    if p <= 12:
        latitude, longitude = spaced_latitude(p), spaced_longitude(p)
    else:
        # Pipili's villages lie near 20 07' N, 85 50' E.
        latitude, longitude = degree_form(20, (4, 9)), degree_form(85, (48, 53))
    values = [block[p], "Puri" if p in (2, 3) else " Puri", "Irrigated", village[p], "", "", latitude, longitude]
    texts = [fixed(v, 2) for v in soil[n]]
    if p > 5:
        texts[10] = texts[11] = ""
    samples.append(("Combo1(1)", "name", by_position[p], values + texts))

write("puri", entries, COMMON_FIELDS + SOIL_FIELDS, samples)
