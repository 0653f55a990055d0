/*
 * Runs the shared random walk over the district program's registered screens.
 */
#include "support/random_walk.h"

#include "district/palvera.h"

TEST(PalveraRandomWalk, NeverCrashesKeepsOneScreenAndOnePicturePerGroupAndReachesEveryScreen) {
    walk::walkEverySeed(district::registerPalvera, district::palveraStartScreen, {});
}
