#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>

namespace drav {
namespace {

std::string MakeDataFolder() {
    std::string path = std::filesystem::temp_directory_path() / "drav-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

MATCHER_P2(IsWithin, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace

EngineTest::EngineTest() {
    _previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == Log::Level::Error) _errors.emplace_back(line);
    });
    options.dataDir = MakeDataFolder();
    Restart();
}

EngineTest::~EngineTest() {
    engine.reset();
    Log::SetSink(std::move(_previousSink));
    std::filesystem::remove_all(options.dataDir);
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged.";
}

void EngineTest::Restart() {
    engine.emplace(options);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step();
}

void EngineTest::RunFor(float seconds) {
    Step(RoundToInt(seconds / Engine::FIXED_FRAME));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frames = RoundToInt(seconds / Engine::FIXED_FRAME); !done(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

}  // namespace drav

void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
