#include "engine/core/quit_signals.h"

#include "support/engine_test.h"

#include <unistd.h>

#include <csignal>

namespace drav {
namespace {

volatile std::sig_atomic_t heardBefore = 0;

using QuitSignalsTest = EngineTest;

/// An interrupt or a request to end from outside ends the game as its own Quit does, and leaves the process as it was.
TEST_F(QuitSignalsTest, EndTheFrameLoopAsAQuitDoesAndGiveTheHandlersBack) {
    for (const int number : {SIGINT, SIGTERM}) {
        Restart();
        heardBefore = 0;
        const auto before = std::signal(number, [](int) { heardBefore = 1; });
        {
            const QuitSignals signals(*engine);
            Step();
            EXPECT_FALSE(engine->IsQuitting());
            std::raise(number);
            Step();
            EXPECT_TRUE(engine->IsQuitting()) << number;
            EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("received; the game ends as on a quit.")));
        }
        EXPECT_EQ(heardBefore, 0);
        std::raise(number);
        EXPECT_EQ(heardBefore, 1);
        std::signal(number, before);
    }
}

/// A frame that never ends would never answer the signal; the process ends as it would without a handler.
TEST_F(QuitSignalsTest, AFrameThatHoldsTheSignalUpDoesNotKeepTheProcessAlive) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const QuitSignals signals(*engine);
            std::raise(SIGTERM);
            for (;;) pause();
        },
        testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace drav
