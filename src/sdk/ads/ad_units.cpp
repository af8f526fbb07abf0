/*
 * Runs delayed calls as routines of the unit, and builds on them the banner's rebuild and the
 * interstitial's wait for a load, which ends in a show or a failed result.
 */
#include "sdk/ads/ad_units.h"

#include "sdk/ads/ad_info.h"

namespace drav::Velmora {
namespace {

constexpr float BANNER_REBUILD_SECONDS = 2;

Routine CallAfter(int frames, float realSeconds, std::function<void()> call) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    if (realSeconds > 0) co_await RealSeconds(realSeconds);
    call();
}

Routine CallAtEndOfFrame(std::function<void()> call) {
    co_await EndOfFrame();
    call();
}

}  // namespace

void ADUnit::Later(int frames, float realSeconds, std::function<void()> call) {
    StartRoutine(CallAfter(frames, realSeconds, std::move(call)));
}

void ADUnit::AtEndOfFrame(std::function<void()> call) {
    StartRoutine(CallAtEndOfFrame(std::move(call)));
}

void ADBanner::RebuildSoon() {
    Later(0, BANNER_REBUILD_SECONDS, [this] { CreateNativeBanner(); });
}

void ADInterstitial::ShowWhenLoaded() {
    _waitingObject = StartRoutine(WaitAndShow());
}

void ADInterstitial::Finish(bool success, const std::string& network) {
    StopRoutine(_waitingObject);
    // Testing and clearing the flag in one step keeps a second Finish from giving a second result.
    if (std::exchange(_isShowing, false)) OnResultCallback(success, network, _closeTime);
}

Routine ADInterstitial::WaitAndShow() {
    const double deadline = Time::RealNow() + ADInfo::Instance().GetLoadWaitingLimitTime();
    // Waits before the first test, so even an ad already loaded is shown at the end of a frame,
    // not inside the caller.
    do {
        co_await EndOfFrame();
    } while (!IsLoaded() && Time::RealNow() < deadline);
    IsLoaded() ? ShowLoaded() : Finish(false, "");
}

}  // namespace drav::Velmora
