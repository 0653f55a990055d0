/*
 * Expands an edition's short row into the full CropRow that the dose engine takes. A null cultivar
 * falls back to the bare crop name and a null yield range to the target yield, while the caption
 * names are worked out from the row number and the first dose slot.
 */
#include "card/crop_row_data.h"

#include <string>

#include "card/card_ids.h"
#include "forms/numbers.h"

namespace card {

// r runs from 0 to 5: row 0 shows in Label7(21) to (23) and (39) to (41), row 5 in (36) to (38)
// and (54) to (56). A row 6 would write over row 0's second combination.
CropRow cropRow(int r, const CropRowData& d) {
    const std::string crop = d.crop;
    const int dose = d.firstDoseSlot;
    std::optional<StraightProducts> straight;
    // Zero decimals is a real setting (whole numbers), so the test for "none" is a negative count.
    if (d.straightDecimals >= 0)
        straight = StraightProducts{{label6(dose + 40), label6(dose + 41), label6(dose + 42)}, d.straightDecimals};
    return CropRow{
        crop,
        d.cultivar ? crop + " (" + d.cultivar + ")" : crop,
        crop,
        d.yieldRange ? d.yieldRange : forms::numberText(d.targetYield),
        d.targetYield,
        d.coefficients,
        d.manureCredit,
        d.nCap,
        d.nFloor,
        d.referenceDose,
        d.mopCap,
        {label6(dose), label6(dose + 1), label6(dose + 2)},
        straight,
        {label7(21 + 3 * r), label7(22 + 3 * r), label7(23 + 3 * r)},
        {label7(39 + 3 * r), label7(40 + 3 * r), label7(41 + 3 * r)},
    };
}

}  // namespace card
