/*
 * Expands short descriptions into the id lists and handlers that level tables are made of. The
 * results are plain values that touch no control; CascadeScreen runs them later.
 */
#include "district/cascade_table.h"

#include "forms/control.h"

namespace district::cascade {

std::vector<std::string> ids(const std::string& name, int first, int last) {
    std::vector<std::string> out;
    // Both ends count, and a first above last gives an empty list.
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

std::vector<Handler> villageLevelHandlers(const std::vector<std::string>& villageLists,
                                          const std::vector<std::string>& farmerLists,
                                          const std::vector<FarmerSubmit>& farmerSubmits) {
    // Command8 puts "SELECT VILLAGE" back into the village lists because the match also reads
    // hidden ones: an old village text could otherwise win over the new choice. Command14 keeps
    // those texts, since its rematch needs them, and hides all farmer lists and their "SUBMIT"s
    // because nothing records which pair was shown.
    return {
        {"Command3",
         {prompt("SELECT THE FARMER"), match(villageLists), show("Command14"),
          hide(villageLists, "Command3", "Command8")}},
        {"Command8",
         {show("Combo1(0)", "Command1", "Command2"), hide(villageLists, "Command3", "Command8"),
          setText(villageLists, "SELECT VILLAGE"), setText(cat("Combo1(0)"), "SELECT BLOCK"),
          prompt("SELECT THE BLOCK")}},
        {"Command14",
         {prompt("SELECT THE VILLAGE"), rematch(villageLists),
          hide(buttonsOf(farmerSubmits), "Command14", farmerLists), show("Command3", "Command8")}},
    };
}

}  // namespace district::cascade
