/*
 * Checks the sound assets and the mixer that plays them. The first two tests work on patches
 * alone, synthesising or parsing them without a mixer. The mixer tests judge what Listen returns,
 * either after OpenLoopback or after an Open that a HeldSoundDevice keeps pending until Release.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"
#include "support/held_sound_device.h"

namespace drav {
namespace {

TEST(Sounds, NoneIsSilentClipsOrClicks) {
    for (const std::string folder : {"effects", "tunes"}) {
        const std::vector<std::string> names = Assets::List("sounds/" + folder);
        // An empty listing would let the loop below pass without checking a sound.
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const AudioClip clip(folder + "/" + name);
            const std::vector<int16_t> samples = Synthesise(clip.GetPatch());
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // Both signs promote int16_t to int, so std::max gets two equal types and a lowest of
            // -32768 becomes 32768 without overflow.
            const int peak = std::max(-lowest, +highest);
            EXPECT_GT(peak, INT16_MAX * 0.05);
            EXPECT_LT(peak, INT16_MAX * 0.6);
            // The last sample of a loop is followed by its first, so a jump between them clicks:
            // with a peak of 8000 they must lie less than 1000 apart.
            if (clip.GetPatch().loop > 0) {
                EXPECT_LT(std::abs(samples.front() - samples.back()), peak / 8);
            } else {
                // A one-shot starts from silence and ends in it: with a peak of 8000 both ends
                // together must stay under 80.
                EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), peak / 100);
            }
        }
    }
}

TEST(Sounds, ABadFileIsReportedWithItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"voices": [{"wave": "kazoo"}]})", "\"wave\""},
        {R"({"voices": [{"wave": "sine", "notes": "C4 H4"}]})", "\"H4\""},
        {R"({"voices": [{"wave": "sine", "length": -1}]})", "\"length\""},
        {R"({"loop": 1, "voices": [{"wave": "sine", "notes": "C4 D4 E4"}]})", "\"notes\""},
        {R"({"voices")", "JSON"},
    };
    for (const auto& [text, field] : cases) {
        EXPECT_THAT(
            [&] { Patch::Parse(text, "bad.json"); },
            testing::ThrowsMessage<AssetError>(AllOf(testing::StartsWith("bad.json"), testing::HasSubstr(field))));
    }
}

using MixerTest = EngineTest;

TEST_F(MixerTest, TwiceThePitchPlaysInHalfTheTime) {
    Mixer& mixer = Mixer::Instance();
    mixer.OpenLoopback();
    const AudioClip clip("effects/FlameBreath");
    for (const float pitch : {1.0f, 2.0f}) {
        mixer.PlayOnce(clip, 1, pitch);
        // Two seconds must hold the whole clip. The quiet tail is then cut off, so the samples
        // left measure how long it was audible.
        std::vector<float> heard = mixer.Listen(2);
        while (!heard.empty() && std::abs(heard.back()) < 1e-3f) heard.pop_back();
        EXPECT_NEAR(static_cast<float>(heard.size()) / SAMPLE_RATE, clip.Length() / pitch, 0.05f);
        RunFor(1);
    }
}

/// Sound that a slow device would have missed is not made up for late, but a loop still wanted when it arrives is
/// heard from then on, with what was changed about it meanwhile.
TEST_F(MixerTest, WhileTheDeviceOpensOneShotsAreLostAndLoopsWaitForIt) {
    Mixer& mixer = Mixer::Instance();
    const auto isAudible = [&] {
        mixer.Listen(0.1f);
        return std::ranges::max(mixer.Listen(0.5f)) > 0.01f;
    };
    HeldSoundDevice device;
    mixer.Open(device.Opener());

    mixer.PlayOnce(AudioClip("effects/Click"), 1, 1);
    // A loop stopped before the device arrives must not be heard afterwards.
    mixer.Stop(mixer.PlayLoop(AudioClip("effects/FireLoop"), 1, 1, 0.1f), 0);
    const Mixer::VoiceId whirl = mixer.PlayLoop(AudioClip("effects/WhirlSwing"), 1, 1, 0.1f);
    EXPECT_NE(whirl, 0u);
    // At pitch 0 the waiting loop stays silent once the device is there, so the first check after
    // the opening hears neither the click, the fire loop nor this one.
    mixer.SetPitch(whirl, 0);
    Step(10);
    device.Release();
    ASSERT_TRUE(AwaitDevice([&] { return !mixer.IsOpening(); }, [&] { Step(); }));
    EXPECT_LT(std::ranges::max(mixer.Listen(0.6f)), 0.01f);

    // The id handed out before there was a device still controls the loop.
    mixer.SetPitch(whirl, 1);
    RunFor(0.2f);
    EXPECT_TRUE(isAudible());
    mixer.Stop(whirl, 0);
    RunFor(0.1f);
    EXPECT_FALSE(isAudible());
}

/// A game that stays silent because its sound server does not answer says why, once, and not before it is slow.
TEST_F(MixerTest, ADeviceStillOpeningAfterFiveSecondsIsSaidOnce) {
    const auto saidSlow = [&] {
        return std::ranges::count_if(
            logLines, [](const std::string& line) { return line.find("has not opened after 5 s") != line.npos; });
    };
    HeldSoundDevice device;
    Mixer::Instance().Open(device.Opener());
    // 4.9 s and 0.2 s fall on either side of the limit; the 10 s after them would show a repeated
    // message.
    RunFor(4.9f);
    EXPECT_EQ(saidSlow(), 0);
    RunFor(0.2f);
    EXPECT_EQ(saidSlow(), 1);
    RunFor(10);
    EXPECT_EQ(saidSlow(), 1);
    device.Release();
    ASSERT_TRUE(AwaitDevice([] { return !Mixer::Instance().IsOpening(); }, [&] { Step(); }));
    EXPECT_EQ(saidSlow(), 1);
}

TEST_F(MixerTest, AnEngineMayEndWhileItsDeviceStillOpens) {
    HeldSoundDevice device;
    Mixer::Instance().Open(device.Opener());
    Mixer::Instance().PlayLoop(AudioClip("effects/WhirlSwing"), 1, 1, 0);
    Restart();
    EXPECT_FALSE(Mixer::Instance().IsOpening());

    // The device that nobody is left to take is closed where it was opened.
    device.Release();
    // The new mixer is not opening anything, but the opening left over from before Restart still
    // has to finish.
    EXPECT_TRUE(AwaitDevice([] { return !Mixer::IsAnyOpening(); }));
    Mixer::Instance().OpenLoopback();
    EXPECT_TRUE(std::ranges::all_of(Mixer::Instance().Listen(0.5f), [](float sample) { return sample == 0; }));
}

}  // namespace
}  // namespace drav
