// Random walks that start on each state screen with its selection chain open,
// so the chain's steps, the requirement buttons and the requirement table are
// clicked among everything else, with lists picked and texts typed at random.
#include "support/random_walk.h"

#include "allindia/tendrik.h"

TEST(RequirementRandomWalk, FromAnOpenChainOnEitherStateScreen) {
    for (const char* screen : {"Form3", "Form4"}) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            forms::RecordingMessages messages;
            forms::RecordingPrinter printer;
            forms::Program program(messages, printer);
            allindia::registerTendrik(program);
            program.switchTo(screen);
            forms::Screen* s = program.current();
            ASSERT_NE(s, nullptr);
            // Physical, biological and chemical health, then DETERMINE SOIL HEALTH opens the chain.
            for (const char* step : {"Command1", "Command37", "Command38", "Command6", "Command5"}) s->click(step);
            ASSERT_TRUE(s->isVisible("Command69")) << screen;
            walk::randomWalk(program, seed, 400);
            if (HasFailure()) FAIL() << screen << " seed " << seed;
        }
    }
}
