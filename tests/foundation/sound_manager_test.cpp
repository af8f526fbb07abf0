/*
 * Plays loops, music and effects through a mixer opened as a loopback and judges most steps by the
 * loudest sample that comes out. Each check of audibility moves time on by 1.1 seconds before it
 * listens, so the steps of a test depend on their order. The last test builds a small player of
 * its own to see how a doubled clip name is reported.
 */
#include "foundation/sound_manager.h"

#include "engine/core/scenes.h"
#include "scenes/sound_player.h"
#include "support/engine_test.h"

namespace drav {
namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() { Begin(); }

    void Begin() {
        Mixer::Instance().OpenLoopback();
        BuildSoundPlayer();
    }

    static SoundManager& Player() { return *SoundManager::Instance(); }

    /// Lets every fade run out, then listens.
    bool IsAudible() {
        RunFor(1.1f);
        // What this first stretch returns is thrown away, so the 0.6 seconds after it decide
        // alone.
        Mixer::Instance().Listen(0.1f);
        return std::ranges::max(Mixer::Instance().Listen(0.6f)) > 0.01f;
    }
};

TEST_F(SoundManagerTest, LoopsPauseResumeAndEndWithTheirScene) {
    EXPECT_EQ(Player().PlaySFXLoop("NoSuchSound"), SoundManager::NO_LOOP);
    Player().StopSFXLoop(Player().PlaySFXLoop("FireLoop"));
    EXPECT_FALSE(IsAudible());
    // Stopping a loop does not free its number: the unknown name took none, FireLoop took 1, and
    // this one gets 2.
    EXPECT_EQ(Player().PlaySFXLoop("WhirlSwing"), 2);
    EXPECT_TRUE(IsAudible());

    // One resume must undo both pauses, so pauses are not counted.
    Player().PauseLoopSFX();
    Player().PauseLoopSFX();
    EXPECT_FALSE(IsAudible());
    Player().ResumeSFX();
    EXPECT_TRUE(IsAudible());

    Scenes::Instance().Register("Next", [] {});
    Scenes::Instance().LoadNow("Next");
    EXPECT_FALSE(IsAudible());
}

TEST_F(SoundManagerTest, MusicOutlastsScenesAndFollowsFocusAndItsSwitch) {
    Player().PlayBGM("LobbyBGM");
    Scenes::Instance().Register("Next", [] {});
    Scenes::Instance().LoadNow("Next");
    EXPECT_TRUE(IsAudible());
    engine->SetFocused(false);
    EXPECT_FALSE(IsAudible());
    engine->SetFocused(true);
    EXPECT_TRUE(IsAudible());
    Player().SetMusicVolume(0);
    EXPECT_FALSE(IsAudible());

    Restart();
    // The player is built again after the restart; the music volume of 0 was kept, and the
    // untouched sound volume reads 1.
    Begin();
    EXPECT_EQ(Player().MusicVolume(), 0);
    EXPECT_EQ(Player().SoundVolume(), 1);
}

TEST_F(SoundManagerTest, BusySourcesComeBackAfterRealTime) {
    // Scaled time stands still for the whole test, so the sources used up below have to come back
    // on real time.
    Time::SetScale(0);
    while (logLines.empty()) Player().PlaySFX("Click");
    EXPECT_THAT(logLines.back(), testing::EndsWith("SFX name : Click"));
    EXPECT_EQ(Player().PlaySFXLoop("FireLoop"), SoundManager::NO_LOOP);
    RunFor(0.1f);
    EXPECT_EQ(Player().PlaySFXLoop("FireLoop"), 1);
}

using SoundListTest = EngineTest;

TEST_F(SoundListTest, ASoundListedTwiceIsSaidInOneLine) {
    Mixer::Instance().OpenLoopback();
    Template("SoundManager", [](Object& root) {
        SoundManager& player = root.Add<SoundManager>();
        player._sfxClips = {{"Click", std::make_shared<AudioClip>("effects/FireLoop")},
                            {"Click", std::make_shared<AudioClip>("effects/Click")}};
        root.AddChild("Effects").Add<AudioSource>();
        root.AddChild("Music").Add<AudioSource>();
    }).Instantiate();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("사운드가 두 번 등록되었습니다. name : Click")));
}

}  // namespace
}  // namespace drav
