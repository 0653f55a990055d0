#pragma once
#include <memory>

#include "forms/program.h"

namespace allindia {

// Form3, "SOIL HEALTH CARD": the main state screen. Its card container lies in
// front of the whole window; the state screen lies behind it and takes the
// keyboard focus, which starts on " SOIL TEST PROCEDURE".
class MainStateScreen : public forms::Screen {
public:
    explicit MainStateScreen(forms::Program& program);

private:
    void loadScreen();
};

std::unique_ptr<forms::Screen> makeMainStateScreen(forms::Program& program);

}  // namespace allindia
