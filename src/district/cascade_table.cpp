#include "district/cascade_table.h"

#include "forms/control.h"

namespace district::cascade {

std::vector<std::string> ids(const std::string& name, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(forms::controlId(name, i));
    return out;
}

std::vector<std::string> numbered(const std::string& name, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(name + std::to_string(i));
    return out;
}

std::vector<std::string> buttonsOf(const std::vector<FarmerSubmit>& submits) {
    std::vector<std::string> out;
    for (const FarmerSubmit& s : submits) out.push_back(s.button);
    return out;
}

std::vector<std::string> listsOf(const std::vector<FarmerSubmit>& submits) {
    std::vector<std::string> out;
    for (const FarmerSubmit& s : submits) out.push_back(s.list);
    return out;
}

}  // namespace district::cascade
