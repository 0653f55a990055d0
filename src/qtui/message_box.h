#pragma once
// The screens' message box: a modal QMessageBox with the prompt, the title and
// one OK button.
#include <vector>

#include "forms/ports.h"
#include "forms/recording_ports.h"

namespace qtui {

class QtMessageBox : public forms::MessageBoxPort {
public:
    void show(const std::string& prompt, const std::string& title) override;

    // For runs without a person: every box closes by its OK button as soon as
    // it is open, and what it showed (read back from the box) is kept.
    void setAutoAccept(bool on) { autoAccept_ = on; }
    const std::vector<forms::ShownMessage>& shown() const { return shown_; }
    void clearShown() { shown_.clear(); }

private:
    bool autoAccept_ = false;
    std::vector<forms::ShownMessage> shown_;
};

}  // namespace qtui
