/*
 * Loads the policy settings on first use, picks the server address for the game mode and derives
 * an ad rating from the stored age. The gate flag starts as off, so until the checker has set it a
 * player is rated as `WorldAgeRecord`, whatever age is stored.
 */
#include "online/features/family_policy_info.h"

#include "engine/serial/record.h"
#include "engine/storage/preferences.h"
#include "online/client/build_config.h"
#include "online/client/game_server_info.h"

namespace drav::Velmora {

// Only the asset's fields are listed. The gate flag and the chosen address are set at run time.
BOOST_DESCRIBE_STRUCT(FamilyPolicyInfo, (),
                      (_studioId, _appId, _productUrl, _developmentUrl, _allowedUserAge, _COPPA_AGE, _GDPR_AGE))

FamilyPolicyInfo* FamilyPolicyInfo::Instance() {
    auto& instance = Engine::Local<std::optional<FamilyPolicyInfo>>();
    if (!instance) {
        instance = LoadConfig<FamilyPolicyInfo>("FamilyPolicyInfo");
        instance->Init();
    }
    return &*instance;
}

void FamilyPolicyInfo::Init() {
    const bool isProduct = BuildConfig::Instance()->GameMode() == GameMode::Product;
    _serverUrl = OverriddenAddress(isProduct ? _productUrl : _developmentUrl, "/policy/age");
}

int FamilyPolicyInfo::GetUserAge() {
    return Prefs().GetInt(AGE_KEY);
}

void FamilyPolicyInfo::SaveUserAge(int age) {
    Prefs().SetInt(AGE_KEY, age);
    Prefs().Save();
}

std::string FamilyPolicyInfo::UserAdRating() const {
    constexpr std::pair<int, const char*> RATING_FROM_AGE[] = {{18, "MA"}, {12, "T"}, {7, "PG"}, {3, "G"}};
    const int age = EnabledFamilyPolicy ? GetUserAge() : WorldAgeRecord;
    // The table runs from the oldest down, so the first match is the highest rating. An age of 13
    // passes over 18 and gives "T"; an age of 2 matches nothing.
    for (const auto& [youngest, rating] : RATING_FROM_AGE) {
        if (age >= youngest) return rating;
    }
    return {};
}

}  // namespace drav::Velmora
