#pragma once
// The Andhra Pradesh screen's own lists: the six boxes of its selection chain.
// Its product, amendment, colour and header lists are the common lists of every
// state screen.
#include "allindia/state_screen_lists.h"

namespace allindia::unreachable {

const OwnList& apSeasons();       // Combo3(1)
const OwnList& apKharifCrops();   // Combo3(2)
const OwnList& apRabiCrops();     // Combo3(3)
const OwnList& apSoilTypes();     // Combo3(4)
const OwnList& apRiceVarieties(); // Combo3(5)
const OwnList& apDistricts();     // Combo3(0)

// Every list the Load fills, in its order: the amendment, product and colour
// lists, the chain's lists, then the header lists.
void fillApLists(forms::Screen& screen);

}  // namespace allindia::unreachable
