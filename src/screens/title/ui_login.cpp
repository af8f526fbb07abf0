/*
 * Carries a player from the title screen to a finished login as a chain of callbacks, in which
 * each step's completion starts the next request. `OnStart` launches a routine that waits for the
 * identity provider, begins the sign-in and puts the table and user-data instances in place for
 * later steps. Failed sign-ins are retried up to a limit, and a failed table download still leads
 * on to authentication. Failures of the version check, the authentication and the two records go
 * through `Fail`, after which nothing more is requested.
 */
#include "screens/title/ui_login.h"

#include "online/client/game_client_info.h"
#include "online/client/game_server_connector.h"
#include "online/client/idp_connector.h"
#include "online/content/data_downloader.h"
#include "player/drav_network.h"
#include "player/game_user_data.h"
#include "screens/title/first_scene.h"
#include "screens/title/popup_login_error.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/zorv_event.h"
#include "tables/spec_data.h"

namespace drav {
namespace {

using namespace Velmora;

constexpr float RETRY_SECONDS = 0.1f;
constexpr float BAR_AFTER_TABLES = 0.7f;

void LogFailure(std::string_view line) {
    Log::Write(Log::Level::Error, line);
    Log::Write(Log::Level::Info, line);
}

/// Enough of an id to tell two apart, and too little to sign in with.
std::string Masked(const std::string& id) {
    // Shows one eighth of the id, rounded down: 3 characters of a 28-character id, and none of one
    // shorter than 8.
    return id.substr(0, id.size() / 8) + "****";
}

}  // namespace

void UILogin::OnStart() {
    StartRoutine(BeginWhenServicesExist());
}

Routine UILogin::BeginWhenServicesExist() {
    while (!IDPConnector::Instance()->IDP()) co_await NextFrame();

    AdManager::Instance()->Init(MediationType::AdMob);
    OnClickLogin();
    // The download step passes on `SpecData::Instance()` and the authentication step
    // `GameUserData::Instance()`, so both must be in place before those steps run.
    SpecData::SetInstance(std::make_unique<SeverSpecData>());
    GameUserData::SetInstance(std::make_unique<GameUserData>());
    ZorvEvent::Initialize(GameClientInfo::Instance()->_analyticsKey, "");
}

void UILogin::OnClickLogin() {
    Log::Info("Try Sign-in.");
    IDPConnector::Instance()->SignIn({this, &UILogin::OnCompleteSign});
}

void UILogin::OnClicLogOut() {
    Log::Info("Sign out.");
    IDPConnector::Instance()->SignOut();
}

void UILogin::OnClickForceGuestLogin() {
    // Does nothing for a player who is already a guest. The completion is the ordinary one, so a
    // failed guest sign-in adds to the same count and is retried through `OnClickLogin`, not
    // through this method.
    if (!IDPConnector::Instance()->IsGuest())
        IDPConnector::Instance()->FroceSignInGuest({this, &UILogin::OnCompleteSign});
}

void UILogin::OnCompleteFamilPolicy(bool result, int age) {
    Log::Info("FP Result:{} Age:{}", result ? "True" : "False", age);
    OnClickLogin();
}

void UILogin::Fail(std::string_view line) {
    LogFailure(line);
    _loginErrorPopup->Show();
}

void UILogin::OnCompleteSign(bool success) {
    if (success) {
        Log::Info("Success IDP login.");
        Log::Info("IDP Token=#=#=#");
        Log::Info("{}", Masked(IDPConnector::Instance()->IDP()->GetUserID()));
        Log::Info("=#=#=#=#=#=#=#");
        GameServerConnector::Instance()->ReqCheckVersion({this, &UILogin::OnCompleteVersionChecking});
    } else if (++_IDPLoginCount >= _IDPLoginCountMax) {
        // With the limit at 5, failures 1 to 4 lead to a retry and the fifth ends here. Neither a
        // success nor a new click resets the count.
        _loginErrorPopup->Show();
    } else {
        Log::Info("Retry Sign-in.");
        CallLater(RETRY_SECONDS, {this, &UILogin::OnClickLogin});
    }
}

void UILogin::OnCompleteVersionChecking(bool success) {
    if (!success) return Fail("Version check failed.");
    Log::Info("Need Update State : : {}", GameClientInfo::Instance()->VersionState);
    Log::Info("SepecData Version : {}", GameClientInfo::Instance()->SpecVersion);
    LocalDataReader::SetSeverOn(true);
    DataDownloader::Instance()->BeginDownloadSpecData(SpecData::Instance(), {this, &UILogin::OnCompleteSpecData});
}

void UILogin::OnCompleteSpecData(bool success) {
    if (success) {
        Log::Info("Download success specdata.");
    } else {
        LogFailure("Download failed specdata.");
        // Read at once: the hero's stats are copied at the touch, before any scene would build the tables.
        LocalDataReader::SetSeverOn(false);
        LocalDataReader::ReadLocalData();
    }
    // Both outcomes of the download meet here, so authentication goes ahead on either set of
    // tables.
    _uiIntro->UpdateLoadingBar(BAR_AFTER_TABLES);
    GameServerConnector::Instance()->ReqAuth(GameUserData::Instance(), {this, &UILogin::OnCompelteAuthByGameServer});
}

void UILogin::OnCompelteAuthByGameServer(bool success) {
    if (!success) return Fail("Failed authentication from Game Server.");
    Log::Info("Succeed authentication from Game Server.");
    GameServerConnector::Instance()->ReqUserInfo({this, &UILogin::OnCompeleteItemInfo});
}

void UILogin::OnCompeleteItemInfo(bool success) {
    if (!success) return Fail("Failed to load the user record.");
    DravNetwork::Instance()->ReqItemInfo({this, &UILogin::OnSceneChange});
}

void UILogin::OnSceneChange(bool success) {
    if (!success) return Fail("Failed to load the item record.");
    // Reached once both records have loaded; the intro scene takes over from here.
    _uiIntro->UpdateLoadingBar(1);
    _uiIntro->CompleteLogin();
}

}  // namespace drav
