/*
 * Registers one factory for each record of the one-level table, under the record's screen id.
 */
#include "district/one_level_screens.h"

#include "district/one_level_screen.h"
#include "district/one_level_table.h"
#include "district/sample_data.h"

namespace district {

void registerOneLevelScreens(forms::Program& program) {
    for (const OneLevelSettings& settings : oneLevelScreens()) {
        // Capturing the record by reference works because the table is a static that outlives the
        // factories. The sample set is looked up when the factory runs, not at registration.
        program.registerScreen(settings.id, [&settings](forms::Program& p) {
            return makeOneLevelScreen(p, settings, sampleSet(settings.folder));
        });
    }
}

}  // namespace district
