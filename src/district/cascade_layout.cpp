/*
 * Makes the design rows that cascade screens add to themselves, and styles the panel and its
 * prompt. Rows are plain values and create no control, so the styling can only follow the adding
 * of the rows.
 */
#include "district/cascade_layout.h"

namespace district::cascade {

using forms::Kind;

forms::Window cascadeWindow(const char* caption) {
    forms::Window w;
    w.caption = caption;
    w.width = windowWidth;
    w.height = windowHeight;
    return w;
}

forms::Design at(Kind kind, const char* name, int index, const char* parent, Place place, const char* caption) {
    return {kind, name, index, parent, place.left, place.top, place.width, place.height, caption};
}

std::vector<forms::Design> run(Kind kind, const char* name, int first, int last, const char* parent, Place place,
                               const char* caption) {
    std::vector<forms::Design> rows;
    // The last index is included: 7 to 20 gives fourteen rows, all at the same place. A first
    // above last gives none.
    for (int i = first; i <= last; ++i) rows.push_back(at(kind, name, i, parent, place, caption));
    return rows;
}

void append(std::vector<forms::Design>& rows, const std::vector<forms::Design>& more) {
    // The two vectors must be different objects: inserting a vector's own range into itself is
    // undefined.
    rows.insert(rows.end(), more.begin(), more.end());
}

forms::Design selectionPanelRow() { return at(Kind::Picture, "Picture1", 0, "", panelPlace, ""); }

forms::Design promptRow() {
    return at(Kind::Label, "Label2", forms::noIndex, selectionPanel, promptPlace, "SELECT THE BLOCK");
}

std::vector<forms::Design> selectionPanelRows() { return {selectionPanelRow(), promptRow()}; }

void styleSelectionPanel(forms::Screen& screen) {
    // A control that has not been added is skipped without notice.
    if (forms::Control* panel = screen.control(selectionPanel)) panel->style.back = forms::Rgb{255, 255, 192};
    if (forms::Control* label = screen.control(promptLabel)) {
        label->style.pointSize = 12;
        label->style.bold = true;
        label->style.align = forms::Align::Center;
        label->style.fore = forms::Rgb{128, 0, 0};
    }
}

}  // namespace district::cascade
