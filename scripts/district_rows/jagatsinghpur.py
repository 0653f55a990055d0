"""Jagatsinghpur's fifty-seven samples of Tirtol, Jagatsinghpur and Erasama blocks,
and the sample of Bagoi in Kujanga that answers every other name.

The farmer list was made from the village registers, not from the samples: it
names every other sampled farmer of Sanimula, then farmers who gave no sample,
and some of those twice. The samples come in runs that share one set of texts.
"""
from written_forms import folded, invent_names, long17, rendered, seeded, write_set

LIST = "Combo1(1)"

GIVENS = [
    "Bijay", "Sarat", "Prasanta", "Gouranga", "Pravakar", "Hrudananda", "Akshaya", "Debendra", "Sukanta",
    "Kishore", "Pramila", "Rabindra", "Satyabadi", "Niranjan", "Prafulla", "Harihar", "Dhaneswar", "Rajendra",
    "Kalandi", "Bhagirathi", "Jayanta", "Sanatan", "Ramakanta", "Ganeswar", "Baidhar", "Upendra", "Kulamani",
    "Basanti", "Sabitri", "Kuntala", "Nirupama", "Bishnu", "Trilochan", "Raghunath", "Surendra", "Benudhar",
    "Bijay Kr.", "Sarat Ch.", "Purna Ch.", "Rama Ch.", "Bhagaban", "Gopal", "Nityananda", "Madhusudan",
    "Ashok Kr.", "Dilip", "Sudhir", "Antaryami", "Pitabas", "Damodar", "Nabakishore", "Sachidananda",
]
SURNAMES = [
    "Rout", "Swain", "Jena", "Sahoo", "Parida", "Samal", "Das", "Behera", "Nayak", "Mallick", "Sethi", "Biswal",
    "Lenka", "Pradhan", "Dalai", "Barik", "Ojha", "Khuntia", "Moharana", "Patra", "Mohapatra", "Baral", "Kar",
    "Nanda", "Bhuyan", "Routray", "Sasmal", "Giri", "Pati", "Rath", "Mandal", "Senapati", "Samantray", "Muduli",
]

# Samples whose farmers stand in the list, in list order: entry k carries the name of SAMPLE_OF_ENTRY[k - 1].
SAMPLE_OF_ENTRY = list(range(1, 35, 2)) + [34] + list(range(36, 47)) + [48, 49, 50, 52, 54, 56, 57]
REPEATS = {60: 44, 67: 61, 68: 62, 69: 63, 70: 64}  # later entry: earlier entry with the same text


def names(rng):
    keys = invent_names(rng, GIVENS, SURNAMES, 56, min_len=9, max_len=21)
    keys[0] = "Hari Rout"                          # the shortest name
    keys[2] = "Sudhansu Sekhar Barik"              # the longest of the list
    keys[33] = "Bhagaban Chandra Swain"            # the longest of all, found only by typing (sample 35)
    keys[42] = keys[42].replace(" ", "  ", 1)      # sample 44 (after the repeat below): two blanks in a row
    # Sample 16 was entered again under the name of sample 5.
    keys = keys[:15] + [keys[4]] + keys[15:]
    assert len(keys) == 57
    others = invent_names(rng, GIVENS, SURNAMES, 42, taken=keys, min_len=9, max_len=21)
    unanswered = iter(others)
    entries = []
    for e in range(1, 85):
        if e <= 36:
            entries.append(keys[SAMPLE_OF_ENTRY[e - 1] - 1])
        elif e == 40:
            entries.append(keys[1])
        elif e in REPEATS:
            entries.append(entries[REPEATS[e] - 1])
        else:
            entries.append(next(unanswered))
    listed = {folded(t) for t in entries}
    for k, key in enumerate(keys, 1):
        assert (folded(key) in listed) == (k in SAMPLE_OF_ENTRY or k in (2, 16)), k
    return keys, entries


# GPS texts per village, as each village's register wrote them.
PLACES = {
    " Sanimula": ("20 18 4.56 ", " 86 15 37.21"),
    " Korua": ("20.15.42.18", " 86.10'27.4"),
    " Dharijana": ("20'03'51.63", " 86'22'12.58\""),
    " Salanti": ("20'14'07.92", " 86'09'44.31\""),
    " Bagoi": ("20-19'05.47 ", " 86-31'18.06"),
}

# Runs of samples that share every text but the name and the sulphur text:
# (first, last, block, village, ph, ec, organicCarbon, nitrogen, phosphorus, potassium, zinc, boron).
RUNS = [
    (1, 10, "Tirtol", " Sanimula", "6.21", 0.21, 0.13, "120.900", 35.1, 321.4, 2.25, 1.66),
    (11, 17, "Tirtol", " Sanimula", 5.84, 0.34, 0.09, "74.299", 85.2, 290.1, 1.68, 1.52),
    (18, 21, "Tirtol", " Sanimula", 5.62, 0.46, 0.27, "177.40", 41.3, 412.6, "2.3599", 1.87),
    (22, 30, "Tirtol", " Sanimula", 5.97, 0.18, 0.09, "121.900", 28.7, 356.2, "2.3599", 1.87),
    (31, 36, "Tirtol", " Sanimula", 6.3, 0.29, 0.21, "121.4000", 52.6, 478.3, "2.3599", 1.87),
    (37, 43, "Tirtol", " Sanimula", 5.71, 0.52, 0.33, 133.2, 47.9, 388.4, "2.3599", 1.87),
    (44, 44, "Jagatsinghpur", " Korua", 5.62, 0.46, 0.27, "177.40", 41.3, 412.6, 1.84, 1.23),
    (45, 55, "Erasama", " Dharijana", 5.03, 0.87, 0.39, "", 7.8, 896.8, 1.29, 1.79),
    (56, 57, "Jagatsinghpur", " Salanti", 5.46, 0.05, 0.42, "", 22.4, 534.7, "1.070", 1.48),
]
NAMELESS = ("Kujanga", " Bagoi", 5.19, 0.27, 0.45, "221.59", 32.1, 980.3, "2.009999", 1.43)


def text_of(value):
    return value if isinstance(value, str) else rendered(value)


def record(block, village, sulphur, values):
    latitude, longitude = PLACES[village]
    fields = ["ph", "ec", "organicCarbon", "nitrogen", "phosphorus", "potassium", "zinc", "boron"]
    row = {"block": block, "district": "Jagatsinghpur", "irrigation": "Irrigated", "village": village,
           "mobileNumber": "", "idNumber": "", "latitude": latitude, "longitude": longitude,
           "sulphur": sulphur, "iron": "", "manganese": "", "copper": ""}
    for name, value in zip(fields, values):
        row[name] = text_of(value)
    return row


def main():
    rng = seeded("jagatsinghpur")
    keys, entries = names(rng)
    rows = []
    for first, last, block, village, *values in RUNS:
        for k in range(first, last + 1):
            rows.append(("name", keys[k - 1], record(block, village, str(k) * 2, values)))
    block, village, *values = NAMELESS
    rows.append(("nameless", "", record(block, village, "8383", values)))
    write_set("jagatsinghpur", LIST, entries, rows)


if __name__ == "__main__":
    assert long17(0.21) == "0.20999999999999999"
    main()
