#include "allindia/main_state_screen.h"

namespace allindia {

std::unique_ptr<forms::Screen> makeMainStateScreen(forms::Program& program) {
    return std::make_unique<forms::Screen>(program, "Form3", forms::Window{"Form3", 15360, 11520});
}

}  // namespace allindia
