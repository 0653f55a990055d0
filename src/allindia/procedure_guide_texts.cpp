/*
 * Keeps the wording and the button geometry of the guide in two tables that are built on first use
 * and then shared. Each function holds a static vector and hands out a const reference to it, so a
 * caller may keep the reference but cannot change the entries through it. The tables meet at one
 * point: the step list belongs to the entry whose button equals infiltrometerButton in the header.
 * Neither function depends on the other, so they can be called in either order.
 */
#include "allindia/procedure_guide_texts.h"

namespace allindia {

// The position of an entry carries meaning, since the list follows the order of the scores: a test
// inserted or moved here shifts the index of those behind it. This is not the order on the window.
// Command2 is second in the list, yet at left 9360 it stands at the right-hand end of the upper
// row, after Command5.
const std::vector<FieldTest>& fieldTests() {
    // The buttons form two rows, at top 480 and top 960, and within a row each begins 15 units
    // before its left neighbour ends: Command1 ends at 480 + 2055 = 2535 and Command3 starts at
    // 2520. A changed width therefore means moving the buttons to its right as well. The long
    // texts are adjacent literals joined with nothing between them, so each piece but the last
    // must end in its own space.
    static const std::vector<FieldTest> tests = {
        // button, caption, left, top, width, heading, procedure text
        {"Command1", "Ground cover ", 480, 480, 2055, "GROUND COVER ASSESSMENT:",
         "Throw the quadrant onto the ground at random and estimate the proportion of bare soil within the "
         "frame. Subtract this from 100% to obtain the ground cover. Examine the surface litter or mulch "
         "and estimate its depth. Note on the test sheet the grade that best matches the soil you see. "
         "Ground plants and mulch supply the organic matter that feeds the soil animals and the microbes, "
         "and the roots of ground plants help keep a good soil structure."},
        {"Command2", "Penetrometer reading", 9360, 480, 2535, "PENETROMETER READING:",
         "Push your homemade penetrometer into the soil as deep as you can with modest effort. Record the "
         "depth of penetration on your assessment sheet. If you hit a stone or a tree root, choose another "
         "spot. The easier the soil is to penetrate, the better the deep root development and water "
         "infiltration."},
        {"Command3", "Infiltrometer reading", 2520, 480, 2295, "INFILTROMETER READING:",
         "If the top 7 cm of soil is dry you must perform this test twice in each location and record the "
         "time of the second test for an accurate assessment. If the soil is saturated (soil at field "
         "capacity), wait for two days for it to dry before you conduct the infiltrometer test."},
        {"Command4", "Diversity of soil life", 4800, 480, 2295, "DIVERSITY OF SOIL LIFE: ",
         "Throw your coat hanger quadrant on the ground in an area not disturbed be earlier tests. Examine "
         "the surface for soil animals and sift carefully through the litter. Note how many different "
         "kinds of soil animals you see: ants, beetles, spiders, slaters, millipedes, mites and the like. "
         "It is the number of varieties that counts, not the numbers: a column of ants counts as one "
         "variety."},
        {"Command5", "Root development", 7080, 480, 2295, "ROOT DEVELOPMENT: ",
         "With your spade cut a 20 cm square hole to a depth of 20 cm. Lift the soil out in one block onto "
         "the plastic sheet. Examine the distribution of the plant roots and complete the root card on the "
         "sheet. The distribution of the fine roots shows you whether the soil structure restricts the "
         "access of the plants to nutrients."},
        {"Command6", "Soil structure", 1560, 960, 1695, "SOIL STRUCTURE: ",
         "Break a small handful of soil away from near the original surface of the block you have dug up "
         "and examine the size and arrangement of the soil aggregates or 'crumbs' (discrete clumps of soil "
         "particles). Under firm finger pressure the soil should be friable, breaking into crumbs up to "
         "about 10 mm across, and roots should be seen to penetrate throughout. Poor structure shows "
         "either as overly solid soil, with hard crumbs, layers or clods, or as very loose soil without "
         "even small crumbs, as in the sand of a beach. A good structure lets air and water pass easily "
         "through the soil, holds water for the plants between rains and resists erosion by wind and by "
         "water."},
        {"Command7", "Aggregate stability", 3240, 960, 2295, "AGGREGATE STABILITY: ",
         "Select three or four peasized soil aggregates from about 10 cm depth, avoiding small stones. "
         "Drop them into 125 ml of water in the small wide-mouthed jar and let them stand for one minute. "
         "Observe whether they break apart or stay intact. If they stay intact, swirl the bottle gently "
         "several times and observe them again; if they are still intact, swirl it vigorously and check "
         "them once again. The aggregates of a healthy soil are normally much more stable in water, and "
         "poor aggregate stability goes with a greater susceptibility of the soil to crusting and erosion. "
         "Repeat the test with a sample taken from 20 cm depth in the same hole."},
        {"Command8", "Earthworms", 5520, 960, 1695, "EARTHWORMS :",
         "Break up your entire soil block into crumbs and place any worms found into a jar. Count the "
         "worms longer than 25 mm, record the count on the sheet and return all the worms to the hole "
         "afterwards. More earthworms indicate favourable soil conditions (more organic matter, high pH, "
         "low chemical residues), and these conditions mostly favour plant growth and good crop yields "
         "too."},
        {"Command9", "Soil pH", 7200, 960, 1695, "SOIL pH: ",
         "Take two small samples of soil from the side of the hole, one from 5 cm and one from 20 cm "
         "depth. Test each sample for pH following the instructions that come with the kit. Acidity "
         "strongly affects the uptake of soil nutrients by the plants and the wellbeing of the organisms "
         "that live in the soil."},
        {"Command10", "Leaf colour", 8880, 960, 1935, "LEAF COLOUR: ",
         "Examining your crop, trees or pasture at the soil test site may reveal plant health problems not "
         "identified by the completed soil tests. In crops and orchards, examine fully formed leaves about "
         "four leaves back from the growth tip. (Young leaves at the tip are often naturally pale or red, "
         "and old leaves nearer the stem may show mottling that is quite normal.)"},
    };
    // The entries point to string literals, which last for the whole program, so even a copied
    // FieldTest stays valid. A text built at run time would need an owner that lives as long.
    return tests;
}

// These captions complement the procedure text of Command3: that text says when to repeat or put
// off the test, while the handling of the ring and the water is told here.
const std::vector<std::string>& infiltrometerSteps() {
    // The commas decide where a step ends: leaving one out would silently join two neighbouring
    // literals and give four entries instead of five. The fifth entry explains the result and asks
    // for no action.
    static const std::vector<std::string> steps = {
        "Clear the area of residue and trim the vegetation as close to the soil as possible without disturbing "
        "the soil.",
        "Push the infiltrometer ring 2 cm into the soil, avoiding cracks and other holes in the ground. The ring "
        "should be nearly level for accurate testing. Use your finger to gently firm the soil around the inside "
        "edge of the ring to prevent leakage of water here.",
        "Carefully pour 500 ml of water into the ring and note the time.",
        "Stop timing when the surface is just glistening.",
        "A higher rate of infiltration will mean your soil will absorb rainfall more quickly, resulting in less run "
        "off and erosion.",
    };
    return steps;
}

}  // namespace allindia
