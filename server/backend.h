#pragma once

#include <random>
#include <semaphore>
#include <variant>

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

/// Answers the requests of the game server, the content server, the policy host and the analytics host, each that
/// reads or writes the records in one transaction, which begins only once its body has been read. Any thread may call
/// it.
class Backend {
public:
    /// Throws when the tables or the database cannot be read.
    explicit Backend(BackendOptions options);

    Reply Answer(const Request& request);

    /// Runs `hook` before each request that reads or writes the records is carried out, once its body is read; for
    /// tests that hold one back. Set before the requests come.
    void BeforeEach(std::function<void(const Request&)> hook) { _beforeEach = std::move(hook); }

    Database& GetDatabase() { return _database; }
    const ReadSeverData& Tables() const { return _tables; }

private:
    /// What is carried out in a transaction.
    using Work = std::function<Reply()>;

    /// The reply, when it needs no records, or else the work that makes it, with the body read.
    std::variant<Reply, Work> Route(const Request& request);
    JsonValue Parse(std::string_view body);
    Reply LogIn(const JsonValue& body);
    Reply Act(Action* action, int uid, std::string_view token, const JsonValue& body);
    Reply RecordEvent(const JsonValue& event);

    Database _database;
    std::function<int()> _clock;
    std::mt19937 _random;
    ReadSeverData _tables;
    std::string _tableFile;
    int _tableVersion = 0;
    std::function<void(const Request&)> _beforeEach;
    /// Long bodies read at once.
    std::counting_semaphore<> _longParses{2};
};

}  // namespace drav::server
