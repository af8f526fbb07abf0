/*
 * Runs the start-up as a chain of callbacks, each step starting the next: age check, sign-in,
 * version check, data download, authentication, and then the user panel. OnAwake first installs
 * the sample records that the later steps fill. The guest button joins the chain at the sign-in
 * step.
 */
#include "sdk_test_scene/gs_log_in_out.h"

#include "engine/storage/preferences.h"
#include "online/client/game_client_info.h"
#include "online/client/game_server_connector.h"
#include "online/client/idp_connector.h"
#include "online/content/data_downloader.h"
#include "online/features/family_policy_checker.h"
#include "online/features/family_policy_info.h"
#include "sdk/events/app_event_manager.h"
#include "sdk_test_scene/gs_log_view.h"
#include "sdk_test_scene/gs_user_view.h"
#include "sdk_test_scene/sample_records.h"

namespace drav::Velmora {

void GSLogInOut::OnAwake() {
    // Both records are installed before any button can start the chain, because the download and
    // the authentication work on whatever SpecData::Instance() and UserData::Instance() return.
    SpecData::SetInstance(std::make_unique<MySpecData>());
    UserData::SetInstance(std::make_unique<MyUserData>());
    // Made now, so that it has its provider by the time a button is pressed.
    IDPConnector::Instance();
    _ageChecker->OnResponseErrorDelegate.Add(this, [] { AddLog("The age-policy server does not answer."); });
}

void GSLogInOut::OnClickLogin() {
    AppEventManager::Instance()->Init();
    Prefs().Delete(FamilyPolicyInfo::AGE_KEY);
    _ageChecker->StartCheckUserAge({this, &GSLogInOut::OnCompleteFamilyPolicy});
}

void GSLogInOut::OnClickLogOut() {
    AddLog("Sign out.");
    IDPConnector::Instance()->SignOut();
}

void GSLogInOut::OnClickForceGuestLogin() {
    IDPConnector& identity = *IDPConnector::Instance();
    // Does nothing for a user who is already a guest.
    if (!identity.IsGuest()) identity.FroceSignInGuest({this, &GSLogInOut::OnCompleteSign});
}

// The result and age are only logged; sign-in follows either way.
void GSLogInOut::OnCompleteFamilyPolicy(bool result, int age) {
    Log::Info("FP Result:{} Age:{}", result ? "True" : "False", age);
    AddLog("Sign in.");
    IDPConnector::Instance()->SignIn({this, &GSLogInOut::OnCompleteSign});
}

void GSLogInOut::OnCompleteSign(bool success) {
    AddLog("{}", success ? "Success IDP login." : "Failed IDP login.");
    // A failed sign-in falls back to a guest one, which reports to this same method.
    if (!success) return OnClickForceGuestLogin();
    GameServerConnector::Instance()->ReqCheckVersion({this, &GSLogInOut::OnCompleteVersionChecking});
}

void GSLogInOut::OnCompleteVersionChecking(bool success) {
    if (!success) return AddLog("Version check failed.");
    // Read only after a successful check, as the version values logged here belong to its reply.
    const GameClientInfo& client = *GameClientInfo::Instance();
    AddLog("Need Update State : : {}", client.VersionState);
    AddLog("SepecData Version : {}", client.SpecVersion);
    DataDownloader::Instance()->BeginDownloadSpecData(SpecData::Instance(), {this, &GSLogInOut::OnCompleteSpecData});
}

void GSLogInOut::OnCompleteSpecData(bool success) {
    AddLog("{}", success ? "Download success specdata." : "Download failed specdata.");
    // Authentication is requested even when the download failed; only the log tells the
    // difference.
    GameServerConnector::Instance()->ReqAuth(UserData::Instance(), {this, &GSLogInOut::OnCompleteAuth});
}

void GSLogInOut::OnCompleteAuth(bool success) {
    if (!success) return AddLog("Failed authentication from Game Server.");
    AddLog("Succeed authentication from Game Server.");
    // Opened last, because the panel copies the user record into its fields when it is shown.
    GSUserView::Instance()->OnClickShow();
}

}  // namespace drav::Velmora
