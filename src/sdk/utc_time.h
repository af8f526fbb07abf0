#pragma once

#include <chrono>
#include <string>

namespace drav::Velmora {

using UtcTime = std::chrono::system_clock::time_point;

/// Stands for a moment that has not happened: earlier than any other.
inline constexpr UtcTime NEVER = UtcTime::min();

double SecondsSince(UtcTime time);

/// "yyyy/MM/dd hh:mm:ss". The hour is that of the 12-hour clock, with nothing to tell the half of the day, because
/// the receivers of the reports read it so.
std::string ReportTimeText(UtcTime time);

}  // namespace drav::Velmora
