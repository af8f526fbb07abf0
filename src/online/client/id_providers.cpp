/*
 * Answers who the player is, from the platform's games service or, for a guest, from the device
 * id.
 */
#include "online/client/id_providers.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/services/games_service.h"

namespace drav::Velmora {

const char* IDPTypeName(IDPType type) {
    // Indexed by the enum's value, so the names must stay in IDPType's order: google is 1 and
    // gives "google".
    constexpr const char* NAMES[] = {"guest", "google", "gamecenter", "facebook"};
    return NAMES[static_cast<int>(type)];
}

void GPGS::Init() {
    GamesService::Instance().Activate({.requestIdToken = true, .requestServerAuthCode = true, .debugLog = true});
}

void GPGS::SignIn(SignInCallback callback) {
    // OnResultLogin calls it, so it must be stored before Authenticate can answer.
    _signInCallback = std::move(callback);
    GamesService::Instance().Authenticate({this, &GPGS::OnResultLogin});
}

void GPGS::OnResultLogin(bool success) {
    if (success) {
        _token = GamesService::Instance().IdToken();
    } else {
        Log::Error("Fail login.");
    }
    _signInCallback(success);
}

void GPGS::SignOut() {
    GamesService::Instance().SignOut();
}

std::string GPGS::GetToken() {
    if (_token.empty()) _token = GamesService::Instance().IdToken();
    return _token;
}

std::string GPGS::GetUserID() {
    // An empty id is not kept, so IDPConnector::WaitForUserId can ask again frame by frame until
    // the service knows it.
    if (_userId.empty()) _userId = GamesService::Instance().UserId();
    return _userId;
}

std::string GPGS::GetUserEmail() {
    if (_userEmail.empty()) _userEmail = GamesService::Instance().Email();
    return _userEmail;
}

std::string Guest::GetUserID() {
    return Device::Id();
}

}  // namespace drav::Velmora
