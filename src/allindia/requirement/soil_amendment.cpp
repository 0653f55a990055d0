#include "allindia/requirement/soil_amendment.h"

#include <array>
#include <functional>

namespace allindia::requirement {

namespace {

// nullptr: the cell is not written; Keep: the box keeps its visibility;
// HideBeside: hidden only because the other list now stands at the same place.
enum class Shown { Keep, Show, Hide, HideBeside };

struct Effect {
    const char* marker;       // Label3(29), the texture marker the estimate reads
    const char* pH;           // Text3(5)
    const char* limingText;   // Combo1(10)
    Shown liming;
    const char* alkaliText;   // Combo1(11)
    Shown alkali;
    const char* heading;      // Label3(34)
};

constexpr const char* heading = "SOIL AMMENDMENT";

// One row per case, in the order of AmendmentCase. The two lists share one place,
// so a case that shows one hides the other: the list in view fits the soil.
constexpr std::array<Effect, 7> effects{{
    {"55", "6.5", "Limestone", Shown::Show, "Limestone", Shown::Hide, nullptr},
    {"55", nullptr, "Limestone", Shown::Show, "Gypsum", Shown::Hide, nullptr},
    {"55", nullptr, "Limestone", Shown::Hide, "Sulphur", Shown::Show, nullptr},
    {nullptr, "7", "Limestone", Shown::Hide, "Limestone", Shown::Hide, ""},
    {nullptr, nullptr, nullptr, Shown::Show, nullptr, Shown::HideBeside, heading},
    {nullptr, nullptr, nullptr, Shown::HideBeside, nullptr, Shown::Show, heading},
    {nullptr, nullptr, nullptr, Shown::Keep, nullptr, Shown::Keep, nullptr},
}};

std::optional<double> valueOf(const forms::Screen& s, const std::string& id) {
    if (s.isEmpty(id)) return std::nullopt;
    return s.number(id);
}

void write(forms::Screen& s, const std::string& id, const char* text) {
    if (text) s.setText(id, text);
}

void setShown(forms::Screen& s, const std::string& id, Shown shown, bool listsShareOnePlace) {
    if (shown == Shown::HideBeside) shown = listsShareOnePlace ? Shown::Hide : Shown::Keep;
    if (shown != Shown::Keep) s.setShown(id, shown == Shown::Show);
}

// The cases ask whether sand is given; its value is fetched only by the case that compares it.
AmendmentCase choose(std::optional<double> pH, bool sandGiven, const std::function<double()>& sand) {
    if (!pH && !sandGiven) return AmendmentCase::BothEmpty;
    if (!sandGiven && *pH > 0 && *pH <= 7) return AmendmentCase::LimingNoSand;
    if (!sandGiven && *pH > 7) return AmendmentCase::AlkaliNoSand;
    if (!pH && sand() > 0) return AmendmentCase::NoPh;
    if (pH && *pH <= 7) return AmendmentCase::Liming;
    if (pH && *pH >= 7) return AmendmentCase::Alkali;
    return AmendmentCase::None;
}

}  // namespace

AmendmentCase chooseAmendment(std::optional<double> pH, std::optional<double> sand) {
    return choose(pH, sand.has_value(), [&sand] { return *sand; });
}

AmendmentCase amendmentCaseOf(const forms::Screen& s) {
    return choose(valueOf(s, "Text3(5)"), !s.isEmpty("Text3(1)"), [&s] { return s.number("Text3(1)"); });
}

void applyAmendment(forms::Screen& s, bool listsShareOnePlace) {
    const Effect& e = effects[static_cast<std::size_t>(amendmentCaseOf(s))];
    write(s, "Label3(29)", e.marker);
    write(s, "Text3(5)", e.pH);
    write(s, "Combo1(10)", e.limingText);
    setShown(s, "Combo1(10)", e.liming, listsShareOnePlace);
    write(s, "Combo1(11)", e.alkaliText);
    setShown(s, "Combo1(11)", e.alkali, listsShareOnePlace);
    write(s, "Label3(34)", e.heading);
}

}  // namespace allindia::requirement
