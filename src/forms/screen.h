#pragma once
// A screen of a program: its window, its controls in design order and the
// handlers of its controls. Handlers address controls by id ("Text5(18)");
// a step that names a control the screen does not have is skipped.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

class Program;

struct Window {
    std::string caption;
    int width = 0, height = 0;   // client area, twips
    bool frameless = false;      // no title bar, no control box
    bool fixedSize = false;
    bool centred = false;
    bool inTaskbar = true;
    std::optional<Rgb> back;
};

// Thrown by Screen::number when a text does not read as a number; the click
// that met it is undone and the user is told (see Screen::click).
struct NotANumber {
    std::string controlId;
    std::string text;
};

class Screen {
public:
    Screen(Program& program, std::string id, Window window);
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& id() const { return id_; }
    const Window& window() const { return window_; }
    Program& program() const { return program_; }

    // Design: controls are added once, in design order (earlier lies in front).
    Control& add(const Design& row);
    void add(const std::vector<Design>& rows);
    void onClick(const std::string& controlId, std::function<void()> handler);
    void onLoad(std::function<void()> handler);
    // A procedure of the screen that no control's event runs: it stands by its
    // name and runs only when called, with the same undo as a click.
    void procedure(const std::string& name, std::function<void()> body);
    bool hasProcedure(const std::string& name) const { return procedures_.count(name) != 0; }
    std::vector<std::string> procedureNames() const;
    void call(const std::string& name);
    // Whether a control's Click has a handler.
    bool hasClick(const std::string& controlId) const { return clicks_.count(controlId) != 0; }

    // Controls.
    bool has(const std::string& id) const;
    Control* control(const std::string& id);
    const Control* control(const std::string& id) const;
    const std::vector<Control>& controls() const { return controls_; }

    std::string text(const std::string& id) const;
    void setText(const std::string& id, const std::string& text);
    void show(const std::string& id);
    void hide(const std::string& id);
    void setShown(const std::string& id, bool shown);
    bool isShown(const std::string& id) const;    // the control's own flag
    bool isVisible(const std::string& id) const;  // own flag and every container's
    void addItem(const std::string& id, const std::string& item);
    void clearItems(const std::string& id);
    std::vector<std::string> items(const std::string& id) const;

    // Reads a field as a number; throws NotANumber for a text that is not one.
    // The caller tests for the empty text first.
    double number(const std::string& id) const;
    bool isEmpty(const std::string& id) const { return text(id).empty(); }

    // Focus: a request for a control that is not visible does nothing.
    void focus(const std::string& id);
    const std::string& focused() const { return focused_; }
    // The first control in tab order that can take the focus, as the window opens.
    void focusFirst();

    void message(const std::string& prompt, const std::string& title);
    // Prints the screen as shown; a failure is told in a message box. True when printed.
    bool print();

    // Events, from the user (front end or tests).
    void load();
    void click(const std::string& id);
    void type(const std::string& id, const std::string& text);  // the user's typing
    void pressEnter();                                          // clicks the focused button

private:
    struct ControlState {
        std::string text;
        bool shown;
        std::vector<std::string> items;
    };
    void runGuarded(const std::function<void()>& handler);
    void changed(const Control& control);
    const Control* parentOf(const Control& control) const;

    Program& program_;
    std::string id_;
    Window window_;
    std::vector<Control> controls_;
    std::map<std::string, std::size_t> byId_;
    std::map<std::string, std::function<void()>> clicks_;
    std::map<std::string, std::function<void()>> procedures_;
    std::function<void()> load_;
    std::string focused_;
};

}  // namespace forms
