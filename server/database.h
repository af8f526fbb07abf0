#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "server/account.h"

namespace SQLite {
class Database;
}

namespace drav::server {

struct AnalyticsEvent {
    std::string name;
    std::string parameters;  ///< JSON.
};

/// The server's records, in one SQLite file. Tokens and sign-in ids are stored hashed.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Runs `work` while no other thread's does. What it wrote is on disk when this returns, or undone if it throws.
    /// Every other method is for use inside it.
    void Transact(const std::function<void()>& work);

    std::optional<int> FindUser(std::string_view identity);
    /// Reserves a user id. Its account must be saved in the same transaction.
    int AddUser(std::string_view identity);

    /// A new access token, which replaces the user's last.
    std::string IssueToken(int uid);
    /// Whether `token` is any user's present or last one.
    bool IsToken(std::string_view token);
    /// Throws `Refusal` unless `token` is the user's present one.
    void CheckToken(int uid, std::string_view token);

    Account Load(int uid);
    void Save(const Account& account);

    /// The version of a table file: the same as last time if the file is, or else one more.
    int TableVersion(std::string_view tableFile);

    void AddEvent(const AnalyticsEvent& event, int now);
    std::vector<AnalyticsEvent> Events();

private:
    std::mutex _mutex;
    std::unique_ptr<SQLite::Database> _sql;
};

}  // namespace drav::server
