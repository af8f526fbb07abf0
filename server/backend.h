#pragma once

#include <random>

#include "server/actions.h"
#include "server/database.h"

namespace drav::server {

struct Request {
    std::string method;
    std::string path;  ///< From its first "/", without the query.
    std::string authorization;
    std::string body;
};

struct Reply {
    std::string body;
    int status = 200;
    const char* contentType = "application/json";
};

Reply ErrorReply(int status, ErrorCode code, std::string message);

struct BackendOptions {
    std::filesystem::path dataDir;
    /// Unix seconds. Empty for the system's clock.
    std::function<int()> clock;
    /// Of the chests' and fusions' draws.
    unsigned seed = std::random_device()();
};

/// Answers the requests of the game server, the content server, the policy host and the analytics host, each in one
/// transaction. Any thread may call it.
class Backend {
public:
    /// Throws when the tables or the database cannot be read.
    explicit Backend(BackendOptions options);

    Reply Answer(const Request& request);

    Database& GetDatabase() { return _database; }
    const ReadSeverData& Tables() const { return _tables; }

private:
    Reply Route(const Request& request);
    Reply LogIn(const JsonValue& body);
    Reply Act(Action* action, int uid, const Request& request, const JsonValue& body);
    Reply RecordEvent(const std::string& json);

    Database _database;
    std::function<int()> _clock;
    std::mt19937 _random;
    ReadSeverData _tables;
    std::string _tableFile;
    int _tableVersion = 0;
};

}  // namespace drav::server
