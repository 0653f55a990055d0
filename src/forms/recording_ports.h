#pragma once
// Ports that remember what the screens asked of them, for tests and the benchmark.
#include <optional>
#include <string>
#include <vector>

#include "forms/ports.h"
#include "forms/screen.h"

namespace forms {

struct ShownMessage {
    std::string prompt;
    std::string title;
    std::string focusBefore;  // the control that had the focus when the box opened
};

class RecordingMessages : public MessageBoxPort {
public:
    void show(const std::string& prompt, const std::string& title) override { shown.push_back({prompt, title, {}}); }
    std::vector<ShownMessage> shown;
};

class RecordingPrinter : public PrinterPort {
public:
    std::optional<std::string> print(const Screen& screen) override {
        printed.push_back(screen.id());
        return failure;
    }
    std::vector<std::string> printed;
    std::optional<std::string> failure;  // set to make every print fail with this reason
};

}  // namespace forms
