#pragma once
// The Clicks of the Andhra Pradesh screen, each a short function over the open
// screen's controls.
#include "forms/screen.h"

namespace allindia::unreachable {

// The panel switches and the selection chain.
void apGridBack(forms::Screen& s);          // Command3 "BACK"
void apChemicalOpen(forms::Screen& s);      // Command6 " SOIL CHEMICAL HEALTH"
void apChemicalBack(forms::Screen& s);      // Command8 "BACK"
void apRequirementBack(forms::Screen& s);   // Command68 "BACK"
void apSeasonStep(forms::Screen& s);        // Command69 "AP"
void apKharifStep(forms::Screen& s);        // Command38 "38"
void apRabiStep(forms::Screen& s);          // Command39 "39"

// "SOIL PHYSICAL HEALTH": all ten field tests in five classes.
void apRateFieldTests(forms::Screen& s);
// "DETERMINE SOIL HEALTH": the laboratory values in words.
void apDetermineSoilHealth(forms::Screen& s);

// The procedures bound to no control.
void apCropEntryStep(forms::Screen& s);
void apSeasonEntryStep(forms::Screen& s);

}  // namespace allindia::unreachable
