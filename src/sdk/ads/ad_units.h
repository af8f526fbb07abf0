#pragma once

#include "engine/core/component.h"
#include "sdk/ads/ad_types.h"
#include "sdk/utc_time.h"

// The kinds of ad unit, each of which exists once for every network. A unit tells its listeners from a routine of
// its own. It answers every `Show` that it takes on with exactly one result, and by then is ready for the next.

namespace drav::Velmora {

class ADUnit : public Component {
public:
    /// The name of the network that served the ad, and when it happened.
    using Notice = Event<const std::string&, UtcTime>;

    /// Loads ads for later.
    virtual void RequestAD() {}

protected:
    /// Makes a call after some frames and then, unless that is 0, some real seconds.
    void Later(int frames, float realSeconds, std::function<void()> call);
    void AtEndOfFrame(std::function<void()> call);
};

class ADBanner : public ADUnit {
public:
    Notice OnClickCallback;

    virtual void CreateBanner(BannerSize size, BannerPosition position) = 0;
    /// Makes the banner anew with the size and position it has.
    virtual void CreateNativeBanner() = 0;
    virtual void SetPosition(BannerPosition) {}
    virtual void Show(bool show) = 0;
    virtual void SetAdFree() = 0;

protected:
    void RebuildSoon();

    UtcTime _clickTime = NEVER;
    /// Ad-free has destroyed the banner, and showing it must build it anew.
    bool _isDestroyed = false;
};

class ADInterstitial : public ADUnit {
public:
    Notice OnStartCallback;
    Notice OnClickCallback;
    /// Whether it was shown, and then as a `Notice`.
    Event<bool, const std::string&, UtcTime> OnResultCallback;

    virtual bool IsLoaded() const = 0;
    /// Shows an ad, if need be after waiting for one to load. Ignored until the last call has had its result.
    virtual void Show() = 0;
    /// True from `Show` to the result.
    virtual bool IsShowing() const { return _isShowing; }

protected:
    /// Waits up to the load-wait limit for an ad, then shows it or reports failure.
    void ShowWhenLoaded();
    virtual void ShowLoaded() = 0;
    bool IsWaiting() const { return _waitingObject.IsRunning(); }
    void Finish(bool success, const std::string& network);

    bool _isShowing = false;
    UtcTime _closeTime = NEVER;

private:
    Routine WaitAndShow();

    RoutineHandle _waitingObject;
};

class ADReward : public ADUnit {
public:
    Notice OnStartCallback;
    /// Whether the reward was earned, its item type and amount, and then as a `Notice`.
    Event<bool, const std::string&, double, const std::string&, UtcTime> OnResultCallback;

    /// True when an ad started at once. Ignored until the last call has had its result.
    virtual bool Show() = 0;
    bool IsShowing() const { return _isShowing; }
    virtual std::string GetLastShownAdUid() const { return {}; }

protected:
    bool _isShowing = false;
};

}  // namespace drav::Velmora
