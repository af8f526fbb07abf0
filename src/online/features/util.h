#pragma once

#include <iterator>
#include <string>

#include "engine/math/color.h"

/// The SDK's odds and ends. `LoadAsset` is in load_asset.h.
namespace drav::Velmora::Util {

constexpr char LOCAL_POST_LIST_DATA_KEY[] = "LOCAL_POST_LIST_DATA_KEY";
constexpr char PREFABS_KEY_LAUNCH_COUNT[] = "app_launch_count";

/// Adds this start to the saved count. The game-server client calls it when it wakes.
void CountAppLaunch();
/// 0 until this start has been counted.
int GetAppLaunchCount();
void CleastAppLaunchCount();
/// One more, or the count as it is when it can grow no further: saved counts may have been written by hand.
int CountedUp(int count);

std::string WithColorTag(std::string_view text, Color color);

template <class List>
bool IsSafeRange(const List* list, int index) {
    return list && index >= 0 && index < std::ssize(*list);
}

int ToInt(float value);
/// These two round the value as it is written in decimal, halves away from zero.
int RoundToInt(float value);
float Round(float value, int digits);

}  // namespace drav::Velmora::Util
