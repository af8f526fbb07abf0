/*
 * Evaluates Bézier curves and writes large numbers with unit suffixes.
 */
#include "foundation/util.h"

#include <fmt/core.h>

namespace drav::Util {

Vec3 bezier2(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vec3 bezier2(float t, const Object& p0, const Object& p1, const Object& p2) {
    return bezier2(t, p0.Position(), p1.Position(), p2.Position());
}

Vec3 bezier3(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // One round of interpolation turns four points into three, which `bezier2` finishes.
    return bezier2(t, Lerp(p0, p1, t), Lerp(p1, p2, t), Lerp(p2, p3, t));
}

Vec3 bezier3(float t, const Object& p0, const Object& p1, const Object& p2, const Object& p3) {
    return bezier3(t, p0.Position(), p1.Position(), p2.Position(), p3.Position());
}

std::string BingIntegerToUnitString(std::int64_t number) {
    std::int64_t unit = 1000;
    // Negative numbers end here too, without a suffix.
    if (number < unit) return std::to_string(number);
    for (const char suffix : {'k', 'M', 'B', 'T'}) {
        // The first unit that leaves fewer than 1000 leads: 1234567 gives 1234 for k, which is
        // passed over, and 1 for M.
        if (number / unit < 1000) {
            const std::int64_t rest = number % unit;
            const std::string head = std::to_string(number / unit) + suffix;
            if (rest == 0) return head;
            // Only the digits that follow a k are padded: 1005 gives "1k 005", but 1000005 gives
            // "1M 5".
            return head + ' ' + (suffix == 'k' ? fmt::format("{:03}", rest) : BingIntegerToUnitString(rest));
        }
        unit *= 1000;
    }
    return {};
}

}  // namespace drav::Util
