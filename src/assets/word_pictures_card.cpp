#include "assets/word_pictures.h"

namespace assets {

std::span<const WordPicture> cardWordPictures() { return {}; }

}  // namespace assets
