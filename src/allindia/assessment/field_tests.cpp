/*
 * Holds the fixed content of the two field test grids as two constant tables, each built on its
 * first request and handed out by reference. A row ties one score field to four captions, twelve
 * picture indices and twelve texts; the last two are looked up by class first and by cell second.
 * The rating step reads the scores through the two order lists for the overall status, then walks
 * the rows to rate each test. The picture lists take their positions and art keys from the same
 * rows, so a change here moves or renames pictures as well as changing what a click shows.
 */
#include "allindia/assessment/field_tests.h"

namespace allindia::assessment {

namespace {

// The status word and three texts of one class, exactly as the screen writes them.
Cells words(const char* status, const char* situation, const char* causes, const char* recommendations) {
    // Four separate parameters make the compiler insist on all four texts. A bare initialiser list
    // with one text too few would still compile and leave a null pointer in the last cell. The
    // array keeps only the pointers, so the arguments must outlive the grid, as string literals
    // do. A text meant to be blank is passed as an empty string.
    return {status, situation, causes, recommendations};
}

}  // namespace

// Soil hardness, infiltration, structure, aggregates and pH. To follow one result: an
// infiltrometer score classed as average has class index 1, which selects pictures 18 to 21. The
// situation is cell 1 of that group, so it is Picture6(19), placed with the second column's left
// 2520 and width 1815 and the row's top 1920 and height 1095. Indices 12 and 13 are missing from
// the rows because the grid's title and column headings use them. The numbering has other gaps
// too, so an index can't be worked out from its row, class and cell.
const FieldTestGrid& physicalGrid() {
    // The values are matched to the struct members by position alone. Many neighbours have the
    // same type, so two swapped numbers or strings, such as a row's top and height, would still
    // compile. Within a row the three groups must stay in the order poor, average, good, because
    // the class is cast to an index. Neighbouring pictures overlap by 15 units: the first row ends
    // at 720 + 1215 = 1935 and the next starts at 1920, so a new height means moving the rows
    // below it.
    static const FieldTestGrid grid{
        "Picture6",
        "Picture1(1)",
        {
            {"Text2(1)", "penetrometer", {"Label1(3)", "Label1(19)", "Label1(30)", "Label1(41)"},
             {{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}},
             {{
                 words("Poor", "Soil is very hard at the surface alongwith hard layer at greater depth. ", "Compacted by traffic, livestock or by overworking. Very low organic matter content. ", "Addition of organic matter, crop residues, green manuring, soil ammendments, avoid heavy traffic and overworking"),
                 words("Average", "Soil is moderately hard and penetrated with pressure. ", "Low to medium in organic matter, Compacted due to improper management and formation of hard pan by soil inverting cultivators ", "Avoid heavy traffic and overworking, improve organic matter content level by addition of manures and incorporation of crop residues"),
                 words("Good", "Soil is not hard and penetrated with light pressure.  ", "Moderate to high in organic matter content, No adverse effect of compaction observed", "Avoid heavy traffic and overworking, maintain organic matter content level by regular addition"),
             }},
             720, 1215},
            {"Text2(2)", "infiltrometer", {"Label1(4)", "Label1(20)", "Label1(31)", "Label1(42)"},
             {{{14, 15, 16, 17}, {18, 19, 20, 21}, {22, 23, 24, 25}}},
             {{
                 words("Poor", "Clayey soil, water logged or saturated", "Clayey soil, lack of pore spaces, channels or burrows in soil,loss of topsoil soil compaction, poor soil structure,  ", "Addition of soil ammendments, organic matter, deep ploughing"),
                 words("Average", "Loamy soil,good water retention  ", "With adequate pore spaces, channels or burrows in soil,rich in organic matter content ", "Maintain organic matter content, avoid compaction"),
                 words("Good", "Loamy to sandy loam soils, with high infiltration rates", "Higher proportion of sand with lot of macropores", "Addition of soil ammendments, organic matter,apply compaction through heavy machinery"),
             }},
             1920, 1095},
            {"Text2(5)", "structure", {"Label1(7)", "Label1(12)", "Label1(23)", "Label1(34)"},
             {{{26, 27, 28, 30}, {31, 32, 33, 34}, {35, 36, 37, 38}}},
             {{
                 words("Poor", "Powdery soil, absence of crumbs, excessive clods ", "Lack of soilbinding substances and processes, low soil organic matter, topsoil loss and compaction, low organic matter, 'puddling of wet soil. ", "Addition of organic manure and ammendments, introduce worm mother culture,check erosion, avoid compaction."),
                 words("Average", "Moderate crumbs and clods", "Moderate granulation, medium soil organic matter, presence of worms, low to moderate organic matter.", "Addition of organic manure and need based ammendments, promote worm culture."),
                 words("Good", "Mostly crumbs", "Well structured soil, presence of high number of worms, moderate to high in organic matter content", "Addition of organic manures"),
             }},
             3000, 975},
            {"Text2(6)", "aggregates", {"Label1(8)", "Label1(13)", "Label1(24)", "Label1(35)"},
             {{{39, 40, 41, 42}, {43, 44, 45, 46}, {47, 48, 49, 50}}},
             {{
                 words("Poor", "Soil particles disperse very fast when wet ", "Topsoil loss, compaction, low organic matter, excess tillage, poor mixing of soil by soil animals, acidic conditions ", "Addition of organic matter and soil ammendments, check soil erosion, avoid compaction, introduction of worm mother culture"),
                 words("Average", "Soil particles disperse moderately slow when wet", "Moderate topsoil loss, compaction, low to medium organic matter, excess tillage, acidic conditions ", "Need based addition of organic matter and soil ammendments, check soil erosion, avoid compaction"),
                 words("Good", "Soil particles disperse slowly when wet", "Slight erosion, medium organic matter, mild acidic conditions ", "Need based addition of organic matter and soil ammendments"),
             }},
             3960, 975},
            {"Text2(8)", "soil-ph", {"Label1(10)", "Label1(15)", "Label1(26)", "Label1(37)"},
             {{{51, 52, 53, 54}, {56, 57, 58, 59}, {61, 62, 63, 64}}},
             {{
                 words("Poor", "Very high level of acidity / alkalinity", "Excess application of nitrogen through inorganic fertilisers, poor drainage, very low organic matter content, shallow top soil.", "Addition of large quantity of organic matter, green manuring, application of soil ammendments,check soil erosion."),
                 words("Average", "Moderate level of acidity / alkalinity", "Application of nitrogen mostly through inorganic fertilisers, poor drainage, low to moderate organic matter.", "Addition of organic matter, green manuring, need based application of soil ammendments,check soil erosion."),
                 words("Good", "Low level of acidity / alkalinity", "Application of ample quantity of organic matter, well drained, slightly acidic to neutral soil pH.", "Need based addition of organic matter, need based application of soil ammendments."),
             }},
             4920, 1095},
        },
        {"Text2(1)", "Text2(2)", "Text2(5)", "Text2(6)", "Text2(8)"},
        {"Text2(1)", "Text2(2)", "Text2(5)", "Text2(6)", "Text2(8)"},
        {1680, 2520, 4320, 7920},
        {855, 1815, 3615, 3615},
        "Label2(28)",
        "OVERALL SOIL PHYSICAL HEALTH STATUS",
        "Label2(29)",
        "Picture5",
        45,
        false,
    };
    // The table is a function-local static, so it is built once, on the first call, and the
    // reference stays good until the program shuts down. Callers can keep references to its rows,
    // because the const object never changes its vector.
    return grid;
}

// Ground cover, soil life, roots, earthworms and leaf colour. Here the rows are in filling order,
// not in order from top to bottom: roots comes third but has the lowest place, at 4560, below
// earthworms at 2640 and leaf colour at 3600. The two score lists differ as well, since Text2(0)
// is read first but added second. Both lists must name the same five fields: only the reading pass
// checks for empty scores, and the adding pass takes each number without looking again.
const FieldTestGrid& biologicalGrid() {
    // Cells, headings and status pictures all share the array Picture7 here, so their indices must
    // not collide: the cells take 0 to 59, the headings 60 to 62 and the status 63 to 66. A good
    // overall status has level 2 and so shows Picture7(65). The last flag of the grid makes the
    // status word appear along with that picture. The extra true on the leaf colour row does the
    // same for its four cells, which are then written on both screens, blank texts included.
    static const FieldTestGrid grid{
        "Picture7",
        "Picture1(4)",
        {
            {"Text2(0)", "ground-cover", {"Label1(2)", "Label1(18)", "Label1(29)", "Label1(40)"},
             {{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}},
             {{
                 words("POOR", "Ground plants are absent ", "Unsuitable plant type(s), soil compaction, erosion, shading, trampling (especially when wet), overstocking ", "Plantation of suitable plant type, correction of causal factor"),
                 words("Average", "Plant growth is moderate to poor  ", "Plants weekly developed with prominent deficiency symptoms, soil compaction, moderate erosion", "Correction of causal factor with adequate supply of organic manure and ammendments"),
                 words("Good", "Satisfactory plant growth and average yields  ", "Plants well developed with occassional deficiency symptoms, low erosion", "Need based correction of causal factor"),
             }},
             840, 855},
            {"Text2(3)", "soil-life", {"Label1(5)", "Label1(21)", "Label1(32)", "Label1(43)"},
             {{{12, 13, 14, 15}, {16, 17, 18, 19}, {20, 21, 22, 23}}},
             {{
                 words("POOR", "Lack of habitat, absence of food for fauna, poor soil structure", "Low soil organic matter, high frequency or intensity of tillage, excessive mortality from regular use of persistant chemical(s) such as copper ", "Addition of organic manure, restriction in chemical application,Minimum tillage,"),
                 words("Average", "Moderate population", "Moderate to high frequency or intensity of tillage, mortality from past use of pesticides ", "Addition of organic manure,Minimum tillage, need based chemical application"),
                 words("Good", "High population", "High organic matter in the soil, No chemical application, less tillage", "Maintain/ addition of organic matter, need based chemical application "),
             }},
             1680, 975},
            {"Text2(4)", "roots", {"Label1(6)", "Label1(22)", "Label1(33)", "Label1(44)"},
             {{{24, 25, 26, 27}, {28, 29, 30, 31}, {32, 33, 34, 35}}},
             {{
                 words("POOR", "Very hard soil, lacking porosity, poor plant nutrition, root disease", "Loss of topsoil, poor soil structure, soil compaction, soil pH not suitable for crop, low organic matter, presence of soilborne pathogen, rootfeeding insects ", "Check erosion, addition of organic manure and soil ammendments to improve physical and biological properties, need based pesticide application"),
                 words("Average", "Moderately hard soil, average porosity, nutrient deficiency", "Moderately eroded, soil compaction, soil pH not adequate, medium in organic matter, ", "Check soil erosion,addition of organic manures, avoid compaction"),
                 words("Good", "Friable soil, good porosity, medium in organic matter", "Medium in organic matter, erosion slight, no compaction, good structure", "Need based organic matter application and pesticide usage"),
             }},
             4560, 975},
            {"Text2(7)", "earthworms", {"Label1(9)", "Label1(14)", "Label1(25)", "Label1(36)"},
             {{{48, 49, 50, 51}, {52, 53, 54, 55}, {56, 57, 58, 59}}},
             {{
                 words("POOR", "pH unfavourable, poor food supply, low porosity, chemicals usage", "Low pH, sparse litter and low organic matter content, low populations of fungi and bacteria, loss of topsoil, soil compaction, poor structure, predators and parasites, mortality due to use of  cumulative chemical(s) such as copper ", "Application of soil ammendment, organic matter addition, restricted chemical usage, introduction of worm mother culture, restricted use of heavy machinery"),
                 words("Average", "Low food supply, moderate porosity, chemicals usage", "Low to moderate organic matter content, moderately compacted, moderately well structured ", "Need based pplication of soil ammendment, organic matter addition, need based chemical usage, low soil disturbance and compaction. \""),
                 words("Good", "Medium organic matter content, favourable pH, low chemical usage\"", "Moderate organic matter content, well structured soil, free of predators ", "Need based pplication of soil ammendment, organic matter addition, need based chemical usage. \""),
             }},
             2640, 1095},
            {"Text2(9)", "leaf-colour", {"Label1(11)", "Label1(16)", "Label1(27)", "Label1(38)"},
             {{{36, 37, 38, 39}, {40, 41, 42, 43}, {44, 45, 46, 47}}},
             {{
                 words("POOR", "unthrifty plant ", "soil problem as indicated in tests 19, one or more essential nutrients deficient or unavailable (confirm via soil or leaf analysis), low organic matter, disease, waterlogging ", ""),
                 words("Average", "", "", ""),
                 words("Good", "", "", ""),
             }},
             3600, 1095, true},
        },
        {"Text2(0)", "Text2(3)", "Text2(7)", "Text2(9)", "Text2(4)"},
        {"Text2(3)", "Text2(0)", "Text2(7)", "Text2(9)", "Text2(4)"},
        {0, 840, 2640, 6240},
        {855, 1815, 3615, 3615},
        "Label2(30)",
        "OVERALL SOIL BIOLOGICAL HEALTH STATUS",
        "Label2(31)",
        "Picture7",
        63,
        true,
    };
    // Both state screens use this same object. Whether a result appears as pictures or as words is
    // decided by the edition passed to the rating functions, with the grid only adding words
    // beside the pictures where its flags ask for them.
    return grid;
}

}  // namespace allindia::assessment
