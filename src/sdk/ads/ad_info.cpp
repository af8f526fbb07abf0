/*
 * Loads each ad network's settings from its config asset on construction; `Init` then selects the
 * ad unit ids, brings in the network's SDK and reports through a callback that names the network.
 */
#include "sdk/ads/ad_info.h"

#include "engine/core/engine.h"
#include "engine/serial/record.h"
#include "engine/services/mo_pub_sdk.h"

namespace drav::Velmora {

// `_useTestAD` is inherited from `ADNetworkInfo`, but stands among the listed members of both
// settings classes, whose base lists are empty.
BOOST_DESCRIBE_STRUCT(ADIDGroup, (), (_bannerId, _interstitialIds, _rewardedAdIds))
BOOST_DESCRIBE_STRUCT(ADInfo, (),
                      (_androidAppId, _androidAdUnitAdult, _loadWaitingLimitTime, _useTestAD, _testDeviceID))
BOOST_DESCRIBE_STRUCT(ADInfoMopub, (), (_androidAdUnit, _useTestAD))

ADInfo& ADInfo::Instance() {
    return Engine::Local<ADInfo>();
}

ADInfo::ADInfo() {
    ReadConfig("ADInfo", *this);
}

void ADInfo::Init(Callback<MediationType> complete) {
    AdMobSdk::Instance().Initialize({this, [complete] { complete(MediationType::AdMob); }});
    _appId = _androidAppId;
    _targetAdGroup = _androidAdUnitAdult;
}

AdMobSdk::Request ADInfo::CreateAdRequest() const {
    AdMobSdk::Request request;
    if (_useTestAD && !_testDeviceID.empty()) request.testDevices.push_back(_testDeviceID);
    return request;
}

ADInfoMopub& ADInfoMopub::Instance() {
    return Engine::Local<ADInfoMopub>();
}

ADInfoMopub::ADInfoMopub() {
    ReadConfig("ADInfoMopub", *this);
}

void ADInfoMopub::Init(Callback<MediationType> complete) {
    // The callback and the ids are stored first because `LoadPlugins` uses both and may run before
    // this method returns.
    _completeCallback = std::move(complete);
    _targetAdGroup = _androidAdUnit;
    if (MoPubSdk::Instance().IsInitialized()) return LoadPlugins();
    // Removing before adding keeps a repeated `Init` from subscribing twice.
    MoPubSdk::Instance().Initialized.Remove(this);
    MoPubSdk::Instance().Initialized.Add(this, &ADInfoMopub::LoadPlugins);
}

void ADInfoMopub::LoadPlugins() {
    MoPubSdk::Instance().LoadPlugins({GetBannerID()});
    MoPubSdk::Instance().LoadPlugins(GetInterstitialID());
    MoPubSdk::Instance().LoadPlugins(GetRewardID());
    _completeCallback(MediationType::MoPub);
}

}  // namespace drav::Velmora
