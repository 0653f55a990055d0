#include "allindia/maharashtra_screen.h"

namespace allindia {

std::unique_ptr<forms::Screen> makeMaharashtraScreen(forms::Program& program) {
    return std::make_unique<forms::Screen>(program, "Form4", forms::Window{"Form4", 15360, 11520});
}

}  // namespace allindia
