/*
 * Runs the shared seeded random walk over the registered screens from their start screen.
 */
#include "support/random_walk.h"

#include "allindia/tendrik.h"

TEST(TendrikRandomWalk, NeverCrashesKeepsOneScreenAndReachesEveryScreen) {
    walk::walkEverySeed(allindia::registerTendrik, allindia::tendrikStartScreen, {"AP"});
}
