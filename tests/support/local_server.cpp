#include "support/local_server.h"

#include "engine/core/time.h"
#include "engine/net/http.h"

namespace drav {
namespace {

constexpr int NOON_OF_2026_01_01 = 1767268800;

}  // namespace

LocalServer::LocalServer(const std::filesystem::path& dataDir)
    : _engineTime(NOON_OF_2026_01_01),
      _backend({.dataDir = dataDir, .clock = [this] { return _engineTime + _skipped; }, .seed = 1}),
      _listener(_backend, 0) {}

void LocalServer::Configure(EngineOptions& options) const {
    options.serverUrl = _listener.Url();
    options.wallClockStart = std::chrono::system_clock::from_time_t(_engineTime);
}

void LocalServer::Attach() {
    Http::SetLockstep(true);
    Engine::Current().On(Phase::Input).Add(this, [this] {
        _engineTime = std::chrono::system_clock::to_time_t(Time::UtcNow());
    });
}

server::Account LocalServer::GetAccount(int uid) {
    server::Account account;
    _backend.GetDatabase().Transact([&] { account = _backend.GetDatabase().Load(uid); });
    return account;
}

void LocalServer::EditAccount(int uid, const std::function<void(server::Account&)>& edit) {
    server::Database& database = _backend.GetDatabase();
    database.Transact([&] {
        server::Account account = database.Load(uid);
        edit(account);
        database.Save(account);
    });
}

std::vector<server::AnalyticsEvent> LocalServer::Events() {
    std::vector<server::AnalyticsEvent> events;
    _backend.GetDatabase().Transact([&] { events = _backend.GetDatabase().Events(); });
    return events;
}

}  // namespace drav
