#pragma once
// A program running under the Qt front end: the message box, the front end,
// the printer and the Program, wired once. runProgram is what each program's
// main() calls; tests and the benchmark build a Session of their own.
#include <functional>
#include <string>

#include "forms/program.h"
#include "qtui/front_end.h"
#include "qtui/message_box.h"
#include "qtui/printer.h"

namespace qtui {

using RegisterScreens = std::function<void(forms::Program&)>;

class Session {
public:
    // `printer` replaces the Qt printer when given (tests record prints).
    explicit Session(const RegisterScreens& registerScreens, forms::PrinterPort* printer = nullptr);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    forms::Program& program() { return program_; }
    FrontEnd& frontEnd() { return frontEnd_; }
    QtMessageBox& messages() { return messages_; }
    QtPrinter& qtPrinter() { return qtPrinter_; }

private:
    QtMessageBox messages_;
    FrontEnd frontEnd_;
    QtPrinter qtPrinter_{frontEnd_};
    forms::Program program_;
};

// Starts the program on its start screen and runs until its last window is
// closed; returns the exit code.
int runProgram(int argc, char** argv, const RegisterScreens& registerScreens, const std::string& startScreen,
               const std::string& applicationName);

}  // namespace qtui
