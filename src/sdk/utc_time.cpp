/*
 * Measures the time since a UTC moment and formats moments for reports, treating NEVER apart.
 */
#include "sdk/utc_time.h"

#include "engine/core/time.h"

#include <fmt/chrono.h>

#include <limits>

namespace drav::Velmora {

double SecondsSince(UtcTime time) {
    // Subtracting the lowest time point would overflow the clock's count.
    if (time == NEVER) return std::numeric_limits<double>::max();
    return std::chrono::duration<double>(Time::UtcNow() - time).count();
}

std::string ReportTimeText(UtcTime time) {
    if (time == NEVER) return "0001/01/01 12:00:00";
    return fmt::format("{:%Y/%m/%d %I:%M:%S}", fmt::gmtime(time));
}

}  // namespace drav::Velmora
