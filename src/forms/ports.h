#pragma once
// What the screens need of the outside world, injected into the Program: the Qt
// front end serves them in the programs, recording fakes serve them in tests.
#include <optional>
#include <string>

namespace forms {

class Screen;
struct Control;

class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    // Modal, OK only; returns when the user has closed it.
    virtual void show(const std::string& prompt, const std::string& title) = 0;
};

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Prints the screen's client area as shown to the default printer, no dialog.
    // Returns the reason when it could not print, nothing when it printed.
    virtual std::optional<std::string> print(const Screen& screen) = 0;
};

// Told of every change, so the front end can keep its windows in step.
class ProgramObserver {
public:
    virtual ~ProgramObserver() = default;
    virtual void screenShown(Screen& screen) = 0;
    virtual void screenUnloaded(Screen& screen) = 0;
    virtual void controlChanged(Screen& screen, const Control& control) = 0;
    virtual void focusMoved(Screen& screen, const Control& control) = 0;
};

}  // namespace forms
