#pragma once

#include <atomic>

#include "engine/core/engine.h"
#include "server/backend.h"
#include "server/http_listener.h"

namespace drav {

/// The real server on a free port of this process, with seeded draws and a clock that follows the game's frames.
class LocalServer : public Tracked {
public:
    explicit LocalServer(const std::filesystem::path& dataDir);

    /// Points the options of an engine that is about to start at this server and its time.
    void Configure(EngineOptions& options) const;
    /// Ties the clock to the running engine, and makes each of its requests take exactly one frame.
    void Attach();

    /// Lets time pass on the server alone, as if the game had been closed that long.
    void AdvanceClock(int seconds) { _skipped += seconds; }

    server::Account GetAccount(int uid);
    void EditAccount(int uid, const std::function<void(server::Account&)>& edit);
    /// What the analytics endpoint has received.
    std::vector<server::AnalyticsEvent> Events();

    server::Backend& Backend() { return _backend; }

private:
    std::atomic<int> _engineTime;
    std::atomic<int> _skipped = 0;
    server::Backend _backend;
    server::HttpListener _listener;
};

}  // namespace drav
