#pragma once
// Word pictures: the prepared pictures that show one word or one line of advice
// in Hindi. The front end paints them; the English meaning is what a screen
// reader says for them.
#include <cstdint>
#include <span>
#include <string_view>

namespace assets {

struct WordPicture {
    std::string_view key;      // artwork key a picture control names
    std::string_view hindi;    // the text drawn
    std::string_view english;  // its meaning, the accessible name
    std::uint32_t fore;        // 0xRRGGBB
    std::uint32_t back;        // 0xRRGGBB
    double pointSize;          // largest size; the painter shrinks it to fit
};

// The tables, one per part of the system, each in its own file.
std::span<const WordPicture> cardWordPictures();
std::span<const WordPicture> allIndiaWordPictures();
std::span<const WordPicture> assessmentWordPictures();

// The entry for a key in any table, or nullptr when the key names no word picture.
const WordPicture* findWordPicture(std::string_view key);

}  // namespace assets
