#pragma once
// Ids of the card panel's controls, as the card rules address them.
#include <string>

#include "forms/control.h"

namespace card {

inline std::string text5(int i) { return forms::controlId("Text5", i); }
inline std::string label7(int i) { return forms::controlId("Label7", i); }
inline std::string label8(int i) { return forms::controlId("Label8", i); }
inline std::string label6(int i) { return forms::controlId("Label6", i); }
inline std::string text3(int i) { return forms::controlId("Text3", i); }
inline std::string picture10(int i) { return forms::controlId("Picture10", i); }

inline const std::string cardPanel = "Picture4(5)";
inline const std::string selectionPanel = "Picture1(0)";
inline const std::string soilTypeBox = "Combo4";
inline const std::string generateButton = "Command19";
inline const std::string backButton = "Command18";
inline const std::string printButton = "Command20";
inline const std::string amountCaption = "Label7(20)";
inline const std::string unitCaption = "Label7(58)";
inline const std::string fertilityContainer = "Picture10(0)";
inline const std::string adviceContainer = "Picture10(69)";

// Fields of the soil sample record that the card rules read.
namespace field {
inline constexpr int ph = 18, ec = 19, organicCarbon = 20, nitrogen = 21, phosphorus = 22, potassium = 23,
                     sulphur = 24, zinc = 25, boron = 26, iron = 27, manganese = 28, copper = 29;
}

// Result pictures that stand alone.
namespace picture {
inline constexpr int farmyardManure = 65, bioFertilizer = 66, lime = 67, gypsum = 68;
}

}  // namespace card
