/*
 * Passes each log line to one process-wide, replaceable sink, or to standard error while none is
 * set.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace drav::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view line) {
    if (CurrentSink()) return CurrentSink()(level, line);
    constexpr const char* LABELS[] = {"info", "warning", "error"};
    // The precision bounds the print, since a string_view need not end in zero.
    std::fprintf(stderr, "%s: %.*s\n", LABELS[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

}  // namespace drav::Log
