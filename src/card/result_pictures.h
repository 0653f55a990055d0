#pragma once
// The card's result pictures Picture10(0) to Picture10(94): the artwork each one
// shows and the groups of pictures that lie on one spot.
#include <span>
#include <string>

#include "card/picture_choice.h"

namespace card {

// Artwork key of Picture10(index); "" for the two containers 0 and 69.
std::string resultPictureArt(int index);

// Every group of which the card shows at most one picture at a time.
std::span<const PictureRange> resultPictureGroups();

}  // namespace card
