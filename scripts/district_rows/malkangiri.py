"""Malkangiri's twelve samples of the villages Tamasa and Tondapalli, Malkangiri block."""
from written_forms import pinned_column, long17, seeded, write_set

LIST = "Combo1(1)"

# The names at positions 4 and 10 differ only in the case of one letter, 10 and 11 in one letter.
NAMES = [
    "Hidma Madkami", "Sukra Podiami", "Bhima Kawasi", "Ganga Madhi", "Deba Sodi", "Laxman Muduli",
    "Kosa Muchaki", "Raghunath Khara", "Sanyasi Golari", "Ganga madhi", "Gangi madhi", "Podu Kabasi",
]

# (latitude minutes, longitude minutes) of each farm; the degrees are 18 N and 081 E.
PLACES = [
    (21.412, 53.208), (21.437, 53.251), (21.459, 53.186), (21.403, 53.274), (21.488, 53.232),
    (21.366, 53.219), (21.425, 53.297), (18.072, 56.143), (18.115, 56.108), (18.046, 56.171),
    (18.093, 56.126), (18.131, 56.155),
]


def main():
    rng = seeded("malkangiri")
    n = len(NAMES)
    ph = pinned_column(rng, n, 4.57, 5.82, {3}, {9}, 0.01)
    oc = pinned_column(rng, n, 0.51, 0.87, {11}, {2}, 0.01)
    # Two samples were entered with an N of 21; the others lie between 191.7 and 249.5.
    nitrogen = pinned_column(rng, n, 191.7, 249.5, {6}, {1}, 0.1)
    nitrogen[4] = nitrogen[10] = 21
    p = pinned_column(rng, n, 16.98, 227.9, {12}, {7}, 0.01)
    k = pinned_column(rng, n, 54.17, 182, {8}, {4}, 0.01)
    s = pinned_column(rng, n, 1.54, 89.3, {10}, {5}, 0.01)
    zn = pinned_column(rng, n, 0.2, 0.8, {1, 8}, {6}, 0.01)
    b = pinned_column(rng, n, 0.2, 0.6, {4}, {12}, 0.01)
    fe = pinned_column(rng, n, 4.8, 6.6, {5}, {3}, 0.1)
    rows = []
    for i, name in enumerate(NAMES):
        tamasa = i < 7
        lat_min, lon_min = PLACES[i]
        values = {
            "block": "Malkangiri", "district": "Malkangiri",
            "irrigation": "Irrigated" if tamasa else "Unirrigated",
            "village": " Tamasa" if tamasa else " Tondapalli",
            "mobileNumber": "", "idNumber": "",
            "latitude": "N-18\u00b0%06.3f " % lat_min,
            "longitude": " E-081\u00b0%06.3f" % lon_min,
            "ph": long17(ph[i]), "ec": "", "organicCarbon": long17(oc[i]), "nitrogen": long17(nitrogen[i]),
            "phosphorus": long17(p[i]), "potassium": long17(k[i]), "sulphur": long17(s[i]),
            "zinc": long17(zn[i]), "boron": long17(b[i]), "iron": long17(fe[i]),
            "manganese": "", "copper": "",
        }
        rows.append(("name", name, values))
    write_set("malkangiri", LIST, NAMES, rows)


if __name__ == "__main__":
    main()
