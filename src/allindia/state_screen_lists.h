#pragma once
// The lists that differ from state screen to state screen, each as its box and
// its items in the order the screen's Load appends them.
#include <string>
#include <vector>

#include "forms/screen.h"

namespace allindia {

struct OwnList {
    std::string box;
    std::vector<std::string> items;
};

// Appends the list's items to its box.
void fill(forms::Screen& screen, const OwnList& list);

namespace mainstate {
const OwnList& cardSoilTypes();   // Combo4
const OwnList& manureKinds();     // Combo1(12)
const OwnList& seasons();         // Combo3(1)
const OwnList& kharifCrops();     // Combo3(2)
const OwnList& rabiCrops();       // Combo3(3)
const OwnList& soilTypes();       // Combo3(4)
const OwnList& riceVarieties();   // Combo3(5)
const OwnList& districts();       // Combo3(0)
}  // namespace mainstate

namespace maharashtra {
const OwnList& manureKinds();     // Combo1(12)
const OwnList& seasons();         // Combo3(1)
const OwnList& kharifCrops();     // Combo3(2)
const OwnList& rabiCrops();       // Combo3(3)
const OwnList& summerCrops();     // Combo3(5)
const OwnList& soilTypes();       // Combo3(4): soil great groups
const OwnList& districts();       // Combo3(0)
}  // namespace maharashtra

}  // namespace allindia
