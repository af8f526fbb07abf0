#include "support/game_test.h"

#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "foundation/scene_change.h"
#include "online/client/game_server_connector.h"
#include "scenes/all_scenes.h"

namespace drav {
namespace {

constexpr int TUTORIAL_DONE = 6;

int Uid() {
    return Velmora::GameServerConnector::Instance()->GetUID();
}

}  // namespace

GameTest::GameTest() : server(options.dataDir) {
    StartEngine();
}

GameTest::~GameTest() {
    // Whatever the game sends as it ends still finds the fixture whole.
    engine.reset();
}

void GameTest::StartEngine() {
    server.Configure(options);
    Restart();
    server.Attach();
    Device::SetLanguage(language);
    Http::SetInterceptor([this](const HttpRequest& request) { return Intercept(request); });
    RegisterScenes();
}

void GameTest::Launch(const std::string& scene) {
    StartEngine();
    Scenes::Instance().LoadNow(scene);
}

void GameTest::SignIn(AccountEdit edit) {
    _pendingEdit = std::move(edit);
    Launch();
    if (!RunUntil([] { return Finger::FindShown("Title/Prompt"); }))
        throw std::runtime_error("The title shows no prompt.");
}

void GameTest::EnterLobby(AccountEdit edit) {
    SignIn([edit](server::Account& account) {
        account.user.tutorial_step = TUTORIAL_DONE;
        if (edit) edit(account);
    });
    Finger::Tap("Title/Start");
    WaitForScene("Lobby");
}

void GameTest::EnterRun(AccountEdit edit) {
    SignIn([edit](server::Account& account) {
        account.user.tutorial_step = TUTORIAL_DONE;
        account.OpenRun(1);
        if (edit) edit(account);
    });
    SceneChange::Instance()->LoadScene("First", "MainScene");
    WaitForScene("MainScene");
}

void GameTest::WaitForScene(const std::string& scene) {
    const auto isShown = [&] {
        return Scenes::Instance().CurrentName() == scene && !SceneChange::Instance()->IsLoading();
    };
    if (!RunUntil(isShown)) throw std::runtime_error("The scene " + scene + " is not shown.");
}

void GameTest::Settle() {
    EXPECT_TRUE(RunUntil(Http::IsIdle));
}

void GameTest::FailRequests(std::string part, int times, HttpResponse response) {
    _failures.push_back({std::move(part), times, std::move(response)});
}

void GameTest::DropReplies(std::string part, int times) {
    _failures.push_back({std::move(part), times, {.message = "The connection was closed."}, true});
}

std::vector<HttpRequest> GameTest::Requests(std::string_view part) const {
    auto matching = _requests;
    std::erase_if(matching, [&](const HttpRequest& request) { return request.url.find(part) == request.url.npos; });
    return matching;
}

server::Account GameTest::ServerAccount() {
    return server.GetAccount(Uid());
}

ItemRecord GameTest::MakeItem(int itemIdx, int grade, int level) {
    return std::make_shared<InventoryItemData>(server::KindOf(server.Backend().Tables(), itemIdx), itemIdx, grade,
                                               level);
}

std::optional<HttpResponse> GameTest::Intercept(const HttpRequest& request) {
    const auto goesTo = [&](std::string_view part) { return request.url.find(part) != request.url.npos; };
    _requests.push_back(request);
    if (_pendingEdit && request.method == "GET" && goesTo("/users/"))
        server.EditAccount(Uid(), std::exchange(_pendingEdit, {}));
    for (Failure& failure : _failures) {
        if (failure.times > 0 && goesTo(failure.part)) {
            --failure.times;
            if (failure.reachesServer) Deliver(request);
            return failure.response;
        }
    }
    return std::nullopt;
}

void GameTest::Deliver(const HttpRequest& request) {
    if (!request.url.starts_with(options.serverUrl)) throw std::runtime_error("Not for the server: " + request.url);
    server::Request delivered{request.method, request.url.substr(options.serverUrl.size()), "", request.body};
    delivered.path = delivered.path.substr(0, delivered.path.find('?'));
    for (const auto& [name, value] : request.headers) {
        if (name == "Authorization") delivered.authorization = value;
    }
    server.Backend().Answer(delivered);
}

}  // namespace drav
