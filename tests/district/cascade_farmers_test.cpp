// The four cascade screens with their compiled-in farmers: every entry of every
// farmer list, reached through block and village, fills the card with its sample
// and gives a complete card; and the screens' own cases (names typed otherwise,
// samples that share their values, values written in long or exponent form, the
// samples two block entries offer alike, the list that the card's "BACK" resets).
#include <set>

#include "cascade_scenario.h"
#include "district/angul_screen.h"
#include "district/balangir_screen.h"
#include "district/bhadrak_screen.h"
#include "district/dhenkanal_screen.h"
#include "district/record_fields.h"
#include "forms/numbers.h"

namespace {

using Ids = std::vector<std::string>;

// One choice on the way to a farmer list: a list's text, then its "SUBMIT".
struct Choice {
    std::string list, text, submit;
};

struct Route {
    std::string screen;
    std::vector<Choice> choices;
    std::string list, submit;
};

Route angul(const char* block, int villageList, const char* village, int list, const char* submit) {
    return {"Form3",
            {{"Combo1(0)", block, "Command2"}, {"Combo1(" + std::to_string(villageList) + ")", village, "Command3"}},
            "Combo1(" + std::to_string(list) + ")",
            submit};
}
Route balangir(const char* village, int list, const char* submit) {
    return {"Form4", {{"Combo1(0)", village, "Command2"}}, "Combo1(" + std::to_string(list) + ")", submit};
}
Route bhadrak(const char* block, int villageList, const char* village, int list, const char* submit) {
    Route r = angul(block, villageList, village, list, submit);
    r.screen = "Form6";
    return r;
}
Route dhenkanal(const char* block, int list, const char* submit) {
    return {"Form11", {{"Combo1(0)", block, "Command13"}}, "Combo1(" + std::to_string(list) + ")", submit};
}
Route hindol(const char* village, int list, const char* submit) {
    return {"Form11",
            {{"Combo1(0)", "HINDOL", "Command13"}, {"Combo1(7)", village, "Command21"}},
            "Combo1(" + std::to_string(list) + ")",
            submit};
}

const std::vector<Route> routes = {
    angul("ANGUL", 1, "RANTALEI", 6, "Command4"),
    angul("ANGUL", 1, "HARIBARENI", 7, "Command5"),
    angul("ANGUL", 1, "KARADABRENI", 8, "Command6"),
    angul("ANGUL", 1, "BARAGAUNIA", 9, "Command7"),
    angul("ATHAMALLIK", 2, "BERHAM", 10, "Command9"),
    angul("BANARPAL", 3, "KULEI", 11, "Command10"),
    angul("BANARPAL", 3, "KUSHASINGHA", 12, "Command11"),
    angul("KISHORENAGAR", 4, "THELKONALI", 13, "Command12"),
    angul("CHHENDIPADA", 5, "KARNAPAL", 14, "Command13"),
    balangir("Budhabahal", 6, "Command4"),
    balangir("Ghasien", 7, "Command5"),
    balangir("Kareldhua", 8, "Command6"),
    balangir("Puintala", 9, "Command7"),
    balangir("Sirabhal", 10, "Command9"),
    bhadrak("Dhamnagar", 1, "Dahipur", 7, "Command4"),
    bhadrak("Dhamnagar", 1, "Chudakuti", 8, "Command5"),
    bhadrak("Dhamnagar", 1, "Hetampur, Fatehpur", 9, "Command6"),
    bhadrak("Simulia,BLS", 2, "Ria , Markona", 10, "Command7"),
    bhadrak("Simulia,BLS", 2, "Manjuripur", 11, "Command9"),
    bhadrak("Simulia,BLS", 2, "Biranchipur", 12, "Command10"),
    bhadrak("Bhadrak", 3, "Ramnagar,Mauda", 13, "Command11"),
    bhadrak("Bhadrak", 3, "Bilabadi, Korkora", 14, "Command12"),
    bhadrak("Basudevpur", 4, "Padmapur", 15, "Command13"),
    bhadrak("Basudevpur", 4, "Mandari", 16, "Command15"),
    bhadrak("Basudevpur", 4, "Edtal", 17, "Command16"),
    bhadrak("Bonth", 5, "Padi", 18, "Command17"),
    bhadrak("Bonth", 5, "Kuanrda", 19, "Command22"),
    bhadrak("Balasore", 6, "Gopalpur", 20, "Command23"),
    dhenkanal("ATHAGAD", 1, "Command9"),
    dhenkanal("DHENKANAL SARDAR", 2, "Command10"),
    dhenkanal("GANDIA", 3, "Command11"),
    dhenkanal("KAMAKHYANAGAR", 4, "Command12"),
    dhenkanal("KANKADAHAD", 5, "Command14"),
    dhenkanal("ODAPADA", 6, "Command15"),
    hindol("AONLABEDA", 8, "Command23"),
    hindol("BANKIDI", 9, "Command24"),
    hindol("DHOBANINANDAR", 10, "Command25"),
    hindol("KHALIBOREI", 11, "Command26"),
    hindol("KUTUNIA", 12, "Command27"),
    hindol("MADHAPUR", 13, "Command28"),
    hindol("NUABAG", 14, "Command29"),
    hindol("THOKAR", 15, "Command30"),
    hindol("NUAPATANA", 16, "Command31"),
};

const Route& routeTo(const std::string& screen, const std::string& list) {
    for (const Route& r : routes)
        if (r.screen == screen && r.list == list) return r;
    throw std::invalid_argument("no route to " + screen + " " + list);
}

const char* folderOf(const std::string& screen) {
    if (screen == "Form3") return "angul";
    if (screen == "Form4") return "balangir";
    if (screen == "Form6") return "bhadrak";
    return "dhenkanal";
}

std::string picture(int i) { return "Picture10(" + std::to_string(i) + ")"; }

// What a generated card shows: its result pictures and the captions of doses and amounts.
struct Card {
    std::set<int> pictures;
    Ids captions;
    bool operator==(const Card&) const = default;
};

class CascadeFarmers : public cascade_test::Scenario {
protected:
    void SetUp() override {
        open("Form3", district::makeAngulScreen, district::sampleSet("angul"));
        program.registerScreen("Form4", [](forms::Program& p) {
            return district::makeBalangirScreen(p, district::sampleSet("balangir"));
        });
        program.registerScreen("Form6", [](forms::Program& p) {
            return district::makeBhadrakScreen(p, district::sampleSet("bhadrak"));
        });
        program.registerScreen("Form11", [](forms::Program& p) {
            return district::makeDhenkanalScreen(p, district::sampleSet("dhenkanal"));
        });
    }

    // Opens the route's screen afresh and goes down to its farmer list.
    void reach(const Route& r) {
        program.switchTo(r.screen);
        for (const Choice& c : r.choices) {
            choose(c.list, c.text);
            click(c.submit);
        }
        ASSERT_TRUE(screen().isVisible(r.list));
        ASSERT_TRUE(screen().isVisible(r.submit));
    }

    // The farmer's sample: "SUBMIT" with the text chosen.
    void submit(const Route& r, const std::string& farmer) {
        choose(r.list, farmer);
        click(r.submit);
    }

    // "GENERATE SOIL HEALTH CARD", then what the card shows.
    Card generate() {
        click("Command19");
        Card card;
        for (int i = 1; i <= 94; ++i)
            if (i != 69 && screen().isVisible(picture(i))) card.pictures.insert(i);
        for (int i = 20; i <= 56; ++i) card.captions.push_back(screen().text("Label7(" + std::to_string(i) + ")"));
        return card;
    }

    // The card's "BACK", back to the farmer level.
    void back() {
        ASSERT_TRUE(screen().isVisible("Command18"));
        click("Command18");
        ASSERT_TRUE(screen().isVisible("Picture1(0)"));
    }

    void expectNoSample(const Route& r, const std::string& farmer) {
        SCOPED_TRACE("\"" + farmer + "\"");
        messages.shown.clear();
        const Ids before = cardFields();
        submit(r, farmer);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt, "No soil sample is stored for this farmer. ");
        EXPECT_EQ(messages.shown[0].title, "SELECT FARMER");
        EXPECT_EQ(screen().focused(), r.list);
        EXPECT_TRUE(screen().isShown("Picture1(0)"));
        EXPECT_FALSE(screen().isShown("Picture4(5)"));
        EXPECT_EQ(cardFields(), before);
        messages.shown.clear();
    }

    // The first stored sample of the list whose name is the farmer.
    const district::SampleRow& sampleOf(const Route& r, const std::string& farmer) {
        for (const district::SampleRow& row : district::sampleSet(folderOf(r.screen)).samples)
            if (row.list == r.list && row.key == farmer) return row;
        throw std::invalid_argument("no sample of " + farmer);
    }
};

// What a complete card shows for the values on it: one class picture for each
// rated value given, one pH class, a salinity class above an EC of 0.01, and every
// dose, combination and amount caption filled.
void expectComplete(forms::Screen& s, const Card& card) {
    auto value = [&](int field) { return forms::readNumber(s.text("Text5(" + std::to_string(field) + ")")); };
    // Organic carbon, N, P, K, S, Zn, B, Fe, Mn and Cu, five class pictures each.
    for (int field = 20; field <= 29; ++field) {
        int shown = 0;
        for (int i = 1; i <= 5; ++i) shown += card.pictures.count(5 * (field - 20) + i) > 0;
        EXPECT_EQ(shown, value(field) ? 1 : 0) << "field " << field;
    }
    int ph = 0, salinity = 0;
    for (int i = 51; i <= 59; ++i) ph += card.pictures.count(i) > 0;
    for (int i = 60; i <= 64; ++i) salinity += card.pictures.count(i) > 0;
    EXPECT_EQ(ph, 1);
    EXPECT_EQ(salinity, *value(19) > 0.01 ? 1 : 0);
    for (std::size_t i = 0; i < card.captions.size(); ++i) EXPECT_NE(card.captions[i], "") << "Label7(" << 20 + i << ")";
}

}  // namespace

TEST_F(CascadeFarmers, EveryListedFarmerFillsTheCardAndGivesACompleteCard) {
    const Ids written = {"block",    "district", "irrigation", "village", "mobileNumber", "idNumber", "latitude",
                         "longitude", "ph",      "ec",         "organicCarbon", "nitrogen", "phosphorus", "potassium",
                         "sulphur",  "zinc",     "boron",      "iron",    "manganese",    "copper"};
    for (const Route& r : routes) {
        SCOPED_TRACE(r.screen + " " + r.list);
        reach(r);
        const district::SampleSet& set = district::sampleSet(folderOf(r.screen));
        ASSERT_EQ(set.fields, written);
        const Ids entries = screen().items(r.list);
        ASSERT_FALSE(entries.empty());
        ASSERT_EQ(entries, set.entriesOf(r.list));
        for (const std::string& farmer : entries) {
            SCOPED_TRACE(farmer);
            submit(r, farmer);
            ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].prompt;
            ASSERT_TRUE(screen().isShown("Picture4(5)"));
            EXPECT_EQ(screen().text("Text5(1)"), farmer);
            EXPECT_EQ(screen().text("Text5(4)"), farmer);
            const district::SampleRow& row = sampleOf(r, farmer);
            for (std::size_t i = 0; i < written.size(); ++i)
                EXPECT_EQ(screen().text(district::recordFieldId(written[i])), row.values[i]) << written[i];
            const Card card = generate();
            EXPECT_TRUE(messages.shown.empty());
            expectComplete(screen(), card);
            // Where no nitrogen is stored, the card works it out from organic carbon as a whole number.
            if (row.values[11].empty()) {
                const std::string n = screen().text("Text5(21)");
                EXPECT_EQ(n.find_first_not_of("0123456789"), std::string::npos) << n;
                EXPECT_NE(n, "");
            }
            back();
        }
    }
}

TEST_F(CascadeFarmers, ANameTypedOtherwiseFindsNoSample) {
    struct Case {
        std::string screen, list, listed;
    };
    // RANTALEI's and THOKAR's names with two blanks in a row, and names of single blanks.
    const std::vector<Case> cases = {
        {"Form3", "Combo1(6)", "Bhagaban  Behera"},
        {"Form4", "Combo1(8)", "Kunti Bag"},
        {"Form6", "Combo1(12)", "Ramesh Ch. Behera"},
        {"Form11", "Combo1(2)", district::sampleSet("dhenkanal").entriesOf("Combo1(2)")[0]},
        {"Form11", "Combo1(15)", district::sampleSet("dhenkanal").entriesOf("Combo1(15)")[11]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen + " " + c.list);
        const Route& r = routeTo(c.screen, c.list);
        reach(r);
        std::string upper = c.listed;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        std::string squeezed = c.listed;
        if (const auto two = squeezed.find("  "); two != std::string::npos) squeezed.erase(two, 1);
        for (const std::string& typed : {upper, " " + c.listed, c.listed + " ", std::string("SELECT FARMER")})
            expectNoSample(r, typed);
        if (squeezed != c.listed) expectNoSample(r, squeezed);
        submit(r, c.listed);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(screen().text("Text5(4)"), c.listed);
    }
    // A name of another list of the same screen: Odapada's Gunadei under ATHAGAD.
    const Route& athagad = routeTo("Form11", "Combo1(1)");
    reach(athagad);
    expectNoSample(athagad, district::sampleSet("dhenkanal").entriesOf("Combo1(6)")[0]);
}

TEST_F(CascadeFarmers, KushasinghasSamplesThatShareTheirValuesGiveOneCard) {
    const Route& r = routeTo("Form3", "Combo1(12)");
    reach(r);
    const Ids farmers = screen().items(r.list);
    std::vector<Card> cards;
    for (std::size_t n : {2, 4, 5}) {
        submit(r, farmers[n - 1]);
        cards.push_back(generate());
        back();
    }
    EXPECT_EQ(screen().text("Text5(23)"), "185 ");
    EXPECT_EQ(cards[0], cards[1]);
    EXPECT_EQ(cards[0], cards[2]);
}

// A value with a blank after it, written to seventeen digits or in exponent form
// rates as the short decimal it stands for.
TEST_F(CascadeFarmers, StoredValueTextsRateAsTheNumbersTheySpell) {
    struct Case {
        std::string screen, list;
        int field;
    };
    const std::vector<Case> cases = {{"Form4", "Combo1(8)", 18}, {"Form11", "Combo1(4)", 19}, {"Form11", "Combo1(6)", 18}};
    for (const Case& c : cases) {
        const Route& r = routeTo(c.screen, c.list);
        reach(r);
        const std::string field = "Text5(" + std::to_string(c.field) + ")";
        int tried = 0;
        for (const std::string& farmer : screen().items(r.list)) {
            submit(r, farmer);
            const std::string stored = screen().text(field);
            const std::string plain = forms::numberText(forms::round2(*forms::readNumber(stored)));
            if (stored == plain) {
                click("Command19");
                back();
                continue;
            }
            SCOPED_TRACE(c.list + " " + farmer + " \"" + stored + "\" as \"" + plain + "\"");
            ++tried;
            const Card asStored = generate();
            back();
            submit(r, farmer);
            screen().type(field, plain);
            EXPECT_EQ(generate(), asStored);
            back();
        }
        EXPECT_GT(tried, 0) << c.list;
    }
}

TEST_F(CascadeFarmers, GunadeisFarmersGetOneCardFromEitherBlock) {
    const Route& kankadahad = routeTo("Form11", "Combo1(5)");
    const Route& odapada = routeTo("Form11", "Combo1(6)");
    reach(kankadahad);
    const Ids kankadahadFarmers = screen().items(kankadahad.list);
    const Ids gunadei(kankadahadFarmers.end() - 5, kankadahadFarmers.end());
    for (const std::string& farmer : gunadei) {
        reach(kankadahad);
        submit(kankadahad, farmer);
        const Ids first = cardFields();
        const Card firstCard = generate();
        reach(odapada);
        submit(odapada, farmer);
        EXPECT_EQ(cardFields(), first) << farmer;
        EXPECT_EQ(generate(), firstCard) << farmer;
        EXPECT_EQ(screen().text("Text5(6)"), "Gunadei");
        EXPECT_EQ(screen().text("Text5(7)"), "Odapada");
    }
}

// The card's "BACK" sets one list of each screen to "SELECT": a farmer of that list
// must be chosen again; any other list keeps its farmer, who comes back at once.
// HINDOL's samples store no nitrogen: the card works it out again.
TEST_F(CascadeFarmers, TheListTheCardsBackResets) {
    struct Case {
        std::string screen, list;
        bool reset;
    };
    const std::vector<Case> cases = {
        {"Form3", "Combo1(13)", true},  {"Form3", "Combo1(12)", false}, {"Form6", "Combo1(13)", true},
        {"Form6", "Combo1(7)", false},  {"Form11", "Combo1(1)", true},  {"Form11", "Combo1(2)", false},
        {"Form11", "Combo1(11)", false}, {"Form4", "Combo1(10)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen + " " + c.list);
        const Route& r = routeTo(c.screen, c.list);
        reach(r);
        const std::string farmer = screen().items(r.list).back();
        submit(r, farmer);
        const std::string nitrogen = screen().text("Text5(21)");
        generate();
        back();
        // A nitrogen that came with the sample stays; one worked out from organic carbon goes.
        EXPECT_EQ(screen().text("Text5(21)"), nitrogen);
        if (c.reset) {
            EXPECT_EQ(screen().text(r.list), "SELECT");
            expectNoSample(r, "SELECT");
        } else {
            EXPECT_EQ(screen().text(r.list), farmer);
            click(r.submit);
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(screen().text("Text5(4)"), farmer);
            EXPECT_EQ(screen().text("Text5(21)"), nitrogen);
        }
    }
}

// A sample with a mobile number followed by one without leaves no number behind.
TEST_F(CascadeFarmers, EachSampleWritesTheMobileNumberItHolds) {
    for (const auto& [screenId, list] : std::vector<std::pair<std::string, std::string>>{
             {"Form3", "Combo1(11)"}, {"Form3", "Combo1(9)"}, {"Form11", "Combo1(9)"}, {"Form11", "Combo1(15)"}}) {
        const Route& r = routeTo(screenId, list);
        reach(r);
        int numbers = 0;
        for (const std::string& farmer : screen().items(r.list)) {
            submit(r, farmer);
            numbers += screen().text("Text5(11)") != "";
            generate();
            back();
        }
        EXPECT_GE(numbers, 1) << list;
        EXPECT_EQ(screen().text("Text5(11)"), "") << list;  // the last farmer of each of these lists has none
    }
}
