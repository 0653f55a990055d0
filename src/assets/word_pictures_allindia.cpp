#include "assets/word_pictures.h"

namespace assets {

std::span<const WordPicture> allIndiaWordPictures() { return {}; }

}  // namespace assets
