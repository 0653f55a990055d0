#include "support/random_walk.h"

#include "district/palvera.h"

TEST(PalveraRandomWalk, NeverCrashesAndKeepsOneScreenAndOnePicturePerGroup) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        forms::RecordingMessages messages;
        forms::RecordingPrinter printer;
        forms::Program program(messages, printer);
        district::registerPalvera(program);
        program.start(district::palveraStartScreen);
        if (!program.current()) GTEST_SKIP() << "no start screen";
        walk::randomWalk(program, seed, 600);
        if (HasFailure()) FAIL() << "seed " << seed;
    }
}
