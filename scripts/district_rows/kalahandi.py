"""Kalahandi: 56 samples of Junagarh block; the list offers the last 14."""
from rows import COMMON_FIELDS, SOIL_FIELDS, person, pick, print17, seeded, with_middle, write

rng = seeded("kalahandi")
SURNAMES = ["Majhi", "Bhoi", "Naik", "Sahu", "Meher", "Patel", "Rana", "Bag", "Pradhan", "Nag", "Jal", "Behera",
            "Gahir", "Sabar", "Dharua", "Chhatria", "Panda", "Padhan"]
used = set()
names = [person(rng, SURNAMES, used, 10, 21) for _ in range(56)]
# A few names carry a middle name.
for i in (4, 18, 47):
    names[i] = with_middle(names[i], "Kumar")
    if len(names[i]) > 21:
        names[i] = with_middle(names[i].replace(" Kumar", ""), "Ch")

# Each parameter: least, greatest, decimals.
RANGES = [(4.6, 6.1, 1), (0.05, 0.38, 2), (0.36, 0.84, 2), (237.8, 353.8, 2), (18, 36, 0), (197, 237, 0),
          (9.5, 28.4, 1), (0.217, 0.466, 3), (0.36, 0.92, 2), (44.95, 87.34, 2), (31.67, 66.08, 2), (0.35, 0.69, 2)]
soil = [[pick(rng, lo, hi, d) for lo, hi, d in RANGES] for _ in range(56)]
for i, (lo, hi, _) in enumerate(RANGES):
    soil[(i * 4) % 56][i] = lo
    soil[(i * 4 + 29) % 56][i] = hi


def coordinate(degrees, minutes):
    return "%02d-%02d-%d" % (degrees, rng.randint(*minutes), rng.randint(0, 999))


samples = []
for n in range(56):
    village = "Mahichala" if n < 35 else "Chakuli"
    # Junagarh lies near 19 52' N, 82 56' E; the east coordinate goes into the first box.
    east, north = coordinate(82, (54, 59)), coordinate(19, (49, 55))
    texts = [print17(v) for v in soil[n]]
    if n == 54:
        texts[0] = ""  # the pH of this sample was not measured
    values = ["Junagarh", "kalahandi", "Irrigated", village, "", "", east, north] + texts
    samples.append(("Combo1(1)", "name", names[n], values))

entries = [("Combo1(1)", names[n]) for n in range(42, 56)]
write("kalahandi", entries, COMMON_FIELDS + SOIL_FIELDS, samples)
