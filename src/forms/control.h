#pragma once
// One control of a screen, as the screen's design table declares it and as the
// handlers change it. Places and sizes are in twips (15 twips make one pixel).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forms {

enum class Kind { Button, TextBox, Label, Picture, ComboBox };

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class Align { Left, Center, Right };

struct Style {
    std::string font = "MS Sans Serif";
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;
    std::optional<Rgb> fore;
    std::optional<Rgb> back;    // none: the parent shows through (labels) or the default face
    Align align = Align::Left;
    bool border = false;        // a sunken frame around text boxes and picture boxes
    bool seeThrough = false;    // a picture box with no ground: what lies behind shows where its pictures do not
};

// Index of a control that is not in an array.
inline constexpr int noIndex = -1;

// The id by which handlers and tests address a control: "Text5(18)" or "Command19".
std::string controlId(const std::string& name, int index = noIndex);

struct Control {
    Kind kind = Kind::Label;
    std::string name;
    int index = noIndex;
    std::string parent;          // id of the containing picture box; "" for the screen itself
    int left = 0, top = 0, width = 0, height = 0;
    std::string text;            // text of a box or list, caption of a button or label
    bool shown = true;           // the control's own flag; containers decide what is seen
    std::vector<std::string> items;   // combo boxes
    Style style;
    std::string art;             // artwork key of a picture ("" for a plain panel)
    bool artAtOwnSize = false;   // drawn at its own size from the top-left corner, cut off by the box
    std::string accessibleName;  // what a reader says for it; empty: derived from text or art
    int tabIndex = 0;
    bool tabStop = true;
    bool enabled = true;

    std::string id() const { return controlId(name, index); }
    bool takesFocus() const {
        return tabStop && enabled && (kind == Kind::Button || kind == Kind::TextBox || kind == Kind::ComboBox);
    }
};

// A row of a design table: kind, name, index, parent, left, top, width, height,
// caption, shown. Style, artwork and the rest are set on the control afterwards.
struct Design {
    Kind kind;
    const char* name;
    int index;
    const char* parent;
    int left, top, width, height;
    const char* caption = "";
    bool shown = true;
};

}  // namespace forms
