/*
 * Keeps the pictures of the two state screens as tables of control, art key and spoken text, and
 * puts a table on a screen. Rows common to both screens stand once, and each screen's own rows are
 * joined to them. applyArt then writes the rows into the controls, so those controls must exist
 * before it runs.
 */
#include "allindia/state_screen_art.h"

#include <initializer_list>

namespace allindia {

namespace {

// Pictures that both screens draw alike, followed by the screen's own.
std::vector<ArtRow> withSharedArt(std::initializer_list<ArtRow> own) {
    // A change to one of these rows shows on both screens; a picture that differs between them
    // belongs in the own rows.
    std::vector<ArtRow> rows = {
        {"Picture4(0)", "allindia/state/hint-go-on", "Click here to go on"},
        {"Picture4(1)", "allindia/state/hint-go-back", "Click here to go back"},
        {"Picture4(2)", "allindia/state/step-crop", "Choose the crop"},
        {"Picture4(3)", "allindia/state/step-soil-yield", "Choose the soil type; set the yield (q/ha) to be produced"},
        {"Picture4(4)", "allindia/state/step-variety", "Choose the variety of the crop to be grown"},
        {"Picture3(0)", "allindia/state/chain-panel", "Choose your district; choose the season"},
        {"Picture3(1)", "allindia/state/chemical-panel", "Soil chemical health: laboratory values"},
        {"Picture1(1)", "allindia/state/physical-results", "Soil physical health: field tests"},
        {"Picture1(0)", "allindia/state/biological-table", "Soil biological health: field tests"},
        {"Picture2(45)", "word/ai-conclusion", "Conclusion"},
    };
    // Own rows come last, so if one names a control that is also in the shared rows, applyArt
    // writes it later and it wins.
    rows.insert(rows.end(), own);
    return rows;
}

}  // namespace

const std::vector<ArtRow>& mainStateArt() {
    // Built at the first call and kept, so the returned reference stays valid while the program
    // runs.
    static const std::vector<ArtRow> rows = withSharedArt({
        {"Picture9", "card/template", "Soil health card"},
        {"Picture1(3)", "allindia/state/requirement-panel", "Quantity of nutrients to be applied through fertilizer"},
        {"Picture8", "allindia/state/header-strip", "Soil health card"},
        {"Picture2(46)", "allindia/state/requirement-table",
         "General recommendations of organic manure, nutrients and chemical fertilizers"},
        {"FormPicture", "allindia/state/main-sheet", "Soil health assessment sheet"},
    });
    return rows;
}

const std::vector<ArtRow>& maharashtraArt() {
    static const std::vector<ArtRow> rows = withSharedArt({
        {"Picture1(3)", "allindia/state/requirement-panel-maharashtra",
         "Quantity of nutrients to be applied through fertilizer"},
        {"FormPicture", "allindia/state/maharashtra-sheet", "Soil health assessment sheet"},
    });
    return rows;
}

void applyArt(forms::Screen& screen, const std::vector<ArtRow>& rows) {
    for (const ArtRow& row : rows) {
        forms::Control* picture = screen.control(row.control);
        // A row whose control the screen does not have is passed over silently, so a mistyped id
        // shows only as a missing picture.
        if (!picture) continue;
        picture->art = row.key;
        picture->accessibleName = row.spoken;
    }
}

void addSheet(forms::Screen& screen, Box box) {
    forms::Control& sheet = put(screen, Kind::Picture, sheetPicture, noIndex, "", box);
    // The sheet is a backdrop that takes no input, so the Tab key passes over it.
    sheet.tabStop = false;
}

}  // namespace allindia
