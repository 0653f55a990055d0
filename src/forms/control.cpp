/*
 * Forms the text id of a control, with any array index in brackets.
 */
#include "forms/control.h"

namespace forms {

std::string controlId(const std::string& name, int index) {
    if (index == noIndex) return name;
    return name + "(" + std::to_string(index) + ")";
}

}  // namespace forms
