/*
 * Supplies the choices offered in the combo boxes of the two state screens and the one routine
 * that loads them. Every accessor returns a list built on its first call and shared from then on,
 * pairing the target box's id with its items in order. Both namespaces reuse function names and
 * box ids, so the caller must take the lists from the namespace that matches the screen it fills.
 */
#include "allindia/state_screen_lists.h"

namespace allindia {

// Nothing here clears the box first, so filling it twice shows every item twice. An empty list
// adds nothing.
void fill(forms::Screen& screen, const OwnList& list) {
    for (const std::string& item : list.items) screen.addItem(list.box, item);
}

namespace mainstate {

const OwnList& cardSoilTypes() {
    static const OwnList list{"Combo4", {"NOT KNOWN", "ALLUVIAL SOIL", "BLACK SOIL", "RED SOIL"}};
    return list;
}

// Positions differ between the screens: item 1 is "Vermicompost" here but "Green manure" in the
// Maharashtra list for the same box.
const OwnList& manureKinds() {
    static const OwnList list{"Combo1(12)", {"FYM", "Vermicompost", "Green manure"}};
    return list;
}

const OwnList& seasons() {
    static const OwnList list{"Combo3(1)", {"Rabi", "Khariff"}};
    return list;
}

// The yield range is part of the rice item's text, so a comparison with plain "Rice" does not
// match. "Sugarcane" is also the beginning of "Sugarcane (Ratoon)", so compare whole texts.
const OwnList& kharifCrops() {
    static const OwnList list{"Combo3(2)",
                              {"Rice(40-80 q/ha)", "Maize", "Sorghum", "Ragi", "Cotton", "Sugarcane",
                               "Sugarcane (Ratoon)", "Sunflower", "Castor", "Pigeonpea", "Colocassia", "Turmeric",
                               "Soybean"}};
    return list;
}

// Positions are not shared with the kharif list: "Sunflower" is item 3 here and item 7 there,
// counting from 0.
const OwnList& rabiCrops() {
    static const OwnList list{"Combo3(3)",
                              {"Rice(40-80 q/ha)", "Maize", "Mustard", "Sunflower", "Safflower", "Chickpea", "Cabbage",
                               "Onion", "Muskmelon", "Foxtail millet", "Senna"}};
    return list;
}

const OwnList& soilTypes() {
    static const OwnList list{"Combo3(4)",
                              {"Vertisol (Black)", "Alluvial", "Sandy Clay", "Sandy Loam", "Chalka Soils",
                               "Sandy clay loam", "Alfisol"}};
    return list;
}

const OwnList& riceVarieties() {
    static const OwnList list{"Combo3(5)",
                              {"Mahsuri (55 q/ha)", "Pothana (60 q/ha)", "MTU 2067 (70 q/ha)", "MTU 5182 (70 q/ha)",
                               "NLR 9672 (80 q/ha)", "NLR 33057 (50 q/ha)", "Tellahamsa (70 q/ha)", "IR 64 (80 q/ha)",
                               "Other HYV (80 q/ha)"}};
    return list;
}

// Kept as stored: "Krishna" twice, and both "Cuddapah" and "Kadapa".
const OwnList& districts() {
    // Counting from 0, "Krishna" is item 6 and item 10; a search by text from the top stops at 6.
    static const OwnList list{"Combo3(0)",
                              {"Adilabad", "Anantpur", "Cuddapah", "Chittoor", "East Godavari", "Guntur", "Krishna",
                               "Kadapa", "Karimnagar", "Khammam", "Krishna", "Kurnool", "Mahboobnagar", "Medak",
                               "Nalgonda", "Nellore", "Nizamabad", "Northern Telengana", "Ongole", "Prakasham",
                               "Rajendranagar", "Ranga Reddy", "Southern Telengana", "Sanga Reddy", "West Godavari",
                               "Warangal"}};
    return list;
}

}  // namespace mainstate

namespace maharashtra {

const OwnList& manureKinds() {
    static const OwnList list{"Combo1(12)", {"FYM", "Green manure", "Vermicompost"}};
    return list;
}

const OwnList& seasons() {
    static const OwnList list{"Combo3(1)", {"Rabi", "Khariff", "Summer"}};
    return list;
}

const OwnList& kharifCrops() {
    static const OwnList list{"Combo3(2)",
                              {"Rice(40-80 q/ha)", "Maize", "Sorghum", "Ragi", "Cotton", "Sugarcane", "Bajra", "Castor",
                               "Pigeonpea", "Greengram", "Turmeric", "Soybean", "Groundnut"}};
    return list;
}

const OwnList& rabiCrops() {
    static const OwnList list{"Combo3(3)",
                              {"Rice(40-80 q/ha)", "Wheat", "Sorghum", "Maize", "Mustard", "Groundnut", "Sunflower",
                               "Chickpea", "Cabbage", "Cauliflower", "Onion", "Chilli", "Potato"}};
    return list;
}

// Groundnut stands in all three Maharashtra crop lists, so its name alone does not tell the
// season. Combo3(5) holds rice varieties on the main state screen.
const OwnList& summerCrops() {
    static const OwnList list{"Combo3(5)", {"Fodder Maize", "Okra", "Brinjal", "Tomato", "Groundnut"}};
    return list;
}

const OwnList& soilTypes() {
    static const OwnList list{"Combo3(4)", {"Haplusterts", "Haplustepts", "Ustorthents", "Ustropepts"}};
    return list;
}

// Kept in the stored order, which is not alphabetical in four places.
const OwnList& districts() {
    // The pairs out of order are Buldhana and Bhandara, Jalna and Jalgaon, Nasik and Nanded,
    // Satara and Sangli; a binary search would miss entries.
    static const OwnList list{"Combo3(0)",
                              {"Ahmednagar", "Akola", "Amravati", "Aurangabad", "Beed", "Buldhana", "Bhandara",
                               "Chandrapur", "Dhule", "Gadchiroli", "Jalna", "Jalgaon", "Kolhapur", "Latur", "Nagpur",
                               "Nasik", "Nanded", "Nandurbar", "Osmanabad", "Parbhani", "Pune", "Raigad", "Ratnagiri",
                               "Satara", "Sangli", "Sindhudurg", "Solapur", "Thane", "Wardha", "Washim", "Yeotmal"}};
    return list;
}

}  // namespace maharashtra

}  // namespace allindia
