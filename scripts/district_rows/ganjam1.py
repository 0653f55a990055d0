"""Ganjam-I's forty samples of Bhanjanagar and Soroda blocks.

The farmer names are written as the field staff wrote them, in mixed case, one
with a shortened word, one with a comma at its end and one with a comma between
two words. Sample 19 was entered again under the name of sample 14.
"""
from written_forms import pinned_column, rendered, seeded, write_set

LIST = "Combo1(1)"

NAMES = [
    "Bhagaban gouda", "Sudam Nahak", "kailash Pradhan", "Trinath bisoi", "Ramesh Chandra sahu",
    "Sanyasi Behera", "Kalia dakua", "Krushnachandra Balakrushna dash", "Duryodhan swain", "Gopinath Padhy",
    "Simanchal nayak", "Banamali jena", "Laxmidhar Subudhi", "Dhruba charan Sethi", "Kuni bewa",
    "Pitambar raulo", "Narayan Choudhury", "sarat Kumar Patro", None, "Basanta dalai",
    "Akshaya bhuyan", "Hari Sabat", "K. Simanchal Sahu", "Jayanti mahanta", "Bipin bihari Nayak",
    "Bauri bandhu Gouda", "Maheswar reddy", "Sribatsa Tripathy", "Ananta Mahapatro,", "purna Chandra Bisoyi",
    "Bidyadhar nahak,Sahu", "Nilamani bisoyi", "Dibakar sethi", "Kamala Behera", "hrushikesh Panda",
    "Sumitra gouda", "Tapaswini Padhy", "lingaraj Mishra", "Madhaba Nayak", "Rabindra pradhan",
]
NAMES[18] = NAMES[13]

# Mobile numbers begin with 5: no Indian mobile number does, so none of them reaches a real person.
MOBILES = {1: "5437215806", 2: "5861047392", 3: "5978310564", 4: "5438862017", 5: "5895123746",
           6: "5777402139", 7: "5040681257", 14: "5938274610", 15: "5008512943"}

# (village, E-text minutes and seconds base, N-text minutes and seconds base) per block part.
VILLAGES = [
    (range(1, 5), "Sorisamulli"), (range(5, 6), "Budhagochha"), (range(6, 11), "Sorisamulli"),
    (range(11, 21), "Turumu"), (range(21, 31), "Gunduribadi"), (range(31, 38), "Surkhadeipur"),
    (range(38, 41), "Raibandha"),
]
# Where each village lies: degrees and minutes east, degrees and minutes north.
PLACES = {
    "Sorisamulli": ((84, 34), (19, 55)), "Budhagochha": ((84, 36), (19, 57)), "Turumu": ((84, 31), (19, 53)),
    "Gunduribadi": ((84, 38), (19, 58)), "Surkhadeipur": ((84, 26), (19, 45)), "Raibandha": ((84, 24), (19, 47)),
}


def village_of(k):
    for numbers, village in VILLAGES:
        if k in numbers:
            return village
    raise ValueError(k)


def gps(rng, k, village):
    (east_deg, east_min), (north_deg, north_min) = PLACES[village]
    es = rng.randint(0, 599) / 10
    ns = rng.randint(0, 599) / 10
    east = "E%03d\u00b0%02d'%04.1f\"" % (east_deg, east_min, es)
    north = "N%02d\u00b0%02d'%04.1f\"" % (north_deg, north_min, ns)
    if k == 33:  # no apostrophe between minutes and seconds
        east = "E%03d\u00b0%02d%04.1f\"" % (east_deg, east_min, es)
    if k == 40:  # the apostrophe slipped behind the seconds
        east = "E%03d\u00b0%02d%04.1f'\"" % (east_deg, east_min, es)
    if k == 29:  # a colon before the closing quote
        north = "N%02d\u00b0%02d'%04.1f:\"" % (north_deg, north_min, ns)
    return east, north


# The three samples the laboratory's register quotes in full.
QUOTED = {
    4: dict(ph=5.78, ec=0.04, oc=0.69, n=291, p=18.1, k=182.3, zn=0.84, b=0.63, fe=32.22),
    22: dict(ph=5.15, ec=0.03, oc=0.7, n=295.5, p=23.2, k=184.4, zn=1.22, b=1.22, fe=42.1),
    31: dict(ph=6.75, ec=0.19, oc=0.29, n=191, p=18.9, k=183.84, zn=2.77, b=1.4, fe=9.96),
}
# Sixteen EC values from 0.03 to 0.09, written in E-notation.
LOW_EC = {4, 22, 2, 5, 9, 11, 14, 17, 20, 24, 26, 27, 30, 34, 36, 39}
IRON_WITH_BLANK = {30, 31, 33, 34, 36, 39, 40}


def main():
    rng = seeded("ganjam1")
    n = 40
    cols = {
        "ph": pinned_column(rng, n, 5.1, 7.95, {37}, {16}, 0.01),
        "oc": pinned_column(rng, n, 0.29, 0.82, {31}, {13}, 0.01),
        "n": pinned_column(rng, n, 191, 324.4, {31}, {13}, 0.1),
        "p": pinned_column(rng, n, 13.4, 37.65, {13}, {40}, 0.01),
        "k": pinned_column(rng, n, 76.62, 328.9, {15}, {33}, 0.01),
        "zn": pinned_column(rng, n, 0.8, 3.33, {2}, {39}, 0.01),
        "b": pinned_column(rng, n, 0.34, 1.84, {1}, {19, 29}, 0.01),
        "fe": pinned_column(rng, n, 3.36, 53.2, {33}, {25}, 0.01),
    }
    ec = []
    for k in range(1, n + 1):
        if k == 8:
            ec.append(0.01)
        elif k == 38:
            ec.append(0.5)
        elif k == 12:
            ec.append(0.02)
        elif k in LOW_EC:
            ec.append(rng.randint(3, 9) / 100)
        else:
            ec.append(rng.randint(10, 49) / 100)
    cols["ec"] = ec
    for k, quoted in QUOTED.items():
        for name, value in quoted.items():
            cols[name][k - 1] = value

    rows = []
    for k in range(1, n + 1):
        i = k - 1
        village = village_of(k)
        east, north = gps(rng, k, village)
        iron = "1111" if k == 32 else rendered(cols["fe"][i]) + (" " if k in IRON_WITH_BLANK else "")
        values = {
            "block": "Bhanjanagar" if k <= 30 else "Soroda",
            "district": "Ganjam-1",
            "irrigation": "Irrigated" if k <= 20 or 35 <= k <= 39 else "Rainfed",
            "village": village,
            "mobileNumber": MOBILES.get(k, ""),
            "idNumber": "",
            "latitude": east,
            "longitude": north,
            "ph": rendered(cols["ph"][i]), "ec": rendered(cols["ec"][i]), "organicCarbon": rendered(cols["oc"][i]),
            "nitrogen": rendered(cols["n"][i]), "phosphorus": rendered(cols["p"][i]),
            "potassium": rendered(cols["k"][i]), "sulphur": str(k) * 2, "zinc": rendered(cols["zn"][i]) + " ",
            "boron": rendered(cols["b"][i]), "iron": iron, "manganese": "", "copper": "",
        }
        rows.append(("name", NAMES[i], values))
    write_set("ganjam1", LIST, NAMES, rows)


if __name__ == "__main__":
    main()
