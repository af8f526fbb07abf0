/*
 * Sends the studio and app ids to the policy server and decides from the reply whether the
 * player's age is needed. If the gate is off or the stored age suffices, the callback is answered
 * directly; otherwise a popup asks. The server's decision is also left in `FamilyPolicyInfo`,
 * where the age checks and the ad rating read it.
 */
#include "online/features/family_policy_checker.h"

#include "engine/net/http.h"
#include "engine/serial/text.h"
#include "engine/storage/resources.h"
#include "online/features/family_policy_info.h"
#include "online/features/family_policy_popup.h"
#include "online/records/sdk_reply_fields.h"

namespace drav::Velmora {

void FamilyPolicyChecker::StartCheckUserAge(Callback<bool, int> callback) {
    _responseCallback = std::move(callback);
    const FamilyPolicyInfo& info = *FamilyPolicyInfo::Instance();
    // Encoded because an ampersand or an equals sign inside an id would otherwise split the form's
    // fields.
    const std::string form = "studio_id=" + PercentEncode(info._studioId) + "&app_id=" + PercentEncode(info._appId);
    Http::Send({"POST", info.ServerUrl(), {{"Content-Type", "application/x-www-form-urlencoded"}}, form}, this,
               &FamilyPolicyChecker::OnResponse);
}

void FamilyPolicyChecker::OnResponse(const HttpResponse& response) {
    if (response.body.empty()) return OnResponseErrorDelegate();

    const auto result = TryFromJson<ResultData>(response.body);
    // A body that cannot be parsed counts as an error even when the status is a success.
    if (!response.IsSuccess() || !result) {
        Log::Error("The server sent an error. Status Code: {0}-{1} Message: {2}", response.status, response.message,
                   response.body);
        return Report(false, 0);
    }

    FamilyPolicyInfo& info = *FamilyPolicyInfo::Instance();
    info.EnabledFamilyPolicy = result->popup_on_android == 1;
    if (!info.EnabledFamilyPolicy) return Report(true, FamilyPolicyInfo::WorldAgeRecord);
    // With no age saved this compares 0, so with an allowed age of 13 a new player is asked, and
    // one who has entered 13 or more is not asked again.
    if (info.GetUserAge() >= info._allowedUserAge) return Report(true, info.GetUserAge());
    AskAge();
}

void FamilyPolicyChecker::AskAge() {
    const Template popup = _popupPrefab ? _popupPrefab : Resources::Load("FamilyPolicyPopup");
    const auto accept = [this](int age) {
        // Saved before the report, so that a callback which reads the stored age already finds the
        // new one.
        FamilyPolicyInfo::SaveUserAge(age);
        Report(true, age);
    };
    popup.Instantiate().Get<FamilyPolicyPopup>()->Show({this, accept});
}

}  // namespace drav::Velmora
