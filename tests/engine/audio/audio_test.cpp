#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"

namespace drav {
namespace {

TEST(Sounds, NoneIsSilentClipsOrClicks) {
    for (const std::string folder : {"effects", "tunes"}) {
        const std::vector<std::string> names = Assets::List("sounds/" + folder);
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const AudioClip clip(folder + "/" + name);
            const std::vector<int16_t> samples = Synthesise(clip.GetPatch());
            const auto [lowest, highest] = std::ranges::minmax(samples);
            const int peak = std::max(-lowest, +highest);
            EXPECT_GT(peak, INT16_MAX * 0.05);
            EXPECT_LT(peak, INT16_MAX * 0.6);
            if (clip.GetPatch().loop > 0) {
                EXPECT_LT(std::abs(samples.front() - samples.back()), peak / 8);
            } else {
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
        std::vector<float> heard = mixer.Listen(2);
        while (!heard.empty() && std::abs(heard.back()) < 1e-3f) heard.pop_back();
        EXPECT_NEAR(static_cast<float>(heard.size()) / SAMPLE_RATE, clip.Length() / pitch, 0.05f);
        RunFor(1);
    }
}

}  // namespace
}  // namespace drav
