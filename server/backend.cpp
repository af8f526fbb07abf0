/*
 * Turns each request into a reply in two stages. Route answers at once what needs no records, and
 * otherwise reads the body and returns the remaining work, which Answer runs inside a database
 * transaction. For a player's request that work is Act: it checks the token, loads the account,
 * runs the action from the route table and saves. Failures travel as exceptions up to Answer,
 * which turns them into error replies.
 */
#include "server/backend.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/serial/number_text.h"
#include "engine/serial/text.h"
#include "player/game_protocol.h"
#include "player/player_record_fields.h"

namespace drav::server {
namespace {

constexpr int CLIENT_VERSION = 1;
constexpr int FIRST_CHAPTER = 1;
constexpr size_t LONGEST_SIGN_IN_ID = 256;
constexpr size_t LONGEST_EVENT = 4096;
/// Bodies up to this are read at once, as every body that the game sends is: its longest, the item save of a full
/// inventory, is well under this.
constexpr size_t SHORT_BODY = 64 << 10;

// A route matches on method and protocol together, so one protocol can lead to different actions,
// as GET and PUT do for users.
struct UserRoute {
    std::string_view method;
    std::string_view protocol;
    Action* action;
};

/// A POST names its user in the body, the others at the end of the path.
constexpr UserRoute USER_ROUTES[] = {
    {"GET", Protocol::users, GetUser},
    {"PUT", Protocol::users, SaveUser},
    {"PUT", Protocol::adTracking, TrackAd},
    {"POST", Protocol::checkEnergy, CheckEnergy},
    {"POST", Protocol::setEnergy, AddEnergy},
    {"POST", Protocol::setProduct, BuyProduct},
    {"POST", Protocol::setSurvey, AnswerSurvey},
    {"GET", Protocol::postbox, GetPosts},
    {"PUT", Protocol::postboxOpen, OpenPosts},
    {"GET", Protocol::item, GetItems},
    {"PUT", Protocol::item, SaveItems},
    {"POST", Protocol::setItemBox, OpenChest},
    {"POST", Protocol::setInventory, ExpandInventory},
    {"POST", Protocol::setUpgrade, Enhance},
    {"POST", Protocol::setDismantle, Dismantle},
    {"POST", Protocol::setFusion, Fuse},
    {"POST", Protocol::chapterStart, StartChapter},
    {"POST", Protocol::chapterEnd, EndChapter},
    {"POST", Protocol::chapterContinue, ContinueChapter},
};

Reply Page(std::string_view name) {
    return {Assets::Read(fmt::format("pages/{}.html", name)), 200, "text/html; charset=utf-8"};
}

// The form must hold both fields, in either order. The "=" is part of the comparison, so
// "app_id=5" counts and "my_app_id=5" does not; an empty value is accepted.
Reply AgePolicy(std::string_view form) {
    const auto fields = Split(form, "&");
    for (const std::string_view name : {"studio_id=", "app_id="}) {
        Require(std::ranges::any_of(fields, [&](std::string_view field) { return field.starts_with(name); }),
                "the form lacks a field");
    }
    return {ToJson(ResultData{.id = 1, .app_name = "Drav", .popup_on_android = 1, .popup_on_ios = 1})};
}

/// Banners and multiple ads are allowed. Interstitials are not, so that nothing interrupts a player unasked.
void AddAdConditions(ResponseAuth& reply) {
    constexpr int EVERY_AD_IS_REWARDED = 1;
    constexpr int NEVER = 6;
    reply.adStatisticsLog = "N";
    reply.banner = {{.seq = 1, .apply = 1}};
    reply.continuous = {{{.seq = 1, .apply = 1}, EVERY_AD_IS_REWARDED}};
    reply.interstitial = {{{.seq = 1, .apply = 0}, 0, 0, NEVER, 0}};
}

}  // namespace

Reply ErrorReply(int status, ErrorCode code, std::string message) {
    return {ToJson(ResponseError{.error = {static_cast<int>(code), ErrorText(code), std::move(message)}}), status};
}

Backend::Backend(BackendOptions options)
    : _database(options.dataDir / "server.sqlite"), _clock(std::move(options.clock)), _random(options.seed) {
    if (!_clock) _clock = [] { return static_cast<int>(std::time(nullptr)); };
    ReadShippedTables(_tables);
    // Checked at start, so that a wrong asset folder stops the server instead of leaving it to run
    // with no tables.
    if (_tables.Hero.empty()) throw TableError("the tables are missing from " + Assets::Root().string());
    // The text is made once and served as it is. It has to exist before the version is asked for,
    // since the database gives the version for this very text, and that number becomes part of the
    // file's address.
    _tableFile = WriteTableFile(_tables);
    _database.Transact([this] { _tableVersion = _database.TableVersion(_tableFile); });
}

Reply Backend::Answer(const Request& request) {
    try {
        auto answer = Route(request);
        // Replies that need no records leave here, without the hook and without a transaction.
        if (Reply* reply = std::get_if<Reply>(&answer)) return std::move(*reply);
        if (_beforeEach) _beforeEach(request);
        Reply reply;
        _database.Transact([&] { reply = std::get<Work>(answer)(); });
        return reply;
    } catch (const Refusal& refusal) {
        // Handlers are tried in order, so the general one stays last. A refusal or malformed JSON
        // is the request's fault and is explained to the client with status 400.
        return ErrorReply(400, refusal.code, refusal.what());
    } catch (const JsonError& error) {
        return ErrorReply(400, ErrorCode::Invalid, error.what());
    } catch (const std::exception& error) {
        // The details go to the server's error output only; the client gets a general sentence.
        fmt::print(stderr, "drav-server: {}\n", error.what());
        return ErrorReply(500, ErrorCode::ServerError, "the request could not be carried out");
    }
}

std::variant<Reply, Backend::Work> Backend::Route(const Request& request) {
    std::string_view path = request.path;
    if (path.starts_with('/')) path.remove_prefix(1);

    if (request.method == "GET") {
        if (path == Protocol::version) return Reply{ToJson(ResponseVersion{{}, _tableVersion, 1, CLIENT_VERSION})};
        if (path == Protocol::notice) return Reply{ToJson(ResponseNotice{})};
        if (path == Protocol::time) return Reply{ToJson(ResponseTime{.serverTime = DateText(_clock())})};
        // Only the address with the current version number is served here.
        if (path == fmt::format("content/drav/drav-spec-{}.json", _tableVersion)) return Reply{_tableFile};
        if (path == "pp.html" || path == "pp.html/") return Page("privacy");
        if (path == "ts.html" || path == "ts.html/") return Page("terms");
    } else if (request.method == "POST") {
        // The capture is evaluated when the lambda is created, so the body is parsed here, before
        // the transaction begins. Parsing inside the lambda's body would hold the transaction open
        // meanwhile.
        if (path == Protocol::auth) return [this, body = Parse(request.body)] { return LogIn(body); };
        if (path == "policy/age") return AgePolicy(request.body);
        if (path == "index.php") {
            // Checked before the capture below parses the event, so an overlong one is refused
            // unparsed.
            Require(request.body.size() <= LONGEST_EVENT, "the event is too long");
            return [this, event = Parse(request.body)] { return RecordEvent(event); };
        }
    }

    std::optional<int> uid;
    // For "users/7" the uid becomes 7 and the path "users", which is what the table holds. A last
    // part that is no number leaves the uid empty, which is refused further down once a route has
    // matched. A POST keeps its whole path.
    if (const size_t slash = path.rfind('/'); request.method != "POST" && slash != path.npos) {
        uid = ParseInt(path.substr(slash + 1));
        path = path.substr(0, slash);
    }
    for (const UserRoute& route : USER_ROUTES) {
        if (route.method != request.method || route.protocol != path) continue;
        constexpr std::string_view SCHEME = "Bearer ";
        Require(request.authorization.starts_with(SCHEME), "the request carries no token");
        std::string token = request.authorization.substr(SCHEME.size());
        // Only a body that someone signed in has sent is worth reading: anyone else's is refused unread.
        bool known = false;
        // A short transaction of its own, which asks only whether the token exists. Whether it
        // belongs to the uid is left to Act, because a POST's uid is not known until its body has
        // been parsed, and the token may be replaced before the work runs.
        _database.Transact([&] { known = _database.IsToken(token); });
        Require(known, "the token is not this user's");
        // A GET's body is ignored and an empty object stands in for it, so every action receives a
        // parsed value.
        JsonValue body = Parse(request.method == "GET" ? "{}" : request.body);
        if (request.method == "POST") uid = body.At("uid").AsInt();
        Require(uid.has_value(), "the address names no user");
        return [this, action = route.action, uid = *uid, token = std::move(token), body = std::move(body)] {
            return Act(action, uid, token, body);
        };
    }
    return ErrorReply(404, ErrorCode::Invalid, "there is nothing at this address");
}

JsonValue Backend::Parse(std::string_view body) {
    // A body of 65536 bytes is parsed without waiting; one of 65537 needs one of the two places of
    // the semaphore.
    if (body.size() <= SHORT_BODY) return JsonValue::Parse(body);
    // What a long body parses into takes many times its length; a few at a time keep that bounded.
    _longParses.acquire();
    // The destructor gives the place back even when parsing throws. Otherwise two malformed long
    // bodies would use up both places, and every later long body would wait for ever.
    const struct Release {
        std::counting_semaphore<>& semaphore;
        ~Release() { semaphore.release(); }
    } release{_longParses};
    return JsonValue::Parse(body);
}

Reply Backend::LogIn(const JsonValue& body) {
    const std::string provider = body.At("auth_type").AsText();
    const std::string id = body.At("auth_id").AsText();
    Require(provider == "google" || provider == "guest", "there is no such provider");
    Require(!id.empty() && id.size() <= LONGEST_SIGN_IN_ID, "the sign-in id is empty or too long");

    const int now = _clock();
    // The provider is part of the key, so "guest:abc" and "google:abc" are different players.
    const std::string identity = provider + ":" + id;
    const auto known = _database.FindUser(identity);
    // A new user is added first, because Create needs the uid for the player's name, items and
    // welcome post. The account itself reaches the database with the Save below.
    const int uid = known ? *known : _database.AddUser(identity);
    Account account = known ? _database.Load(uid) : Account::Create(uid, _tables, now);
    account.CatchUp(_tables, now);
    // Until the tutorial has begun, the title leads straight into a run that nobody has started.
    if (account.user.tutorial_step == 0) account.OpenRun(FIRST_CHAPTER);
    _database.Save(account);

    ResponseAuth reply{
        .uid = uid, .isNew = !known, .token = _database.IssueToken(uid), .serverTime = now, .user = account.user};
    AddAdConditions(reply);
    return {ToJson(reply)};
}

Reply Backend::Act(Action* action, int uid, std::string_view token, const JsonValue& body) {
    // Comes before the load, so that a token of another user, or one replaced since Route looked,
    // never reaches the account.
    _database.CheckToken(uid, token);

    Account account = _database.Load(uid);
    Call call{account, body, _tables, _clock(), _random};
    // Done before the action, so that energy which has come due can be spent by this very request.
    // It uses the same moment that the action sees in call.now.
    account.CatchUp(_tables, call.now);
    Reply reply{action(call)};
    // Reached only when the action returns. One that throws, even after changing the account,
    // alters just this local copy.
    _database.Save(account);
    return reply;
}

/// Only the event's name and parameters are kept: the device id beside them is a guest's sign-in id.
Reply Backend::RecordEvent(const JsonValue& event) {
    _database.AddEvent({event.At("event_name").AsText(), event.At("event_params").Json()}, _clock());
    return {DONE};
}

}  // namespace drav::server
