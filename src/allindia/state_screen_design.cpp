#include "allindia/state_screen_design.h"

#include <initializer_list>
#include <set>

namespace allindia {

forms::Control& put(forms::Screen& screen, Kind kind, const std::string& name, int index, const std::string& parent,
                    Box box, const std::string& caption) {
    return screen.add(forms::Design{kind, name.c_str(), index, parent.c_str(), box.left, box.top, box.width, box.height,
                                    caption.c_str(), true});
}

void putAll(forms::Screen& screen, const std::string& parent, const std::vector<Member>& members) {
    for (const Member& m : members) put(screen, m.kind, m.name, m.index, parent, m.box, m.caption);
}

namespace {

// A grid of four columns (status, apparent situation, possible causes,
// recommendations); each row names its four Label1 cells.
struct GridRow {
    int top, height;
    int cells[4];
};

struct Column {
    int left, width;
};

// Cells and headings have a single border; the status column centres its word.
void addGrid(forms::Screen& screen, const std::string& panel, const Column (&columns)[4], const std::vector<GridRow>& rows) {
    for (const GridRow& row : rows) {
        for (int c = 0; c < 4; ++c) {
            forms::Control& cell = put(screen, Kind::Label, "Label1", row.cells[c], panel,
                                       {columns[c].left, row.top, columns[c].width, row.height}, "Label1");
            cell.style.border = true;
            if (c == 0) cell.style.align = forms::Align::Center;
        }
    }
}

// The title centres its words without a border; the headings below it have one.
void styleGridHeadings(forms::Screen& screen, int title, std::initializer_list<int> headings) {
    if (forms::Control* c = screen.control(forms::controlId("Label1", title))) c->style.align = forms::Align::Center;
    for (int heading : headings) {
        if (forms::Control* c = screen.control(forms::controlId("Label1", heading))) {
            c->style.align = forms::Align::Center;
            c->style.border = true;
        }
    }
}

// The heading row is 495 high on both screens and, like every row, reaches one
// border's width into the first row below it: "SOIL HEALTH " and "APPARENT
// SITUATION" take two lines in their narrow columns and show whole. On the main
// state screen the title and heading pictures lie over the whole row.
constexpr int headingHeight = 495;

}  // namespace

void addPhysicalResultCaptions(forms::Screen& screen, const std::string& panel, StateScreen which) {
    static const Column columns[4] = {{1680, 855}, {2520, 1815}, {4320, 3615}, {7920, 3615}};
    const int h = headingHeight;
    putAll(screen, panel,
           {
               {Kind::Label, "Label1", 0, {1680, 0, 9855, 255}, "  SOIL PHYSICAL HEALTH STATUS AND RECOMMENDATIONS"},
               {Kind::Label, "Label1", 1, {1680, 240, 855, h}, "SOIL HEALTH "},
               {Kind::Label, "Label1", 17, {2520, 240, 1815, h}, "APPARENT SITUATION"},
               {Kind::Label, "Label1", 28, {4320, 240, 3615, h}, "POSSIBLE CAUSES"},
               {Kind::Label, "Label1", 39, {7920, 240, 3615, h}, "RECOMMENDATIONS"},
           });
    styleGridHeadings(screen, 0, {1, 17, 28, 39});
    // Penetrometer, infiltrometer, soil structure, aggregate stability, soil pH.
    addGrid(screen, panel, columns,
            {
                {720, 1215, {3, 19, 30, 41}},
                {1920, 1095, {4, 20, 31, 42}},
                {3000, 975, {7, 12, 23, 34}},
                {3960, 975, {8, 13, 24, 35}},
                {4920, 1095, {10, 15, 26, 37}},
            });
    // The soil colour behaviour table: two headings, then five columns of two
    // rows. On the main state screen each caption stands under the column of
    // pictures that shows the same behaviour, water logging first.
    struct ColourColumn {
        int heading, value;
        Column maharashtra, main;
    };
    static const ColourColumn colour[] = {
        {24, 25, {1800, 1095}, {1800, 1095}},  // corner and row heading
        {15, 0, {3120, 1455}, {4440, 1455}},   // drainage
        {16, 17, {4680, 1455}, {2880, 1455}},  // water logging
        {18, 19, {6240, 1455}, {6000, 1455}},  // organic matter
        {20, 21, {7800, 1455}, {7680, 1455}},  // leaching
        {22, 23, {9360, 1335}, {9720, 1335}},  // nitrogen loss
    };
    const bool main = which == StateScreen::Main;
    const int headingTop = main ? 6120 : 6240;
    constexpr forms::Rgb darkRed{128, 0, 0}, magenta{255, 0, 255}, green{0, 128, 0}, white{255, 255, 255};
    bool magentaHeading = true;  // the property columns alternate their two colours
    for (const ColourColumn& c : colour) {
        const Column& at = main ? c.main : c.maharashtra;
        const bool rowHeadings = c.heading == 24;
        forms::Rgb headingFore = darkRed, valueFore = darkRed;
        if (!rowHeadings) {
            headingFore = magentaHeading ? magenta : green;
            valueFore = magentaHeading ? green : magenta;
            magentaHeading = !magentaHeading;
        }
        // Each cell is styled before the next is put: putting a control may
        // move the controls put before it.
        auto putCell = [&](int index, int top, forms::Rgb fore) {
            forms::Control& cell = put(screen, Kind::Label, "Label2", index, panel, {at.left, top, at.width, 255});
            cell.style.border = true;
            cell.style.back = white;
            cell.style.align = rowHeadings ? forms::Align::Left : forms::Align::Center;
            cell.style.fore = fore;
        };
        putCell(c.heading, headingTop, headingFore);
        putCell(c.value, headingTop + 240, valueFore);
    }
    // Depth, texture and bulk density; on the main state screen at the left
    // edge of the class pictures that cover them.
    const int interpretationLeft = main ? 2880 : 2640;
    putAll(screen, panel,
           {
               {Kind::Label, "Label2", 1, {2880, 6840, 1815, 375}, "Label2"},
               {Kind::Label, "Label2", 2, {interpretationLeft, 7320, 2055, 375}, "Label2"},
               {Kind::Label, "Label2", 26, {interpretationLeft, 7920, 2055, 375}, "Label2"},
               // On the main state screen the status pictures cover these two whole.
               {Kind::Label, "Label2", 28, main ? Box{5640, 6840, 3615, 735} : Box{5400, 6840, 2775, 735}, "Label2"},
               {Kind::Label, "Label2", 29, main ? Box{6840, 7680, 1455, 375} : Box{6000, 7680, 2055, 375}, "Label2"},
           });
}

void addBiologicalResultCaptions(forms::Screen& screen, const std::string& panel, StateScreen which) {
    static const Column columns[4] = {{0, 855}, {840, 1815}, {2640, 3615}, {6240, 3615}};
    const int h = headingHeight;
    putAll(screen, panel,
           {
               {Kind::Label, "Label1", 88, {0, 0, 9855, 375}, "  SOIL BIOLOGICAL HEALTH STATUS AND RECOMMENDATIONS"},
               {Kind::Label, "Label1", 89, {0, 360, 855, h}, "SOIL HEALTH "},
               {Kind::Label, "Label1", 60, {840, 360, 1815, h}, "APPARENT SITUATION"},
               {Kind::Label, "Label1", 71, {2640, 360, 3615, h}, "POSSIBLE CAUSES"},
               {Kind::Label, "Label1", 82, {6240, 360, 3615, h}, "RECOMMENDATIONS"},
           });
    styleGridHeadings(screen, 88, {89, 60, 71, 82});
    // Ground cover, diversity of soil life, earthworms, leaf colour, root
    // development. As in the physical grid, each row reaches one border's width
    // into the next, so neighbouring rows share one line.
    addGrid(screen, panel, columns,
            {
                {840, 855, {2, 18, 29, 40}},
                {1680, 975, {5, 21, 32, 43}},
                {2640, 975, {9, 14, 25, 36}},
                {3600, 975, {11, 16, 27, 38}},
                {4560, 975, {6, 22, 33, 44}},
            });
    // The overall status, on the main state screen under its pictures.
    const bool main = which == StateScreen::Main;
    putAll(screen, panel,
           {
               {Kind::Label, "Label2", 30, {main ? 2760 : 1920, main ? 5760 : 5640, 2895, 615}, "Label2"},
               {Kind::Label, "Label2", 31, {main ? 3720 : 2400, 6360, main ? 1095 : 2055, 375}, "Label2"},
           });
}

void addBiologicalScores(forms::Screen& screen, const std::string& panel, const std::vector<int>& order) {
    struct Score {
        int index, top;
        const char* design;
    };
    // Ground cover, diversity of soil life, earthworms, leaf colour, root development.
    static const Score scores[] = {{0, 1080, "4"}, {3, 1920, "7"}, {7, 2880, "3"}, {9, 3840, "5"}, {4, 4800, "9"}};
    for (int index : order)
        for (const Score& s : scores)
            if (s.index == index) put(screen, Kind::TextBox, "Text2", index, panel, {10440, s.top, 975, 375}, s.design);
}

namespace {

// Organic carbon, pH, EC, N, P, K, S, Zn, Cu, Mn, Fe, B from the top.
constexpr int laboratoryOrder[12] = {16, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int ratingOrder[12] = {27, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int rowTops[12] = {480, 960, 1440, 1920, 2400, 2880, 3360, 3840, 4320, 4800, 5400, 6000};

}  // namespace

void addLaboratoryValues(forms::Screen& screen, const std::string& panel, const std::vector<std::string>& designTexts) {
    for (std::size_t r = 0; r < 12 && r < designTexts.size(); ++r)
        put(screen, Kind::TextBox, "Text3", laboratoryOrder[r], panel, {3720, rowTops[r], 855, 345}, designTexts[r]);
}

// The rating captions and "INTERPRETATION" stay covered by the rating column
// and its heading picture, which show before them: on both screens the column
// reaches 6855 and the heading 6615 across and 375 down, so the captions end
// there and never peek out beside the ratings as empty boxes or a word's tail.
void addRatingCaptions(forms::Screen& screen, const std::string& panel) {
    for (std::size_t r = 0; r < 12; ++r)
        put(screen, Kind::Label, "Label2", ratingOrder[r], panel, {5520, rowTops[r], 1335, 345}, "Label2").style.border =
            true;
    forms::Control& heading = put(screen, Kind::Label, "Label2", 14, panel, {5160, 120, 1455, 255}, "INTERPRETATION");
    heading.style.pointSize = 12;
    heading.style.bold = true;
    heading.style.fore = forms::Rgb{192, 0, 0};
}

void addRequirementMembers(forms::Screen& screen, const std::string& panel, int lower) {
    const int d = lower;
    putAll(screen, panel,
           {
               {Kind::ComboBox, "Combo1", 9, {3240, 2280 + d, 2535, 315}, " Nitrogen fertilizer"},
               {Kind::ComboBox, "Combo1", 8, {3240, 2640 + d, 2535, 315}, " Phosphatic fertilizer"},
               {Kind::ComboBox, "Combo1", 7, {3240, 3000 + d, 2535, 315}, " Potassic fertilizer"},
               {Kind::ComboBox, "Combo1", 6, {3240, 3360 + d, 2535, 315}, " Mixed fertilizer"},
               {Kind::ComboBox, "Combo1", 10, {3240, 3720 + d, 2535, 315}, " Soil ammendment"},
               {Kind::ComboBox, "Combo1", 11, {3240, 3720 + d, 2535, 315}, " Soil ammendment"},
               {Kind::Button, "Command9", noIndex, {3600, 4440 + d, 1335, 375}, "ESTIMATE"},
               {Kind::Button, "Command68", noIndex, {4920, 4440 + d, 855, 375}, "BACK"},
           });
    // The captions read as a page beside the panel's drawn Hindi words: the
    // English heading with the district and the crop along the top right; the
    // target yield under its heading, right of the drawn target yield; the
    // nutrient headings over the drawn ones and the amounts under them; the
    // product headings right of their lists; the estimate's heading over its rows.
    // Each is wide enough for its longest text in the screens' faces.
    putAll(screen, panel,
           {
               {Kind::Label, "Label3", 0, {5880, 120, 5400, 255}, "YOUR FERTILIZER NUTRIENT REQUIREMENT FOR "},
               {Kind::Label, "Label3", 1, {720, 1020, 2040, 225}, "NITROGEN (Kg/ha)"},
               {Kind::Label, "Label3", 2, {2790, 1020, 2295, 225}, "PHOSPHORUS  (Kg/ha)"},
               {Kind::Label, "Label3", 3, {5220, 1020, 2085, 225}, "POTASSIUM  (Kg/ha)"},
               {Kind::Label, "Label3", 7, {2880, 1950 + d, 3840, 240}, "SELECT YOUR CHOICE OF FERTILIZER"},
               {Kind::Label, "Label3", 18, {2040, 540, 2160, 240}, "TARGET YIELD (q/ha)"},
               // "District", the district, "FOR", the crop.
               {Kind::Label, "Label3", 17, {6720, 420, 2055, 255}},
               {Kind::Label, "Label3", 40, {5880, 420, 780, 255}},
               {Kind::Label, "Label3", 38, {8880, 420, 480, 255}},
               {Kind::Label, "Label3", 39, {9420, 420, 2040, 255}},
               {Kind::Label, "Label3", 19, {2040, 780, 2160, 225}},
               {Kind::Label, "Label3", 4, {720, 1560, 1695, 255}},
               {Kind::Label, "Label3", 5, {2880, 1560, 1695, 255}},
               {Kind::Label, "Label3", 6, {5040, 1560, 1695, 255}},
               // Nitrogenous, phosphatic, potassic, mixed; the amendment's.
               {Kind::Label, "Label3", 30, {5880, 2310 + d, 2760, 255}},
               {Kind::Label, "Label3", 31, {5880, 2670 + d, 2760, 255}},
               {Kind::Label, "Label3", 32, {5880, 3030 + d, 2760, 255}},
               {Kind::Label, "Label3", 33, {5880, 3390 + d, 2760, 255}},
               {Kind::Label, "Label3", 34, {5880, 3750 + d, 2760, 255}},
               // The estimate's rows: nitrogen, phosphatic, potassic; name, then amount.
               {Kind::Label, "Label3", 8, {240, 5400 + d, 2895, 375}},
               {Kind::Label, "Label3", 9, {3240, 5400 + d, 1695, 375}},
               {Kind::Label, "Label3", 10, {240, 5880 + d, 2895, 375}},
               {Kind::Label, "Label3", 11, {3240, 5880 + d, 1695, 375}},
               {Kind::Label, "Label3", 12, {240, 6360 + d, 2895, 375}},
               {Kind::Label, "Label3", 13, {3240, 6360 + d, 1695, 375}},
               // The liming row lies over the alkali row: name, unit, amount.
               {Kind::Label, "Label3", 14, {240, 6840 + d, 2160, 375}},
               {Kind::Label, "Label3", 23, {240, 6840 + d, 2160, 375}},
               {Kind::Label, "Label3", 24, {2400, 6840 + d, 840, 375}},
               {Kind::Label, "Label3", 25, {2400, 6840 + d, 840, 375}},
               {Kind::Label, "Label3", 15, {3240, 6840 + d, 1695, 375}},
               {Kind::Label, "Label3", 16, {3240, 6840 + d, 1695, 375}},
               {Kind::Label, "Label3", 26, {240, 4920 + d, 3135, 375}},
               {Kind::Label, "Label3", 27, {240, 7320 + d, 2895, 375}},
               {Kind::Label, "Label3", 28, {3240, 7320 + d, 1695, 375}},
           });
}

void applyTabOrder(forms::Screen& screen, const std::vector<std::string>& order) {
    int tab = 0;
    std::set<std::string> listed;
    for (const std::string& id : order) {
        forms::Control* c = screen.control(id);
        if (!c || !listed.insert(id).second) continue;
        c->tabIndex = tab++;
    }
    std::vector<std::string> rest;
    for (const forms::Control& c : screen.controls())
        if (!listed.count(c.id())) rest.push_back(c.id());
    for (const std::string& id : rest) screen.control(id)->tabIndex = tab++;
}

std::vector<std::string> ids(const std::string& name, int first, int last) {
    std::vector<std::string> out;
    if (first <= last)
        for (int i = first; i <= last; ++i) out.push_back(forms::controlId(name, i));
    else
        for (int i = first; i >= last; --i) out.push_back(forms::controlId(name, i));
    return out;
}

void hideAll(forms::Screen& screen, const std::vector<std::string>& controls) {
    for (const std::string& id : controls) screen.hide(id);
}

}  // namespace allindia
