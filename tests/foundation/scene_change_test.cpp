/*
 * Runs one scene load on a stopped clock and then on a running one, watching the percentage text
 * until the registered builder is called, and then loads the same scene again.
 */
#include "foundation/scene_change.h"

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "player/drav_data.h"
#include "support/game_test.h"

namespace drav {
namespace {

using SceneChangeTest = GameTest;

TEST_F(SceneChangeTest, ALoadCountsUpOnScaledTimeAndIgnoresASecondRequest) {
    SignIn();
    int builds = 0;
    Scenes::Instance().Register("empty", [&] { ++builds; });
    SceneChange& loader = *SceneChange::Instance();

    Time::SetScale(0);
    Step();
    loader.LoadScene("one", "empty");
    loader.LoadScene("two", "Lobby");
    RunFor(3);
    EXPECT_TRUE(loader.Loading->IsActive());
    EXPECT_EQ(loader.Loading_text->GetText(), "0%");
    EXPECT_EQ(DravData::Instance()->_lastScene, "one");

    Time::SetScale(1);
    const double begun = Time::Now();
    std::vector<int> shown;
    // Reads the text before testing for the build, so the last value kept is the one shown at the
    // build, which must be 100.
    const auto watch = [&] {
        shown.push_back(std::stoi(loader.Loading_text->GetText()));
        return builds > 0;
    };
    ASSERT_TRUE(RunUntil(watch, 2.1f));
    // It eases towards 90 and then on to 100, each over a time that grows to a second.
    EXPECT_GT(Time::Now() - begun, 1.2);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 100);
    WaitForScene("empty");
    EXPECT_FALSE(loader.Loading->IsActive());

    // Loading the current scene again must rebuild it, taking the count from 1 to 2.
    loader.LoadScene("empty", "empty");
    WaitForScene("empty");
    EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace drav
