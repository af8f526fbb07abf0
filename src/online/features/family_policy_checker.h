#pragma once

#include "engine/core/component.h"

namespace drav {
struct HttpResponse;
}

namespace drav::Velmora {

/// The age gate: asks the policy server whether the player's age must be known, and then the player if need be.
class FamilyPolicyChecker : public Component {
public:
    /// Raised, in place of the callback, when the server cannot be reached or says nothing.
    Event<> OnResponseErrorDelegate;

    /// Set by the scene; when empty, the resource "FamilyPolicyPopup" serves.
    Template _popupPrefab;

    /// `callback` gets the success and the age. It is never called for a player who is too young.
    void StartCheckUserAge(Callback<bool, int> callback);

private:
    void OnResponse(const HttpResponse& response);
    void AskAge();
    void Report(bool success, int age) { std::exchange(_responseCallback, {})(success, age); }

    Callback<bool, int> _responseCallback;
};

}  // namespace drav::Velmora
