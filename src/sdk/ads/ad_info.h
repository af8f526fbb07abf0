#pragma once

#include "engine/services/ad_mob_sdk.h"
#include "sdk/ads/ad_types.h"

namespace drav::Velmora {

struct ADIDGroup {
    std::string _bannerId;
    std::vector<std::string> _interstitialIds;
    std::vector<std::string> _rewardedAdIds;
};

/// What the two networks' settings share. The ids are empty until `Init` has been called.
class ADNetworkInfo : public Tracked {
public:
    bool _useTestAD = false;

    const std::string& GetBannerID() const { return _targetAdGroup._bannerId; }
    const std::vector<std::string>& GetInterstitialID() const { return _targetAdGroup._interstitialIds; }
    const std::vector<std::string>& GetRewardID() const { return _targetAdGroup._rewardedAdIds; }
    bool UseTestAD() const { return _useTestAD; }

protected:
    ADIDGroup _targetAdGroup;
};

/// The settings of the AdMob network, from the config asset "ADInfo".
class ADInfo : public ADNetworkInfo {
public:
    static ADInfo& Instance();
    ADInfo();

    std::string _androidAppId;
    ADIDGroup _androidAdUnitAdult;
    float _loadWaitingLimitTime = 8;
    std::string _testDeviceID;

    /// Starts the network.
    void Init(Callback<MediationType> complete);

    const std::string& GetAppID() const { return _appId; }
    /// The real seconds that a request waits for an ad to load.
    float GetLoadWaitingLimitTime() const { return _loadWaitingLimitTime; }
    const std::string& GetTestDeviceID() const { return _testDeviceID; }
    AdMobSdk::Request CreateAdRequest() const;

private:
    std::string _appId;
};

/// The settings of the MoPub network, from the config asset "ADInfoMopub".
class ADInfoMopub : public ADNetworkInfo {
public:
    static ADInfoMopub& Instance();
    ADInfoMopub();

    ADIDGroup _androidAdUnit;

    /// Loads the network's plug-ins as soon as it has started. The ad service does not call this.
    void Init(Callback<MediationType> complete);

private:
    void LoadPlugins();

    Callback<MediationType> _completeCallback;
};

}  // namespace drav::Velmora
