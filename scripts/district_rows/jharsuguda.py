"""Jharsuguda's thirty samples of Gudigaon village, Kolabira block.

The farmer list holds the thirty farmers and then the village's other
households, most of whom gave no sample; a few farmers stand in it twice.
Samples 29 and 27 were entered again under the names of samples 25 and 26.
The values are written as the laboratory's sheet held them: whole numbers,
short decimals, cut and padded decimals, 17 and 18 digits, E-notation.
"""
from written_forms import (invent_names, long_texts, pooled, seeded, whole_texts, write_set)

LIST = "Combo1(1)"

GIVENS = [
    "Nilambar", "Dayanidhi", "Jagabandhu", "Sadananda", "Tikeswar", "Bishnu", "Ghasiram", "Premananda",
    "Rajkishore", "Hemasagar", "Gajendra", "Parsuram", "Sukadev", "Khageswar", "Bhagirathi", "Lingaraj",
    "Dilip", "Santosh", "Bijaya", "Laxman", "Sudarsan", "Bhajaman", "Nityananda", "Jayaram", "Chaitanya",
    "Kartik", "Jhasketan", "Dambarudhar", "Bharat", "Pitabash", "Baikuntha", "Kanhu", "Debaraj", "Rasananda",
    "Gurubari", "Sukanti", "Jamuna", "Padmini", "Kumudini", "Urmila", "Hemalata", "Dhaneswar", "Abhimanyu",
    "Rohit", "Bidyadhar", "Kailash", "Fakir", "Ainthu", "Subash", "Pabitra", "Dusmanta", "Mahendra",
]
SURNAMES = [
    "Sahu", "Bhoi", "Meher", "Kisan", "Oram", "Munda", "Pradhan", "Naik", "Bag", "Nag", "Dehury", "Garnaik",
    "Pujari", "Majhi", "Bariha", "Seth", "Suna", "Kumbhar", "Behera", "Barik", "Mahanta", "Ekka", "Lakra",
    "Tirkey", "Kujur", "Dharua", "Mirdha", "Gadtia", "Thakur", "Padhan", "Chhatria", "Bhue", "Patel", "Hota",
]

N = 30
ALL = list(range(1, N + 1))


def farmer_list(rng):
    names = invent_names(rng, GIVENS, SURNAMES, 28)
    keys = names[:24] + [names[24], names[25], names[25], names[26], names[24], names[27]]
    others = invent_names(rng, GIVENS, SURNAMES, 75, taken=names)
    # One household's name was typed with two blanks between its words.
    others[20] = others[20].replace(" ", "  ")
    more = iter(others)
    entries = list(keys)
    for e in range(31, 113):
        repeats = {32: 12, 33: 9, 39: 1, 41: 6, 43: 42, 72: 69, 111: 107}
        entries.append(entries[repeats[e] - 1] if e in repeats else next(more))
    return keys, entries


def coordinates(rng):
    six_lat, five_lat, bare_lat = {8, 21}, {14}, 17
    six_lon = {5, 23}
    places = {}
    for k in ALL:
        north = 21.8412 + rng.uniform(-0.006, 0.006)
        east = 84.0793 + rng.uniform(-0.006, 0.006)
        lat = "%.*f" % (6 if k in six_lat else 5 if k in five_lat else 15, north)
        lon = " %.*f" % (6 if k in six_lon else 15, east)
        places[k] = (lat if k == bare_lat else lat + " ", lon)
    return places


def soil_columns(rng):
    L = long_texts
    cols = {}
    ph = L(rng, 5.8, 7.1, 9, 1)
    cols["ph"] = pooled(rng, ALL, [("5.7999999999999998", 2), ("7.0999999999999996", 1), ("7", 1)]
                        + list(zip(ph, [4, 3, 3, 3, 3, 3, 3, 2, 2])))
    cols["ec"] = pooled(rng, ALL, [("0.10000000000000001", 5), ("0.69999999999999996", 2), ("0.5", 1),
                                   ("0.20000000000000001", 10), ("0.29999999999999999", 8),
                                   ("0.40000000000000002", 4)])
    oc = L(rng, 0.14, 2.13, 8)
    cols["organicCarbon"] = pooled(rng, ALL, [("0.14000000000000001", 2), ("2.1299999999999999", 1), ("1.99", 1)]
                                   + list(zip(oc, [4, 4, 3, 3, 3, 3, 3, 3])))
    n = whole_texts(rng, 70, 1065, 9)
    cols["nitrogen"] = pooled(rng, ALL, [("70", 1), ("1065", 1)] + list(zip(n, [4, 3, 3, 3, 3, 3, 3, 3, 3])))
    p = whole_texts(rng, 3, 280, 19)
    cols["phosphorus"] = pooled(rng, ALL, [("3", 1), ("280", 1)] + list(zip(p, [2] * 9 + [1] * 10)))
    k = whole_texts(rng, 60, 600, 19)
    cols["potassium"] = pooled(rng, ALL, [("60", 2), ("600", 1)] + list(zip(k, [2] * 8 + [1] * 11)))
    sl = L(rng, 0.4, 20, 4)
    cols["sulphur"] = pooled(rng, ALL, [
        ("0.3469999999", 12), ("1.3879999999999", 1), ("2.775999999999999", 1), ("5.204999999", 1),
        ("2.42899999999999982", 1), ("20.822", 1), ("8.675", 1)] + list(zip(sl, [3, 3, 3, 3])))
    zl = L(rng, 0.2, 4, 6)
    cols["zinc"] = pooled(rng, ALL, [
        ("0.540000", 2), ("2.20000000000000", 2), ("0.140000000000000010", 1), ("1.0600", 2), ("0.760000", 1),
        ("3.40000", 1), ("1.820000000000000", 2),
        ("0.12", 1), ("0.88", 2), ("1.46", 2), ("2.9", 1), ("0.35", 2),
        ("0.6499999999", 1), ("1.523999999", 1), ("11", 1)] + list(zip(zl, [2, 2, 1, 1, 1, 1])))
    bl = L(rng, 0.2, 2, 4)
    cols["boron"] = pooled(rng, ALL, [
        ("2.1999999999999999E-2", 2), ("4.3999999999999997E-2", 2), ("8.7999999999999995E-2", 2),
        ("0.25", 3), ("0.46", 3), ("0.62", 2), ("1.15", 2), ("0.38", 2), ("0.71", 2),
        ("4.8799999999999999", 1), ("1.9179999999", 1)] + list(zip(bl, [2, 2, 2, 2])))
    fe = whole_texts(rng, 8, 80, 14)
    cols["iron"] = pooled(rng, ALL, [("8", 1), ("80", 1)] + list(zip(fe, [2] * 14)))
    mn = whole_texts(rng, 1, 22, 13)
    cols["manganese"] = pooled(rng, ALL, [("0.77000000000000002", 1), ("1.4499999999999999", 1), ("22", 2)]
                               + list(zip(mn, [2] * 13)))
    cl = L(rng, 0.1, 4, 12)
    cols["copper"] = pooled(rng, ALL, [
        ("2.9999999999999999E-2", 1), ("5.9999999999999998E-2", 1), ("7.0000000000000007E-2", 1), ("2", 1),
        ("0.01", 1), ("0.12", 1), ("0.25", 2), ("0.46", 2), ("0.88", 1), ("1.35", 1), ("0.64", 1),
        ("4.0000000000000001", 1)] + list(zip(cl, [2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1])))
    return cols


def main():
    rng = seeded("jharsuguda")
    keys, entries = farmer_list(rng)
    places = coordinates(rng)
    cols = soil_columns(rng)
    rows = []
    for k in ALL:
        values = {"block": "Kolabira", "district": "Jharsuguda", "irrigation": "Unirrigated", "village": " Gudigaon",
                  "mobileNumber": "", "idNumber": "", "latitude": places[k][0], "longitude": places[k][1]}
        for field, texts in cols.items():
            values[field] = texts[k]
        rows.append(("name", keys[k - 1], values))
    write_set("jharsuguda", LIST, entries, rows)


if __name__ == "__main__":
    main()
