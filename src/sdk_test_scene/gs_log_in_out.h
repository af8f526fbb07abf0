#pragma once

#include "engine/core/component.h"

namespace drav::Velmora {

class FamilyPolicyChecker;

/// The whole start-up chain from the age gate on, with each step written to the on-screen log.
class GSLogInOut : public Component {
public:
    /// Set by the scene.
    Ref<FamilyPolicyChecker> _ageChecker;

    /// Forgets the stored age first, so that the gate asks every time.
    void OnClickLogin();
    void OnClickLogOut();
    void OnClickForceGuestLogin();

private:
    void OnAwake() override;
    void OnCompleteFamilyPolicy(bool result, int age);
    void OnCompleteSign(bool success);
    void OnCompleteVersionChecking(bool success);
    void OnCompleteSpecData(bool success);
    void OnCompleteAuth(bool success);
};

}  // namespace drav::Velmora
