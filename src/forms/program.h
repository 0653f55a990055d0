#pragma once
// The running program: the loaded screens and the one way of changing screens.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/ports.h"
#include "forms/screen.h"

namespace forms {

class Program {
public:
    using Factory = std::function<std::unique_ptr<Screen>(Program&)>;

    Program(MessageBoxPort& messages, PrinterPort& printer);
    ~Program();

    void registerScreen(const std::string& id, Factory factory);
    bool knows(const std::string& id) const { return factories_.count(id) != 0; }
    // Every screen the program can show, by id.
    std::vector<std::string> screenIds() const;
    void setObserver(ProgramObserver* observer) { observer_ = observer; }
    ProgramObserver* observer() const { return observer_; }
    MessageBoxPort& messages() const { return messages_; }
    PrinterPort& printer() const { return printer_; }

    // Shows the first screen.
    void start(const std::string& id);
    // Screen switch: unload every open screen, then create the target afresh,
    // run its Load and show it. The program goes on between the two steps.
    void switchTo(const std::string& id);
    // The variant that shows the target first and unloads the screen it came from after.
    void showThenUnload(const std::string& id);
    // The window of a screen was closed by the user.
    void closed(Screen& screen);

    // The screen shown last; nullptr when none is loaded.
    Screen* current() const;
    std::vector<Screen*> loaded() const;

    // Screens unloaded inside a handler live on until the handler has returned.
    void enterHandler() { ++depth_; }
    void leaveHandler();

private:
    std::unique_ptr<Screen> create(const std::string& id);
    void unload(std::size_t position);

    MessageBoxPort& messages_;
    PrinterPort& printer_;
    ProgramObserver* observer_ = nullptr;
    std::map<std::string, Factory> factories_;
    std::vector<std::unique_ptr<Screen>> loaded_;
    std::vector<std::unique_ptr<Screen>> retired_;
    int depth_ = 0;
};

}  // namespace forms
