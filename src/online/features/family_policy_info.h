#pragma once

#include <string>

namespace drav::Velmora {

/// The config asset "FamilyPolicyInfo", and what follows from the player's stored age.
struct FamilyPolicyInfo {
    /// The age that is reported while the gate is off, and the highest that can be entered.
    static constexpr int WorldAgeRecord = 150;
    static constexpr char AGE_KEY[] = "google_fam_user_age";

    static FamilyPolicyInfo* Instance();

    // From the asset.
    std::string _studioId;
    std::string _appId;
    std::string _productUrl;
    std::string _developmentUrl;
    int _allowedUserAge = 13;
    int _COPPA_AGE = 13;
    int _GDPR_AGE = 16;

    /// Whether the policy server has switched the gate on.
    bool EnabledFamilyPolicy = false;

    const std::string& ServerUrl() const { return _serverUrl; }

    /// 0 until one was saved.
    static int GetUserAge();
    static void SaveUserAge(int age);

    bool IsCOPPAUser() const { return EnabledFamilyPolicy && GetUserAge() < _COPPA_AGE; }
    bool IsGDPRUser() const { return EnabledFamilyPolicy && GetUserAge() < _GDPR_AGE; }
    /// The highest content rating that the player's ads may have; empty for a player too young for any.
    std::string UserAdRating() const;

private:
    void Init();

    std::string _serverUrl;
};

}  // namespace drav::Velmora
