#include "assets/word_pictures.h"

namespace assets {

const WordPicture* findWordPicture(std::string_view) { return nullptr; }

}  // namespace assets
