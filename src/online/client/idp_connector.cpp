/*
 * Owns the identity provider and carries a sign-in from the request to the final answer. SignIn
 * keeps the callback, the provider reports to OnResultLogin, and on success WaitForUserId polls
 * for the id before the callback hears the result. Until OnStart or FroceSignInGuest has installed
 * a provider, a sign-in fails at once.
 */
#include "online/client/idp_connector.h"

#include "engine/device/device.h"
#include "online/client/game_client_info.h"
#include "sdk/events/app_event_manager.h"

namespace drav::Velmora {

void IDPConnector::OnStart() {
    Install(std::make_unique<GPGS>());
    Device::RequestAdvertisingId({this, [](const std::string& id) { GameClientInfo::Instance()->ADID = id; }});
}

void IDPConnector::Install(std::unique_ptr<IIdProvider> provider) {
    _IDProvider = std::move(provider);
    _IDProvider->Init();
}

void IDPConnector::SignIn(Callback<bool> callback) {
    _signInCompleteCallback = std::move(callback);
    if (!_IDProvider) return OnResultLogin(false);
    _IDProvider->SignIn({this, &IDPConnector::OnResultLogin});
}

void IDPConnector::SignOut() {
    if (_IDProvider) _IDProvider->SignOut();
    _isSignByIDP = false;
}

void IDPConnector::FroceSignInGuest(Callback<bool> callback) {
    SignOut();
    Install(std::make_unique<Guest>());
    SignIn(std::move(callback));
}

void IDPConnector::OnResultLogin(bool success) {
    if (success) {
        StartRoutine(WaitForUserId());
        AppEventManager::Instance()->AFEventIDPLogin();
    } else {
        Log::Error("IDP login fail.");
        _isSignByIDP = false;
        // The member is emptied before the call, so a callback that starts a new sign-in does not
        // have its own callback wiped.
        std::exchange(_signInCompleteCallback, {})(false);
    }
}

Routine IDPConnector::WaitForUserId() {
    for (float elapsed = 0; elapsed < ID_RECEIVE_TIME_MAX && _IDProvider->GetUserID().empty();
         elapsed += Time::Delta()) {
        co_await EndOfFrame();
    }
    // Reached when the id is known or after about 5 seconds without one, which counts as a failed
    // sign-in.
    _isSignByIDP = !_IDProvider->GetUserID().empty();
    _signInCompleteCallback(_isSignByIDP);
}

}  // namespace drav::Velmora
