"""The written forms of the laboratory's value texts, and a district's files from rows of named fields.

Beside the helpers of rows.py: a value rendered as the records hold it (17
significant digits, in E-notation below 0.1 where all 17 are needed), texts
drawn in stated forms and counts, and names and texts spread over samples.
"""
from rows import COMMON_FIELDS as PLACE_FIELDS, SOIL_FIELDS, e_minus2, fixed, folded, person, print17, seeded, write

COMMON_FIELDS = PLACE_FIELDS + SOIL_FIELDS

long17 = print17  # the 17-digit rendering, trailing zeros dropped, never with an exponent


def significant_digits(text):
    """The count of significant digits of a plain decimal text ("0.0120" has 3)."""
    digits = text.strip().lstrip("-").split("E")[0].replace(".", "").lstrip("0")
    return len(digits)


def rendered(x):
    """The 17-digit rendering, in E-notation where a value below 0.1 needs all 17 digits."""
    text = long17(x)
    if abs(x) < 0.1 and significant_digits(text) == 17:
        return e_minus2(x)
    return text


def whole(x):
    return "%d" % round(x)


def between(rng, low, high, step):
    """A value strictly between low and high, on a grid of `step`."""
    count = int(round((high - low) / step))
    return round(low + step * rng.randint(1, count - 1), 10)


def write_set(folder, list_id, entries, rows, fields=COMMON_FIELDS):
    """entries: the farmer list's texts; rows: (kind, key, {field: text}) in lookup order, every field given."""
    samples = []
    for kind, key, values in rows:
        missing = [name for name in fields if name not in values]
        assert not missing, (key, missing)
        samples.append((list_id, kind, key, [values[name] for name in fields]))
    write(folder, [(list_id, text) for text in entries], fields, samples)


def pinned_column(rng, count, low, high, low_at, high_at, step):
    """Values of samples 1..count: `low` at the samples of low_at, `high` at those of high_at,
    every other value strictly between, on a grid of `step`."""
    values = []
    for k in range(1, count + 1):
        if k in low_at:
            values.append(low)
        elif k in high_at:
            values.append(high)
        else:
            values.append(between(rng, low, high, step))
    return values


def written(x, form):
    """The text of x in a written form: "L" 17 digits, "E" the same in E-notation,
    "D<n>" n decimals, "W" whole."""
    if form == "L":
        return long17(x)
    if form == "E":
        return e_minus2(x)
    if form == "W":
        return whole(x)
    if form.startswith("D"):
        return fixed(x, int(form[1:]))
    raise ValueError(form)


def fits(text, form):
    """Whether a text stands in its form without looking like another one."""
    if form == "L":
        return significant_digits(text) == 17
    if form.startswith("D"):
        return not text.endswith("0") and significant_digits(text) <= 5
    return True


def form_column(rng, samples, low, high, forms, fixed_texts, distinct=False):
    """Texts of the given sample numbers: fixed_texts {sample: text} first (the extremes), the
    others drawn strictly between low and high, each in a form taken from `forms` {form: count}
    (the fixed texts' forms included in the counts)."""
    pool = []
    for form, count in forms.items():
        pool += [form] * count
    for text in fixed_texts.values():
        form = form_of(text)
        assert form in pool, (text, form)
        pool.remove(form)
    free = [k for k in samples if k not in fixed_texts]
    assert len(pool) == len(free), (len(pool), len(free))
    rng.shuffle(pool)
    texts = dict(fixed_texts)
    used = set(fixed_texts.values())
    for k, form in zip(free, pool):
        for _ in range(10000):
            if form == "E":
                x = rng.randint(3, 9) / 100
            elif form == "W":
                x = rng.randint(int(low) + 1, int(high) - 1)
            else:
                decimals = {"L": 2}.get(form, int(form[1:]) if form.startswith("D") else 2)
                x = round(rng.uniform(low, high), decimals)
            text = written(x, form)
            if low < x < high and fits(text, form) and not (distinct and text in used):
                break
        else:
            raise RuntimeError("no value for %s in %s" % (form, (low, high)))
        texts[k] = text
        used.add(text)
    return texts


def form_of(text):
    """The written form of a value text, as form_column names them."""
    if "E" in text:
        return "E"
    if "." not in text:
        return "W"
    if significant_digits(text) == 17:
        return "L"
    return "D%d" % (len(text) - text.index(".") - 1)


def invent_names(rng, givens, surnames, count, taken=(), min_len=9, max_len=24):
    """`count` names "Given Surname", none like another or a taken one (rows.folded)."""
    used = {folded(t) for t in taken}
    return [person(rng, surnames, used, min_len, max_len, givens) for _ in range(count)]


def pooled(rng, samples, texts_and_counts):
    """Spreads texts over the samples: each text as often as its count, in a shuffled order."""
    pool = []
    for text, count in texts_and_counts:
        pool += [text] * count
    assert len(pool) == len(samples), (len(pool), len(samples))
    rng.shuffle(pool)
    return dict(zip(samples, pool))


def long_texts(rng, low, high, count, decimals=2):
    """`count` different 17-digit texts of values strictly between low and high."""
    texts = []
    while len(texts) < count:
        x = round(rng.uniform(low, high), decimals)
        text = long17(x)
        if low < x < high and significant_digits(text) == 17 and text not in texts:
            texts.append(text)
    return texts


def whole_texts(rng, low, high, count):
    """`count` different whole numbers strictly between low and high."""
    return ["%d" % x for x in rng.sample(range(int(low) + 1, int(high)), count)]
