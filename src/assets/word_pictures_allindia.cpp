#include "assets/word_pictures.h"

namespace assets {

namespace {

// The state screens' prepared words lie on the pale cream of their sheets.
constexpr std::uint32_t kCream = 0xF9FAE2;
constexpr std::uint32_t kDarkRed = 0x8B0000;

constexpr WordPicture kAllIndiaWords[] = {
    // Heading of the rating column of the chemical input panel.
    {"word/ai-conclusion", "निष्कर्ष", "conclusion", kDarkRed, kCream, 12.0},
};

}  // namespace

std::span<const WordPicture> allIndiaWordPictures() { return kAllIndiaWords; }

}  // namespace assets
