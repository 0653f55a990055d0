/*
 * Holds the item lists of the selection chain and loads them, with the lists common to all state
 * screens, into the combo boxes. Each own list is a function-local static that pairs a box id with
 * its items, built on first use and shared afterwards. Some item texts double as keys, because the
 * chain's steps compare the chosen text literally.
 */
#include "allindia/unreachable/ap_lists.h"

#include "allindia/common_lists.h"

namespace allindia::unreachable {

// The season step compares with "Khariff" and "Rabi" exactly as spelled here. A changed spelling
// would open no crop box, though the step would still go on to hide the season box.
const OwnList& apSeasons() {
    static const OwnList list{"Combo3(1)", {"Rabi", "Khariff"}};
    return list;
}

// "Rice" must read the same here and in the Rabi list: the crop step tests both boxes for it to
// decide whether to ask for a variety.
const OwnList& apKharifCrops() {
    static const OwnList list{"Combo3(2)",
                              {"Rice", "Maize", "Sorghum", "Ragi", "Cotton", "Sugarcane", "Sunflower", "Castor",
                               "Pigeonpea", "Colocassia", "Turmeric", "Soybean"}};
    return list;
}

const OwnList& apRabiCrops() {
    static const OwnList list{"Combo3(3)",
                              {"Rice", "Maize", "Mustard", "Sunflower", "Safflower", "Chickpea", "Cabbage", "Onion",
                               "Muskmelon", "Foxtail millet", "Senna"}};
    return list;
}

// Offered after a crop is chosen, whichever season it came from.
const OwnList& apSoilTypes() {
    static const OwnList list{"Combo3(4)", {"Vertisol (Black)", "Alluvial", "Sandy Clay", "Sandy Loam", "Chalka Soils"}};
    return list;
}

// The yields stand in the item texts as the list gives them.
const OwnList& apRiceVarieties() {
    static const OwnList list{"Combo3(5)",
                              {"Mahsuri (55 q/ha)", "Pothana (60 q/ha)", "MTU 2067 (60 q/ha)", "MTU 5182 (60 q/ha)",
                               "NLR 9672 (50 q/ha)", "NLR 33057 (50 q/ha)", "Tellahamsa (55 q/ha)", "IR 64 (80 q/ha)",
                               "Other HYV (80 q/ha)"}};
    return list;
}

// Both spellings of Adilabad, Cuddapah beside Kadapa, and Krishna twice.
const OwnList& apDistricts() {
    // The two "Krishna" entries have equal text, so the text alone cannot tell which was picked.
    // The season step does not test this box.
    static const OwnList list{"Combo3(0)",
                              {"Adidabad", "Adilabad", "Anantpur", "Cuddapah", "Chittoor", "East Godavari", "Guntur",
                               "Krishna", "Kadapa", "Karimnagar", "Khammam", "Krishna", "Kurnool", "Mahboobnagar",
                               "Medak", "Nalgonda", "Nellore", "Nizamabad", "Northern Telengana", "Ongole",
                               "Prakasham", "Rajendranagar", "Ranga Reddy", "Southern Telengana", "Sanga Reddy",
                               "West Godavari", "Warangal"}};
    return list;
}

void fillApLists(forms::Screen& screen) {
    auto fillCommon = [&screen](const char* box) {
        // A box without a common list is passed over silently and gets no items.
        if (const CommonList* list = commonList(box))
            for (const std::string& item : list->items) screen.addItem(box, item);
    };
    for (const char* box : {"Combo1(11)", "Combo1(10)", "Combo1(9)", "Combo1(8)", "Combo1(7)", "Combo1(6)", "Combo2"})
        fillCommon(box);
    // Pointers are enough here, since the lists are statics that outlive the loop.
    for (const OwnList* list : {&apSeasons(), &apKharifCrops(), &apRabiCrops(), &apSoilTypes(), &apRiceVarieties(),
                                &apDistricts()})
        fill(screen, *list);
    for (const char* box : {"Combo1(0)", "Combo1(1)", "Combo1(2)", "Combo1(3)", "Combo1(4)", "Combo1(5)"})
        fillCommon(box);
}

}  // namespace allindia::unreachable
