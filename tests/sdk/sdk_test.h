#pragma once

#include "support/event_journal.h"
#include "support/game_test.h"

namespace drav {

/// A signed-in game, and what its event services' stand-ins have written down.
class SdkTest : public GameTest {
protected:
    static std::vector<std::string> TakeEvents(const std::string& service) { return EventJournal::TakeEvents(service); }
    static std::vector<std::string> TakeSummaries(const std::string& service) {
        return EventJournal::TakeSummaries(service);
    }
};

}  // namespace drav
