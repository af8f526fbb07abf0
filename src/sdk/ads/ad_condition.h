#pragma once

#include "online/records/sdk_replies.h"
#include "sdk/ads/ad_types.h"

#include <map>
#include <optional>
#include <vector>

namespace drav::Velmora {

struct ADConditionValue {
    float value1 = 0;
};

/// The server's conditions for showing ads, and the multiple-ad cycles: a fixed number of ads under one key, of
/// which the last pays. The views of a key are saved, and go on counting from one cycle to the next.
class ADCondition {
public:
    // A missing record is logged and changes nothing.
    void SetBannerInfo(const ResponseAdInfo* info);
    void SetMultipleAdInfo(const ResponseContinuousAdInfo* info);
    /// The first record alone says whether interstitials are on.
    void SetInterstitial(const std::vector<ResponseInterstitialAdInfo>* infos);

    bool IsEnableBanner() const { return _enableBanner; }
    bool IsEnableMultipleAd() const { return _enableMultipleAd; }
    bool IsEnableInterstitial() const { return _enableInterstitial; }

    void ClearAllInterstitials();
    /// A rule that is already there keeps its place and takes the new value.
    void AddInterstitialApplyType(InterstitialApplyType type, float value);
    void AddInterstitial(InterstitialType type, ADConditionValue value);
    /// In the order they were added.
    std::vector<InterstitialApplyType> GetInterstitialApplies() const;
    float GetInterstitialApplyValue(InterstitialApplyType type) const;
    std::optional<ADConditionValue> TryGetInterstitialValue(InterstitialType type) const;
    bool HasInterstitialValue(InterstitialType type) const { return _interstitialData.contains(type); }

    void SetMultipleAdTye(MultipleAdType type) { _multipleAdType = type; }
    /// Logs and refuses a key that is already there, and a cycle shorter than 1.
    void AddMultipleAd(const std::string& key, int maxCount);
    void RemoveMultipleAd(const std::string& key) { _multipleAdrewardItems.erase(key); }
    static std::string MakeAdKey(const std::string& key) { return "AdKey_" + key; }

    // These log an error for a key that was not added.
    /// The kind of the key's next ad.
    ADType GetTypeOfMultipleAd(const std::string& key) const;
    void CompleteWatchingMultipleAd(const std::string& key);
    /// A cycle that has just ended still counts as the present one.
    int GetMulipleAdShowCount(const std::string& key) const;
    int GetMultipleAdRemainCountFoReward(const std::string& key) const;

private:
    bool CheckRegistered(const std::string& key) const;

    bool _enableBanner = true;
    bool _enableMultipleAd = false;
    bool _enableInterstitial = false;
    MultipleAdType _multipleAdType{};
    std::vector<std::pair<InterstitialApplyType, float>> _interstitialApplies;
    std::map<InterstitialType, ADConditionValue> _interstitialData;
    std::map<std::string, int> _multipleAdrewardItems;
};

}  // namespace drav::Velmora
