#include "allindia/state_screen_table.h"

#include <array>

#include "allindia/state_screen_design.h"

namespace allindia {

namespace {

// Twelve crop columns (soybean, paddy, maize, pigeonpea, wheat, chickpea, each
// at two target yields) in the first two sections; six crop columns in the last two.
constexpr int firstColumn = 2400, narrow = 750, wide = 1500, cellWidth = 735, cellHeight = 240;
constexpr std::array<int, 3> doseTops{1680, 1920, 2160};           // N, P2O5, K2O by target yield
constexpr std::array<int, 3> productTops{2640, 2880, 3120};        // urea, SSP, MOP by target yield
constexpr std::array<int, 3> ratedDoseTops{3720, 3960, 4200};      // N, P2O5, K2O by soil test
constexpr std::array<int, 3> ratedProductTops{4680, 4920, 5160};   // urea, SSP, MOP by soil test
constexpr int bottomLine = 5640;

void caption(forms::Screen& s, const std::string& panel, int index, Box box, const std::string& text = "") {
    put(s, Kind::Label, "Label6", index, panel, box, text).style.align = forms::Align::Center;
}

}  // namespace

void addRequirementTableCaptions(forms::Screen& s, const std::string& panel) {
    // The two target yields of each crop, as stored (no code writes them).
    static const std::array<const char*, 6> yields{"20          30", "50            60", "60        70",
                                                   "20           30", "50         60", "20         30"};
    for (int c = 0; c < 6; ++c)
        caption(s, panel, 13 + c, {firstColumn + c * wide, 1320, wide - 15, cellHeight}, yields[static_cast<std::size_t>(c)]);

    static const std::array<const char*, 3> npk{"N", "P", "K"};
    for (int i = 19; i <= 54; ++i) {
        int column = (i - 19) / 3, row = (i - 19) % 3;
        caption(s, panel, i, {firstColumn + column * narrow, doseTops[static_cast<std::size_t>(row)], cellWidth, cellHeight},
                npk[static_cast<std::size_t>(row)]);
    }
    for (int i = 55; i <= 58; ++i) caption(s, panel, i, {120, 7680, cellWidth, cellHeight});
    for (int i = 59; i <= 94; ++i) {
        int column = (i - 59) / 3, row = (i - 59) % 3;
        caption(s, panel, i,
                {firstColumn + column * narrow, productTops[static_cast<std::size_t>(row)], cellWidth, cellHeight},
                npk[static_cast<std::size_t>(row)]);
    }

    // The manure line on the bottom line of the table.
    caption(s, panel, 95, {240, bottomLine, 2895, cellHeight});
    caption(s, panel, 96, {3240, bottomLine, 1455, cellHeight});
    caption(s, panel, 97, {4800, bottomLine, cellWidth, cellHeight});

    // By soil test: each crop's column runs N, P2O5, K2O from the top, with the
    // indices falling from soybean to chickpea; the design texts read "K", "P",
    // "N" in rising index order.
    static const std::array<const char*, 3> knp{"K", "P", "N"};
    for (int i = 98; i <= 115; ++i) {
        int crop = (115 - i) / 3, row = (115 - i) % 3;
        caption(s, panel, i,
                {firstColumn + crop * wide, ratedProductTops[static_cast<std::size_t>(row)], cellWidth, cellHeight},
                knp[static_cast<std::size_t>((i - 98) % 3)]);
    }
    caption(s, panel, 116, {120, 7680, cellWidth, cellHeight});
    for (int i = 117; i <= 134; ++i) {
        int crop = (134 - i) / 3, row = (134 - i) % 3;
        caption(s, panel, i,
                {firstColumn + crop * wide, ratedDoseTops[static_cast<std::size_t>(row)], cellWidth, cellHeight},
                knp[static_cast<std::size_t>((i - 117) % 3)]);
    }
    for (int i = 135; i <= 141; ++i) caption(s, panel, i, {120, 7680, cellWidth, cellHeight});

    // Sulphur and zinc doses with their headings, on the bottom line.
    caption(s, panel, 143, {5760, bottomLine, 1785, cellHeight});
    caption(s, panel, 142, {7560, bottomLine, cellWidth, cellHeight});
    caption(s, panel, 145, {8400, bottomLine, 1545, cellHeight});
    caption(s, panel, 144, {9960, bottomLine, cellWidth, cellHeight});
}

}  // namespace allindia
