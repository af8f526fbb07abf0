#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <string>

namespace drav::Util {

/// The squared distance; compare it with a squared range.
inline float DistanceNoSqrt(Vec3 a, Vec3 b) {
    return Dot(a - b, a - b);
}

// Points on Bézier curves; `t` is clamped to 0..1.
Vec3 bezier2(float t, Vec3 p0, Vec3 p1, Vec3 p2);
Vec3 bezier2(float t, const Object& p0, const Object& p1, const Object& p2);
Vec3 bezier3(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
Vec3 bezier3(float t, const Object& p0, const Object& p1, const Object& p2, const Object& p3);

/// 1234567 gives "1M 234k 567"; from 10^15 on the text is empty.
std::string BingIntegerToUnitString(std::int64_t number);

template <class Array, class Value>
void MemSet(Array& array, const Value& value) {
    std::fill(std::begin(array), std::end(array), value);
}

}  // namespace drav::Util
