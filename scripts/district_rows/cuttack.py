"""Cuttack's thirty-seven samples of Tangi block, in village groups.

Samples 19 and 20 were entered under one farmer's name, and 30, 34 and 36 under
another's; the farmer list leaves out samples 10 and 33, which are found only by
typing their names.
"""
from written_forms import form_column, seeded, write_set

LIST = "Combo1(1)"

NAMES = [
    "Bijay Kumar Rout", "Sarat Chandra Mallick", "Prasanta Behera", "Manas Ranjan Swain", "Gouranga Sahoo",
    "Pravakar Jena", "Sasmita Parida", "Hrudananda Samal", "Akshaya Kumar Das", "Bhikari Charan Lenka",
    "Debendra Nath Biswal", "Sukanta Sethi", "Kishore Chandra Dalai", "Pramila Barik", "Rabindra Nath Ojha",
    "Satyabadi Khuntia", "Niranjan Moharana", "Prafulla Patra", "Harihar Mohapatra", None,
    "Dhaneswar Baral", "Rajendra Kumar Kar", "Kalandi Charan Nanda", "Bhagirathi Routray", "Chittaranjan Sasmal",
    "Jayanta Kumar Giri", "Sanatan Pati", "Ramakanta Rath", "Purnachandra Satapathy", "Ganeswar Maharana",
    "Laxmipriya Acharya", "Baidhar Senapati", "Upendra Bhuyan", None, "Kulamani Mandal",
    None, "Basanti Tripathy",
]
NAMES[19] = NAMES[18]
NAMES[33] = NAMES[29]
NAMES[35] = NAMES[29]
NOT_LISTED = {10, 33}

VILLAGES = [  # (first, last, village, irrigation)
    (1, 5, "Uchapada", "Irrigated"), (6, 11, "Nuagaon", "Irrigated"), (12, 21, "Mangarajpur", "Unirrigated"),
    (22, 24, "Ganeswarapur", "Unirrigated"), (25, 26, "Rudrapur", "Unirrigated"),
    (27, 37, "Tentuliragadi", "Irrigated"),
]
# Where each village lies (degrees north, degrees east).
CENTRES = {"Uchapada": (20.5931, 85.8512), "Nuagaon": (20.6048, 85.8327), "Mangarajpur": (20.5764, 85.8695),
           "Ganeswarapur": (20.6182, 85.8806), "Rudrapur": (20.5627, 85.8441), "Tentuliragadi": (20.6315, 85.8573)}

ID_SAMPLES = set(range(1, 18))   # the farmers who gave an identity number
LONG_ID = {8, 15}                # written with fourteen digits
MOBILE_SAMPLES = set(range(1, 13)) | {18, 19, 20, 23, 24, 25, 27, 28, 29}
NO_PLACE = {32}
LAT_FIVE = {3, 7, 12, 15, 18, 22, 25, 28, 31, 35}
LAT_FOUR = {9}
LON_FIVE = {12, 28}
LON_FOUR = {9}
NO_SULPHUR = set(range(29, 38))
NO_MICRO = set(range(29, 36)) | {37}

ALL = list(range(1, 38))


def village_of(k):
    for first, last, village, irrigation in VILLAGES:
        if first <= k <= last:
            return village, irrigation
    raise ValueError(k)


def digits(rng, count, first="9"):
    return first + "".join(str(rng.randint(0, 9)) for _ in range(count - 1))


def unreal(number, lead):
    """The number led by a digit that no Indian mobile number (6 to 9) or Aadhaar number (2 to 9) begins
    with, so that no stored number can reach a real person."""
    return lead + number[1:]


def main():
    rng = seeded("cuttack")
    filled_s = [k for k in ALL if k not in NO_SULPHUR]
    filled_m = [k for k in ALL if k not in NO_MICRO]
    cols = {
        "ph": form_column(rng, ALL, 3.12, 7.28, {"L": 34, "D2": 3},
                          {5: "3.1200000000000001", 27: "7.2800000000000002"}),
        "ec": form_column(rng, ALL, 0.01, 0.8, {"E": 21, "L": 6, "D2": 10}, {14: "0.01", 3: "0.80000000000000004"}),
        "organicCarbon": form_column(rng, ALL, 0.1, 0.7, {"L": 26, "D2": 10, "D1": 1},
                                     {21: "0.10000000000000001", 8: "0.69999999999999996"}),
        "nitrogen": form_column(rng, ALL, 100, 302, {"W": 37}, {17: "100", 2: "302"}),
        "phosphorus": form_column(rng, ALL, 14.7, 854.7, {"L": 30, "W": 4, "D1": 3},
                                  {30: "14.699999999999999", 11: "854.70000000000005"}),
        "potassium": form_column(rng, ALL, 60, 473, {"W": 37}, {24: "60", 6: "473"}),
        "sulphur": form_column(rng, filled_s, 10.32, 19.38, {"L": 18, "D2": 6, "D1": 3, "W": 1},
                               {13: "10.32", 4: "19.379999999999999"}),
        "zinc": form_column(rng, filled_m, 0.2714, 6.805, {"L": 22, "D4": 5, "D3": 2},
                            {19: "0.27139999999999997", 9: "6.8049999999999997"}),
        "boron": form_column(rng, filled_m, 0.2, 0.58, {"L": 26, "D2": 3},
                             {26: "0.20000000000000001", 12: "0.57999999999999996"}),
        "iron": form_column(rng, filled_m, 14.000000000000002, 227.59999999999997, {"L": 20, "W": 8, "D1": 1},
                            {23: "14.000000000000002", 1: "227.59999999999997"}),
        "manganese": form_column(rng, filled_m, 1.2, 94.8, {"L": 26, "W": 2, "D1": 1},
                                 {16: "1.2", 36: "94.799999999999997"}),
        "copper": form_column(rng, filled_m, 0.442, 24.81, {"L": 21, "D3": 6, "D2": 1, "D4": 1},
                              {7: "0.442", 22: "24.809999999999999"}, distinct=True),
    }
    rows = []
    for k in ALL:
        village, irrigation = village_of(k)
        north, east = CENTRES[village]
        north += rng.uniform(-0.004, 0.004)
        east += rng.uniform(-0.004, 0.004)
        lat_decimals = 5 if k in LAT_FIVE else 4 if k in LAT_FOUR else 15
        lon_decimals = 5 if k in LON_FIVE else 4 if k in LON_FOUR else 15
        values = {
            "block": "Tangi", "district": "Cuttak", "irrigation": irrigation, "village": village,
            "mobileNumber": unreal(digits(rng, 10, rng.choice("6789")), "5") if k in MOBILE_SAMPLES else "",
            "idNumber": unreal(digits(rng, 14 if k in LONG_ID else 12, rng.choice("2345678")), "1")
            if k in ID_SAMPLES else "",
            "latitude": "" if k in NO_PLACE else "%.*f" % (lat_decimals, north),
            "longitude": "" if k in NO_PLACE else "%.*f" % (lon_decimals, east),
        }
        for field, texts in cols.items():
            values[field] = texts.get(k, "")
        rows.append(("name", NAMES[k - 1], values))
    write_set("cuttack", LIST, [NAMES[k - 1] for k in ALL if k not in NOT_LISTED], rows)


if __name__ == "__main__":
    main()
