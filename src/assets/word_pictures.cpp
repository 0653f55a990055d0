/*
 * Searches the three word picture tables in a fixed order; for a repeated key the first wins.
 */
#include "assets/word_pictures.h"

namespace assets {

const WordPicture* findWordPicture(std::string_view key) {
    for (auto table : {cardWordPictures(), allIndiaWordPictures(), assessmentWordPictures()}) {
        for (const WordPicture& w : table) {
            if (w.key == key) return &w;
        }
    }
    return nullptr;
}

}  // namespace assets
