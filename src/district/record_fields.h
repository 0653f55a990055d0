#pragma once
// The soil sample record: the card's fields Text5(0) to Text5(31) by name.
#include <optional>
#include <string>
#include <string_view>

namespace district {

// The index of Text5 that holds the named field; nothing for a name that is not a field.
std::optional<int> recordFieldIndex(std::string_view field);

// "Text5(18)" for "ph".
std::string recordFieldId(std::string_view field);

}  // namespace district
