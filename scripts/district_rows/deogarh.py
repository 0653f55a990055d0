"""Deogarh: 17 list entries, 14 samples from Niktimal and Tileibani; no block."""
from rows import SOIL_FIELDS, fixed, person, pick, seeded, write

rng = seeded("deogarh")
SURNAMES = ["Pradhan", "Sahu", "Naik", "Dehury", "Bhoi", "Munda", "Kisan", "Garnaik", "Sethi", "Behera", "Patel",
            "Majhi", "Sa"]
used = set()
names = []
while len(names) < 14:
    name = person(rng, SURNAMES[:-1], used, 11, 22)
    names.append(name)
# Two names carry a two-letter abbreviation run on into the surname.
names[3] = "Bipin Ku.Pradhan"
names[10] = "Hari Ch.Dehury"

# Entry 13 repeats entry 9, entries 14 and 15 repeat entry 12.
order = list(range(12)) + [8, 11, 11, 12, 13]
entries = [("Combo1", names[i]) for i in order]

irrigation = ["Irrigated"] * 14
irrigation[1] = irrigation[13] = "Non Irrigated"
no_mobile = {3, 7, 9}

# Latitude and longitude forms, record by record: d stands for a digit.
LAT = ["dd dd' dd dd''", "dd dd' dd.dd", "dd dd' dd. dd", "dd dd' dd dd''", "dd dd' dd dd''", "dd dd' dd.dd''",
       "dd dd' dd.dd''", "dd dd' dd.dd''", "dd dd dd.dd''", "dd dd dd.dd''", "dd dd dd' dd''", "dd dd' dd dd''",
       "dd dd'dd.dd''", "dd dd' dd. dd''"]
LON = ["dd dd'dd. dd''", "dd dd'dd. dd", "dd dd ' dd.dd", "dd dd'dd. dd''", "dd dd'dd. dd''", "dd dd'dd. dd''",
       "dd dd'dd. dd''", "dd dd'dd. dd''", "dd dd ' dd.dd''", "dd dd ' dd.dd''", "dd dd dd' dd''", "dd dd' dd dd''",
       "dd dd ' dd.dd''", "dd dd ' dd.dd''"]


def shaped(form, degrees, minutes):
    digits = "%02d%02d%02d%02d" % (degrees, rng.randint(*minutes), rng.randint(0, 59), rng.randint(0, 99))
    out, i = "", 0
    for c in form:
        if c == "d":
            out += digits[i]
            i += 1
        else:
            out += c
    return out


RANGES = [("ph", 4.88, 6.78), ("ec", 0.03, 0.45), ("organicCarbon", 0.32, 0.93), ("nitrogen", 122.30, 385.20),
          ("phosphorus", 7.03, 33.90), ("potassium", 81.32, 208.00), ("sulphur", 4.48, 45.48),
          ("zinc", 0.56, 1.86), ("boron", 0.18, 0.97)]

soil = [[pick(rng, lo, hi, 2) for (_, lo, hi) in RANGES] for _ in range(14)]
# The least and the greatest value of each parameter stand in the records.
for p, (_, lo, hi) in enumerate(RANGES):
    soil[(p * 3) % 14][p] = lo
    soil[(p * 3 + 7) % 14][p] = hi

samples = []
for r in range(14):
    mobile = "" if r in no_mobile else "5" + "".join(str(rng.randint(0, 9)) for _ in range(9))
    if r == 7:
        ident = "OR/%02d/%03d/%06d" % (rng.randint(10, 99), rng.randint(100, 999), rng.randint(0, 999999))
    else:
        ident = "1" + "".join(str(rng.randint(0, 9)) for _ in range(10 if r == 11 else 11))
    # Niktimal lies near 21.6 N, 84.9 E.
    values = ["DEOGARH", irrigation[r], "Niktimal, Tileibani", mobile, ident, shaped(LAT[r], 21, (33, 42)), shaped(LON[r], 84, (44, 56))]
    values += [fixed(v, 2) for v in soil[r]] + ["", "", ""]
    samples.append(("Combo1", "name", names[r], values))

write("deogarh", entries,
      ["district", "irrigation", "village", "mobileNumber", "idNumber", "latitude", "longitude"] + SOIL_FIELDS,
      samples)
