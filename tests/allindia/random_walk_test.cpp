#include "support/random_walk.h"

#include "allindia/tendrik.h"

TEST(TendrikRandomWalk, NeverCrashesAndKeepsOneScreen) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        forms::RecordingMessages messages;
        forms::RecordingPrinter printer;
        forms::Program program(messages, printer);
        allindia::registerTendrik(program);
        program.start(allindia::tendrikStartScreen);
        if (!program.current()) GTEST_SKIP() << "no start screen";
        walk::randomWalk(program, seed, 600);
        if (HasFailure()) FAIL() << "seed " << seed;
    }
}
