#include "assets/word_pictures.h"

namespace assets {

namespace {

// Colours of the card's words. Ratings follow a traffic light: green where the
// soil is in good order, amber and orange as it strays, red where it needs
// care most. Each fore colour is dark enough to read on its pale ground.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kInk = 0x1A237E;           // advice: dark blue on white
constexpr std::uint32_t kRedInk = 0xB71C1C, kRedPale = 0xFFEBEE;
constexpr std::uint32_t kOrangeInk = 0xBF360C, kOrangePale = 0xFFF3E0;
constexpr std::uint32_t kAmberInk = 0x7A5A00, kAmberPale = 0xFFF8D6;
constexpr std::uint32_t kGreenInk = 0x1B5E20, kGreenPale = 0xE8F5E9;
constexpr std::uint32_t kDeepGreenInk = 0x0D3B12, kDeepGreenPale = 0xC8E6C9;
constexpr std::uint32_t kCoverGreen = 0x2E7D32;    // the green of the card's cover

// Most pictures are one line in a cell of the card (137 x 17 px); the painter
// shrinks a longer line until it fits.
constexpr double kCell = 8.0;

constexpr WordPicture kCardWords[] = {
    // Fertility classes of organic carbon and the nutrients.
    {"word/very-low", "बहुत कम", "very low", kRedInk, kRedPale, kCell},
    {"word/low", "कम", "low", kOrangeInk, kOrangePale, kCell},
    {"word/medium", "मध्यम", "medium", kAmberInk, kAmberPale, kCell},
    {"word/high", "अधिक", "high", kGreenInk, kGreenPale, kCell},
    {"word/very-high", "बहुत अधिक", "very high", kDeepGreenInk, kDeepGreenPale, kCell},

    // Classes of soil reaction: neutral is best, each step away from it warmer.
    {"word/ph-neutral", "उदासीन", "neutral", kGreenInk, kGreenPale, kCell},
    {"word/ph-slightly-acidic", "हल्का अम्लीय", "slightly acidic", kAmberInk, kAmberPale, kCell},
    {"word/ph-acidic", "अम्लीय", "acidic", kOrangeInk, kOrangePale, kCell},
    {"word/ph-strongly-acidic", "प्रबल अम्लीय", "strongly acidic", kRedInk, kRedPale, kCell},
    {"word/ph-very-strongly-acidic", "अति प्रबल अम्लीय", "very strongly acidic", kWhite, kRedInk, kCell},
    {"word/ph-slightly-alkaline", "हल्का क्षारीय", "slightly alkaline", kAmberInk, kAmberPale, kCell},
    {"word/ph-alkaline", "क्षारीय", "alkaline", kOrangeInk, kOrangePale, kCell},
    {"word/ph-strongly-alkaline", "प्रबल क्षारीय", "strongly alkaline", kRedInk, kRedPale, kCell},
    {"word/ph-very-strongly-alkaline", "अति प्रबल क्षारीय", "very strongly alkaline", kWhite, kRedInk, kCell},

    // Classes of salinity.
    {"word/ec-normal", "सामान्य", "normal", kGreenInk, kGreenPale, kCell},
    {"word/ec-slightly-saline", "हल्का लवणीय", "slightly saline", kAmberInk, kAmberPale, kCell},
    {"word/ec-saline", "लवणीय", "saline", kOrangeInk, kOrangePale, kCell},
    {"word/ec-highly-saline", "अधिक लवणीय", "highly saline", kRedInk, kRedPale, kCell},
    {"word/ec-very-highly-saline", "अत्यधिक लवणीय", "very highly saline", kWhite, kRedInk, kCell},

    // General recommendations.
    {"word/fym-4t", "4 टन/हे. गोबर की खाद", "4 t/ha farmyard manure", kInk, kWhite, kCell},
    {"word/biofertilizer", "राइजोबियम, पीएसबी, एज़ोटोबैक्टर", "Rhizobium, PSB, Azotobacter", kInk, kWhite, kCell},
    {"word/lime", "चूना", "lime", kInk, kWhite, kCell},
    {"word/gypsum", "जिप्सम", "gypsum", kInk, kWhite, kCell},

    // Soil application of zinc; "sufficient" also serves sulphur and the
    // micronutrients that need nothing.
    {"word/zn-10kg", "10 किग्रा जिंक सल्फेट", "10 kg zinc sulphate", kInk, kWhite, kCell},
    {"word/zn-25kg", "25 किग्रा जिंक सल्फेट", "25 kg zinc sulphate", kInk, kWhite, kCell},
    {"word/zn-15kg", "15 किग्रा जिंक सल्फेट", "15 kg zinc sulphate", kInk, kWhite, kCell},
    {"word/zn-7.5kg", "7.5 किग्रा जिंक सल्फेट", "7.5 kg zinc sulphate", kInk, kWhite, kCell},
    {"word/sufficient", "पर्याप्त मात्रा", "sufficient quantity", kGreenInk, kWhite, kCell},

    {"word/s-5kg", "5 किग्रा सल्फर", "5 kg sulphur", kInk, kWhite, kCell},
    {"word/s-10kg", "10 किग्रा सल्फर", "10 kg sulphur", kInk, kWhite, kCell},
    {"word/s-7.5kg", "7.5 किग्रा सल्फर", "7.5 kg sulphur", kInk, kWhite, kCell},

    {"word/b-0.2", "0.2 % बोरेक्स", "0.2 % borax", kInk, kWhite, kCell},
    {"word/b-0.1", "0.1 % बोरेक्स", "0.1 % borax", kInk, kWhite, kCell},
    {"word/b-0.05", "0.05 % बोरेक्स", "0.05 % borax", kInk, kWhite, kCell},

    {"word/fe-1", "1 % FeSO4 + 0.5 % चूना", "1 % FeSO4 + 0.5 % lime", kInk, kWhite, kCell},
    {"word/fe-0.75", "0.75 % FeSO4 + 0.5 % चूना", "0.75 % FeSO4 + 0.5 % lime", kInk, kWhite, kCell},
    {"word/fe-0.5", "0.5 % FeSO4 + 0.5 % चूना", "0.5 % FeSO4 + 0.5 % lime", kInk, kWhite, kCell},

    // The first two manganese lines have lost the per cent sign of the lime;
    // the card has always shown them so.
    {"word/mn-1", "1 % MnSO4 + 0.25 चूना", "1 % MnSO4 + 0.25 lime", kInk, kWhite, kCell},
    {"word/mn-0.75", "0.75 % MnSO4 + 0.25 चूना", "0.75 % MnSO4 + 0.25 lime", kInk, kWhite, kCell},
    {"word/mn-0.5", "0.5 % MnSO4 + 0.25 % चूना", "0.5 % MnSO4 + 0.25 % lime", kInk, kWhite, kCell},

    {"word/cu-0.1", "0.1 % CuSO4 + 0.05 % चूना", "0.1 % CuSO4 + 0.05 % lime", kInk, kWhite, kCell},
    {"word/cu-0.075", "0.075 % CuSO4 + 0.05 % चूना", "0.075 % CuSO4 + 0.05 % lime", kInk, kWhite, kCell},
    {"word/cu-0.05", "0.05 % CuSO4 + 0.05 % चूना", "0.05 % CuSO4 + 0.05 % lime", kInk, kWhite, kCell},

    // The International Year of Soils panel (105 x 97 px) and the caption of
    // the soil colour box at the foot of the green cover (81 x 25 px).
    {"word/iys-2015", "अंतर्राष्ट्रीय मृदा वर्ष 2015", "International Year of Soils 2015", 0x4E342E, 0xFFF8E1, 15.0},
    {"word/soil-colour", "मिट्टी का रंग", "soil colour", kWhite, kCoverGreen, 9.0},
};

}  // namespace

std::span<const WordPicture> cardWordPictures() { return kCardWords; }

}  // namespace assets
