#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace drav {

/// A headless, seeded engine with a data folder of its own. A test fails if it leaves an error line in the log that
/// it has not taken with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and starts a new one from `options`, on the same data folder.
    void Restart();

    void Step(int frames = 1);
    /// Steps through that many real seconds.
    void RunFor(float seconds);
    /// Steps until `done` holds; false if it still does not after that many real seconds of game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 30);

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    EngineOptions options;
    std::optional<Engine> engine;
    /// Every line so far, of all three levels.
    std::vector<std::string> logLines;

private:
    std::vector<std::string> _errors;
    Log::Sink _previousSink;
};

/// For `EXPECT_THAT(position, IsNear(...))`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

}  // namespace drav

namespace glm {
void PrintTo(const vec3& v, std::ostream* out);
}
