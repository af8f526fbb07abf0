#pragma once

#include "engine/services/mo_pub_sdk.h"
#include "sdk/ads/ad_units.h"

#include <map>

namespace drav::Velmora {

/// Which of a unit's ad-unit ids are loaded. A failed load is tried again, up to five times in all.
class MoPubLoads {
public:
    /// The endings of the log lines: of a request, and of a retry or giving up.
    struct LogNames {
        const char* request;
        const char* retry;
    };

    MoPubLoads(LogNames names, std::function<void(const std::string& id)> request)
        : _names(names), _request(std::move(request)) {}

    void SetIds(std::vector<std::string> ids) { _ids = std::move(ids); }

    /// Asks for every id that is not loaded, and counts all failures afresh.
    void RequestAll();
    /// Null when none is loaded.
    const std::string* FirstLoaded() const;

    void OnLoaded(const std::string& id);
    void OnFailed(const std::string& id);
    void OnUsed(const std::string& id) { _loadedTable[id] = false; }

private:
    LogNames _names;
    std::function<void(const std::string&)> _request;
    std::vector<std::string> _ids;
    std::map<std::string, bool> _loadedTable;
    std::map<std::string, int> _errorTable;
};

class MoPubBanner : public ADBanner {
public:
    static MoPubSdk::MaxAdSize ConvertToMoPubSize(BannerSize size);
    static MoPubSdk::AdPosition ConvertToMoPubPos(BannerPosition position);

    void CreateBanner(BannerSize size, BannerPosition position) override;
    void CreateNativeBanner() override;
    void Show(bool show) override;
    void SetAdFree() override;

private:
    MoPubSdk::MaxAdSize _size = MoPubSdk::MaxAdSize::Width320Height50;
    BannerPosition _adPosl = BannerPosition::Top;
    bool _createdFirst = true;
};

class MoPubInterstitial : public ADInterstitial {
public:
    MoPubInterstitial();

    void RequestAD() override { _loads.RequestAll(); }
    bool IsLoaded() const override { return _loads.FirstLoaded(); }
    void Show() override;
    /// Only once the network has put the ad on the screen: while it waits for one to load, the game is still in view.
    bool IsShowing() const override { return _isShowing && _isOnScreen; }

private:
    void OnAwake() override;
    void RequestAndShowInterstitial();
    void ShowLoaded() override;

    void Relay(Notice& notice, const std::string& id);
    void OnDismissed(const std::string& id);

    MoPubLoads _loads;
    bool _isOnScreen = false;
};

class MoPubReward : public ADReward {
public:
    MoPubReward();

    void RequestAD() override { _loads.RequestAll(); }
    bool IsLoaded() const { return _loads.FirstLoaded(); }
    /// Without a loaded ad it only loads one for next time, and the result is a failure.
    bool Show() override;

private:
    void OnAwake() override;

    Routine RequestAndShowReward();
    void OnFailedToPlay(const std::string& id);
    void OnReceivedReward(const std::string& id);
    void OnClosed(const std::string& id);
    /// Does nothing when that showing has had its result.
    void Finish(int showing, bool success, const std::string& id);

    MoPubLoads _loads;
    RoutineHandle _waitingObject;
    int _showCount = 0;
};

}  // namespace drav::Velmora
