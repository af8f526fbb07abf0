/*
 * Asks for an age, checks it while it is typed, and on acceptance either hands it to the callback
 * or turns to the denial panel. Opening the popup and accepting an age each send an event with a
 * running count, kept in the preferences under a key of its own.
 */
#include "online/features/family_policy_popup.h"

#include "engine/device/device.h"
#include "engine/serial/number_text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "online/client/game_server_info.h"
#include "online/features/family_policy_info.h"
#include "online/features/util.h"
#include "sdk/events/app_event_manager.h"

namespace drav::Velmora {
namespace {

/// Raises a saved count and makes the event that reports it.
AppEventData CountedEvent(std::string_view name, std::string_view key, std::string_view parameter) {
    // The count is raised before it is sent, so the first event carries 1. It goes out twice, as
    // the event's value and as a named parameter.
    const int count = Util::CountedUp(Prefs().GetInt(key));
    Prefs().SetInt(key, count);
    return AppEventData(name, static_cast<float>(count)).Append(parameter, count);
}

}  // namespace

void FamilyPolicyPopup::Show(Callback<int> callback) {
    _resultCallback = std::move(callback);
    Self().SetActive(true);
    AppEventManager::Instance()->SendAppEvent(
        CountedEvent(AppEventName::AGE_GATE_STARTED, "age_gate_count", "AGE_GATE_COUNT"));
}

void FamilyPolicyPopup::ShowDenial(bool denied) {
    // The two panels are switched together, so that one of them is shown and the other hidden.
    _askPanel->SetActive(!denied);
    _denyPanel->SetActive(denied);
}

void FamilyPolicyPopup::OnValueChangedAge(const std::string& text) {
    // A text that is no number becomes 0, which the range below refuses, so the button is
    // disabled. 150 is still accepted and 151 is not.
    _userAge = ParseInt(text).value_or(0);
    _btnAccept->SetInteractable(_userAge >= 1 && _userAge <= FamilyPolicyInfo::WorldAgeRecord);
}

void FamilyPolicyPopup::OnClickAccept() {
    if (_userAge < FamilyPolicyInfo::Instance()->_allowedUserAge) {
        // The callback is not called here, so the caller does not save the age and a later check
        // asks again.
        ShowDenial(true);
    } else {
        _resultCallback(_userAge);
        Self().SetActive(false);
    }
    // Sent after a denial as well as after an acceptance, with the age that was entered.
    AppEventManager::Instance()->SendAppEvent(
        CountedEvent(AppEventName::AGE_GATE_ENDED, "age_gate_accept_count", "AGE_GATE_ACCEPT_COUNT")
            .Append("PLAYER_AGE", _userAge));
}

void FamilyPolicyPopup::OnClickExit() {
    Engine::Current().Quit();
}

void FamilyPolicyPopup::OnClickPrivercyPolicy() {
    Device::OpenUrl(GameServerInfo::Instance()->GetPolicyHost() + "/pp.html/");
}

void FamilyPolicyPopup::OnClickTermOfUse() {
    Device::OpenUrl(GameServerInfo::Instance()->GetPolicyHost() + "/ts.html/");
}

}  // namespace drav::Velmora
