/*
 * Counts the app's launches and offers small helpers for colours in text and for rounding. The
 * count is kept both in the preferences and in memory, and `SetLaunchCount` writes the two
 * together so that they agree.
 */
#include "online/features/util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/storage/preferences.h"

namespace drav::Velmora::Util {
namespace {

struct Launches {
    int count = 0;
};

void SetLaunchCount(int count) {
    Engine::Local<Launches>().count = count;
    Prefs().SetInt(PREFABS_KEY_LAUNCH_COUNT, count);
    Prefs().Save();
}

long ToByte(float channel) {
    // Clamped so that a channel fits two hex digits: 0.5 gives 128, written 80, and anything above
    // 1 gives FF.
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
}

}  // namespace

void CountAppLaunch() {
    SetLaunchCount(CountedUp(Prefs().GetInt(PREFABS_KEY_LAUNCH_COUNT)));
}

int GetAppLaunchCount() {
    return Engine::Local<Launches>().count;
}

void CleastAppLaunchCount() {
    SetLaunchCount(0);
}

int CountedUp(int count) {
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

std::string WithColorTag(std::string_view text, Color color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                       ToByte(color.a), text);
}

int ToInt(float value) {
    // Cuts towards zero, so -1.7 becomes -1.
    return static_cast<int>(value);
}

int RoundToInt(float value) {
    return static_cast<int>(std::lround(value));
}

float Round(float value, int digits) {
    // Cut to a float's seven digits first, so that 2.675f, which lies just below that, still rounds up.
    const double scale = std::pow(10.0, digits);
    // 2.675f with two digits scales to about 267.499995, which seven digits turn into 267.5. That
    // rounds to 268 and gives 2.68.
    return static_cast<float>(std::round(std::strtod(fmt::format("{:.7g}", value * scale).c_str(), nullptr)) / scale);
}

}  // namespace drav::Velmora::Util
