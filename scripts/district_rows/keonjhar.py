"""Keonjhar: 40 samples, one per list entry, from Belposi, Basudevpur and Chaka.

Each soil value is written as its 17-digit print with trailing zeros dropped, so most texts are long and a few,
whose print comes out short, are short; three nitrogen texts are written otherwise.
"""
from rows import COMMON_FIELDS, SOIL_FIELDS, choose, column, fixed, long17, person, print17, seeded, with_middle, write

rng = seeded("keonjhar")
SURNAMES = ["Mahanta", "Munda", "Naik", "Juang", "Dehury", "Bhuyan", "Patra", "Giri", "Sahu", "Mohanta", "Behera",
            "Hembram", "Murmu", "Nayak", "Pradhan", "Barik", "Sethy", "Gochhayat", "Soy", "Dhal"]
used = set()
names = []
for position in range(1, 41):
    if position in (2, 5):
        ending, room = ", ", 19
    elif position in (3, 4, 9, 10, 12, 16, 17) or 20 <= position <= 30 or 32 <= position <= 35:
        ending, room = " ", 20
    else:
        ending, room = "", 21
    if position == 15:
        name = person(rng, SURNAMES, used, 6, room - 7)
        name = with_middle(name, "Charan")
    else:
        name = person(rng, SURNAMES, used, 10 - len(ending), room)
    names.append(name + ending)
# The names run from 10 to 21 characters, trailing blanks counted: positions 6 and 7 hold the shortest and the
# longest.
names[5], names[6] = "Rama Munda", "Dibyasundar Gochhayat"

PLACES = [(" Belposi", "Sadar")] + [(" Basudevpur", "Maidankel")] * 14 + [(" Chaka", "Keonjhar")] * 25


def lat(position):
    # Keonjhar's fields lie near 21 38' N, 85 34' E.
    d, m, s, h = 21, rng.randint(35, 42), rng.randint(0, 59), rng.randint(0, 99)
    if position >= 37:
        return '%02d %02d %02d"' % (d, m, s)
    if position == 1:
        return '%02d  %02d %02d.%02d"' % (d, m, s, h)
    if position == 4:
        return '%02d %02d %02d.%02d"' % (d, m, s, h)
    return "%02d %02d %02d.%02d" % (d, m, s, h)


def lon(position):
    d, m, s, h = 85, rng.randint(30, 38), rng.randint(0, 59), rng.randint(0, 99)
    if position >= 36:
        return ' %02d %02d %02d"' % (d, m, s)
    return ' %02d %02d %02d.%02d"' % (d, m, s, h)


def printed(low, high, decimals, long_print, keep=None):
    return lambda: print17(choose(rng, low, high, decimals, long_print, keep))


def whole(low, high):
    return lambda: str(rng.randint(low, high))


def one_of(texts):
    return lambda: rng.choice(texts)


def sixteen(same):
    """N of two decimals, eleven zeros and a final 1: the print of its own number (same) or not."""
    def make():
        while True:
            text = fixed(choose(rng, 11.2, 99.9, 2, True), 2) + "0" * 11 + "1"
            if (print17(float(text)) == text) == same:
                return text
    return make


cols = {
    "ph": column(rng, 40, {3: print17(4.97), 9: print17(6.25)},
                 [(34, printed(4.97, 6.25, 2, True)), (4, printed(4.97, 6.25, 2, False))]),
    "ec": column(rng, 40, {7: print17(0.21), 30: print17(0.69)},
                 [(29, printed(0.21, 0.69, 2, True)), (9, printed(0.21, 0.69, 2, False))]),
    "organicCarbon": column(rng, 40, {12: print17(0.36), 25: print17(0.81)},
                            [(31, printed(0.36, 0.81, 2, True)), (5, printed(0.36, 0.81, 2, False)),
                             (2, one_of(["0.5"]))]),
    "nitrogen": column(rng, 40, {6: sixteen(True)(), 16: sixteen(False)(), 36: sixteen(True)(), 37: sixteen(False)(),
                                 28: print17(choose(rng, 100, 200, 3, False)), 2: print17(11.12),
                                 19: print17(218.13), 33: fixed(choose(rng, 60, 200, 2, True), 2)},
                 [(17, printed(11.12, 218.13, 2, True)), (15, printed(11.12, 218.13, 2, False))]),
    "phosphorus": column(rng, 40, {1: "14.5", 8: "6", 21: "36"}, [(37, whole(7, 35))]),
    "potassium": column(rng, 40, {4: "10", 31: "382.5"},
                        [(24, printed(10, 382.5, 1, True)), (4, whole(11, 380)),
                         (10, printed(10, 382.5, 1, False))]),
    "sulphur": column(rng, 40, {5: "8", 26: "41"}, [(38, whole(9, 40))]),
    "zinc": column(rng, 40, {10: print17(0.26), 22: print17(1.26)},
                   [(29, printed(0.26, 1.26, 2, True)), (9, printed(0.26, 1.26, 2, False))]),
    "boron": column(rng, 40, {14: print17(0.22), 27: print17(0.72)},
                    [(30, printed(0.22, 0.72, 2, True)), (5, printed(0.22, 0.72, 2, False)),
                     (3, one_of(["0.5"]))]),
    "iron": column(rng, 40, {11: "12", 34: "88"}, [(38, whole(13, 87))]),
    "manganese": column(rng, 40, {2: "4", 17: long17(6.4)},
                        [(32, printed(4, 6.4, 1, True)), (6, whole(4, 6))]),
    # Copper takes eleven values, the commonest in seven samples.
    "copper": column(rng, 40, {}, [(n, one_of([t])) for n, t in [
        (2, "0.44"), (2, "0.62"), (2, "0.63"), (2, "0.5"), (4, long17(0.42)), (3, long17(0.72)), (7, long17(0.47)),
        (6, long17(0.53)), (5, long17(0.58)), (4, long17(0.66)), (3, long17(0.69))]]),
}

samples = []
for r in range(40):
    village, block = PLACES[r]
    values = [block, "Keonjhar", "Non Irrigated", village, "", "", lat(r + 1), lon(r + 1)]
    values += [cols[f][r] for f in SOIL_FIELDS]
    samples.append(("Combo1(1)", "name", names[r], values))

write("keonjhar", [("Combo1(1)", n) for n in names], COMMON_FIELDS + SOIL_FIELDS, samples)
