/*
 * Stores user accounts, sign-in identities, access tokens, table file versions and analytics
 * events through one shared SQLite connection. Transact holds the mutex and an open transaction
 * while its callback runs; the other methods take no lock themselves, so they rely on being called
 * from that callback. An account is kept as JSON text in its user's row, which AddUser creates
 * without one, so Save must follow before Load can succeed. Identities and tokens go through
 * Digest both when written and when looked up, so they are compared as digests.
 */
#include "server/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <sodium.h>

#include "engine/serial/text.h"
#include "player/player_record_fields.h"
#include "server/refusal.h"

namespace drav::server {

// A record stored before a field was added reads it as its default, and one that a later server stored reads here
// without the fields that this one does not know.
BOOST_DESCRIBE_STRUCT(EndedRun, (), (chapter, reward))
BOOST_DESCRIBE_STRUCT(GivenRevival, (), (type, product))
BOOST_DESCRIBE_STRUCT(Account, (), (user, item, energy, posts, openRun, endedRun, revivals))

namespace {

constexpr int TOKEN_BYTES = 32;
// How long SQLite waits for a lock that another connection to the file holds before a statement
// fails.
constexpr int BUSY_MILLISECONDS = 5000;
constexpr int EVENTS_KEPT = 10000;

// Runs at each start, so the tables are created only where they are missing. In WAL mode it is
// FULL that syncs the log at each commit. The uid column is an alias of SQLite's row id, which
// AddUser depends on.
constexpr char SCHEMA[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS users (
        uid INTEGER PRIMARY KEY, identity TEXT UNIQUE NOT NULL, token TEXT, previous_token TEXT, account TEXT);
    CREATE TABLE IF NOT EXISTS table_files (version INTEGER PRIMARY KEY, digest TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time INTEGER, name TEXT, parameters TEXT);
)";

/// Unsalted, which is enough for secrets that are long and random.
std::string Digest(std::string_view bytes) {
    std::string digest(crypto_generichash_BYTES, '\0');
    // No key is passed, so equal input gives an equal digest and a stored one can be found by
    // equality.
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, 0);
    return ToBase64(digest);
}

template <class... Values>
SQLite::Statement Query(SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    // Values are bound by position, the first to parameter 1. The bind function needs at least
    // one, hence the condition.
    if constexpr (sizeof...(values) > 0) SQLite::bind(statement, values...);
    return statement;
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    // A positive result means that the library was already initialised, so only a negative one is
    // a failure. This comes before any hashing or random numbers.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    std::filesystem::create_directories(file.parent_path());
    _sql = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                              BUSY_MILLISECONDS);
    _sql->exec(SCHEMA);
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the
// complete type to delete it.
Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
    const std::scoped_lock lock(_mutex);
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens before
    // the work and not halfway through it. If the work throws, the destructor rolls back while the
    // mutex is still held. The mutex is not recursive, so the work must not call Transact.
    SQLite::Transaction transaction(*_sql, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

std::optional<int> Database::FindUser(std::string_view identity) {
    auto user = Query(*_sql, "SELECT uid FROM users WHERE identity = ?", Digest(identity));
    return user.executeStep() ? std::optional(user.getColumn(0).getInt()) : std::nullopt;
}

int Database::AddUser(std::string_view identity) {
    // The identity column is unique, so adding a known identity throws.
    Query(*_sql, "INSERT INTO users (identity) VALUES (?)", Digest(identity)).exec();
    return static_cast<int>(_sql->getLastInsertRowid());
}

std::string Database::IssueToken(int uid) {
    std::string token = RandomHex(TOKEN_BYTES);
    // SQL evaluates the right-hand sides against the old row, so previous_token receives the token
    // being replaced. After issuing A, B and C, the row holds C and B, and A matches nothing.
    Query(*_sql, "UPDATE users SET previous_token = token, token = ? WHERE uid = ?", Digest(token), uid).exec();
    return token;
}

bool Database::IsToken(std::string_view token) {
    // A user without tokens has nulls here, and a comparison with null does not satisfy WHERE.
    return Query(*_sql, "SELECT 1 FROM users WHERE ?1 IN (token, previous_token)", Digest(token)).executeStep();
}

void Database::CheckToken(int uid, std::string_view token) {
    // The row is found for the present or the previous token, and the selected column tells which:
    // 1 for the present, 0 for the previous. That separates an unknown token from one replaced by
    // a later sign-in.
    auto match = Query(*_sql, "SELECT token IS ?1 FROM users WHERE uid = ?2 AND ?1 IN (token, previous_token)",
                       Digest(token), uid);
    Require(match.executeStep(), "the token is not this user's");
    Require(match.getColumn(0).getInt(), "the user has signed in again since", ErrorCode::SignedInElsewhere);
}

Account Database::Load(int uid) {
    auto row = Query(*_sql, "SELECT account FROM users WHERE uid = ?", uid);
    auto account = row.executeStep() ? TryFromJson<Account>(row.getColumn(0).getString()) : std::nullopt;
    if (!account) throw std::runtime_error("the account of user " + std::to_string(uid) + " is unreadable");
    return *std::move(account);
}

void Database::Save(const Account& account) {
    // The row is chosen by the uid inside the account, which must therefore be the one that
    // AddUser returned.
    Query(*_sql, "UPDATE users SET account = ? WHERE uid = ?", ToJson(account), account.item.uid).exec();
}

int Database::TableVersion(std::string_view tableFile) {
    // A new database starts anywhere, so that its versions are none that a client has cached from an earlier one.
    int version = static_cast<int>(randombytes_uniform(1'000'000'000));
    const std::string digest = Digest(tableFile);
    if (auto last = Query(*_sql, "SELECT version, digest FROM table_files ORDER BY version DESC LIMIT 1");
        last.executeStep()) {
        // Only the latest version is compared. A file that changes from A to B and back to A gets
        // a third number, such as 41, 42, 43.
        version = last.getColumn(0).getInt();
        if (last.getColumn(1).getString() == digest) return version;
    }
    Query(*_sql, "INSERT INTO table_files VALUES (?, ?)", ++version, digest).exec();
    return version;
}

void Database::AddEvent(const AnalyticsEvent& event, int now) {
    Query(*_sql, "INSERT INTO events (time, name, parameters) VALUES (?, ?, ?)", now, event.name, event.parameters)
        .exec();
    // The insert above set last_insert_rowid on this same connection. With event 10001 just added,
    // the event with id 1 goes.
    Query(*_sql, "DELETE FROM events WHERE id <= last_insert_rowid() - ?", EVENTS_KEPT).exec();
}

std::vector<AnalyticsEvent> Database::Events() {
    std::vector<AnalyticsEvent> events;
    for (auto row = Query(*_sql, "SELECT name, parameters FROM events ORDER BY id"); row.executeStep();) {
        events.push_back({row.getColumn(0).getString(), row.getColumn(1).getString()});
    }
    return events;
}

}  // namespace drav::server
