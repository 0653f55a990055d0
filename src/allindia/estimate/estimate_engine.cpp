/*
 * Works out fertilizer, lime and alkali amendment quantities as texts, from tables the caller
 * passes in; nothing is kept between calls. productRows settles P2O5 first, because a mixed
 * product also supplies N and K. For soil reaction, rowOnShow picks the row by pH, textureCase
 * finds the multiplier, and limingAmount or alkaliAmount applies it.
 */
#include "allindia/estimate/estimate_engine.h"

#include "forms/numbers.h"

namespace allindia::estimate {

namespace {

using forms::round2;

constexpr double targetPh = 6.5, liming = 1.25, limeBase = 0.66666;
constexpr double alkaliFromPh = 7.5, alkaliBase = 666.66, alkaliFromAbove = 7;

// The multiplier 100 ÷ content is formed first, then applied.
std::string quantity(double requirement, double content, bool floorAtZero) {
    // A requirement of 60 at a content of 16 gives 6.25 × 60 = 375. The content must not be 0.
    const double perKg = 100 / content;
    return shownQuantity(round2(requirement * perKg), floorAtZero);
}

template <class Row>
const Row* findByText(std::span<const Row> rows, std::string_view text) {
    for (const Row& r : rows)
        if (r.text == text) return &r;
    return nullptr;
}

// The lower limit is excluded and the upper included, so neighbouring cases sharing a limit never
// both hold. A marker case compares text without calling the reader; an unreadable value matches
// no numeric case.
bool holds(const TextureCase& c, std::string_view marker, const TextureReader& read) {
    if (c.value == TextureValue::Marker) return marker == "55";
    const std::optional<double> v = read(c.value);
    return v && *v > c.above && *v <= c.upTo;
}

}  // namespace

std::string shownQuantity(double rounded, bool floorAtZero) {
    return rounded < 0 && floorAtZero ? "0" : forms::numberText(rounded);
}

// The box must match as well as the text. The pointer leads into the caller's table and is valid
// only as long as that table.
const Product* findProduct(std::span<const Product> products, ProductBox box, std::string_view text) {
    for (const Product& p : products)
        if (p.box == box && p.text == text) return &p;
    return nullptr;
}

const LimingMaterial* findMaterial(std::span<const LimingMaterial> materials, std::string_view text) {
    return findByText(materials, text);
}

const AlkaliAmendment* findAmendment(std::span<const AlkaliAmendment> amendments, std::string_view text) {
    return findByText(amendments, text);
}

// With P2O5 60 and a mixed product of content 40 and nCredit 20, the quantity is 150 and the N
// credit 30. An N requirement of 100 then leaves 70, or 140 of a product with content 50. A row
// whose choice or requirement is missing stays as constructed.
ProductRows productRows(std::span<const Product> products, const Choices& choices, const Requirement& req,
                        bool floorAtZero) {
    ProductRows rows;
    const Product* mixed = findProduct(products, ProductBox::Mixed, choices.mixed);
    // A mixed product supplies the whole P2O5 requirement in place of the straight one.
    const Product* phosphatic = mixed ? mixed : findProduct(products, ProductBox::Phosphatic, choices.phosphatic);
    double nCredit = 0, kCredit = 0;
    bool nCreditKnown = true, kCreditKnown = true;
    if (phosphatic && req.p) {
        rows.phosphatic = {std::string(phosphatic->name), quantity(*req.p, phosphatic->content, floorAtZero)};
        // The credit comes from the quantity as written.
        const double q = forms::readNumber(rows.phosphatic.quantity).value_or(0);
        if (mixed) {
            nCredit = q * mixed->nCredit / 100;
            kCredit = q * mixed->kCredit / 100;
        }
    } else if (mixed) {
        // Without a P2O5 requirement the mixed product's credit is unknown.
        nCreditKnown = mixed->nCredit == 0;
        kCreditKnown = mixed->kCredit == 0;
    }
    const Product* nitrogen = findProduct(products, ProductBox::Nitrogen, choices.nitrogen);
    if (nitrogen && req.n && nCreditKnown)
        rows.nitrogen = {std::string(nitrogen->name), quantity(*req.n - nCredit, nitrogen->content, floorAtZero)};
    const Product* potassic = findProduct(products, ProductBox::Potassic, choices.potassic);
    if (potassic && req.k && kCreditKnown)
        rows.potassic = {std::string(potassic->name), quantity(*req.k - kCredit, potassic->content, floorAtZero)};
    return rows;
}

const TextureCase* textureCase(std::span<const TextureCase> cases, std::string_view marker, const TextureReader& read) {
    for (const TextureCase& c : cases)
        if (holds(c, marker, read)) return &c;
    return nullptr;
}

// A pH above 6.5 and up to 7, such as 6.8, changes nothing.
RowOnShow rowOnShow(double ph) {
    if (ph <= targetPh) return RowOnShow::Liming;
    if (ph > alkaliFromAbove) return RowOnShow::Alkali;
    return RowOnShow::Unchanged;
}

// Rounds twice: at pH 5.5 with multiplier 3 the need is 1.99998, rounded to 2, and a divisor of 1
// gives 2 × 1.25 = 2.5.
std::string limingAmount(double ph, const TextureCase& texture, const LimingMaterial& material, bool floorAtZero) {
    const double limeFactor = limeBase * texture.multiplier;
    const double need = round2((targetPh - ph) * limeFactor);
    return shownQuantity(round2(need / material.divisor * liming), floorAtZero);
}

// Rounds only once, at the end: pH 8.5, multiplier 1.5 and factor 2 give 999.99 × 2 = 1999.98.
std::string alkaliAmount(double ph, const TextureCase& texture, const AlkaliAmendment& amendment,
                         bool floorAtZero) {
    const double multiplier = alkaliBase * texture.multiplier;
    return shownQuantity(round2(((ph - alkaliFromPh) * multiplier) * amendment.factor), floorAtZero);
}

}  // namespace allindia::estimate
