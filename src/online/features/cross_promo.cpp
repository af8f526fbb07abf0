/*
 * Keeps a video and a destination address for each game and runs the banner for the one named by
 * the current key. `Play` and `Stop` set or clear that key and start a routine that acts on it at
 * the end of the frame. A click looks up the same key to find where to lead the player.
 */
#include "online/features/cross_promo.h"

#include "engine/services/video_player.h"
#include "engine/ui/text.h"
#include "sdk/events/app_event_manager.h"

namespace drav::Velmora {

void CrossPromo::OnStart() {
    _player->ThumbnailLoaded.Add(this, &CrossPromo::OnThumbnailLoaded);
}

void CrossPromo::SetPromoInfo(const std::string& gameName, std::string videoUrl, std::string destinationUrl) {
    _urlInfos[gameName] = {std::move(videoUrl), std::move(destinationUrl)};
    _gameName->SetText(gameName);
}

void CrossPromo::Play(const std::string& gameName, bool mute) {
    // An unknown game leaves a banner that is already running as it is.
    if (!_urlInfos.contains(gameName)) return Log::Info("Promo youtube url is empty.");
    _currentBannerKey = gameName;
    _player->muted = mute;
    Show(true);
    StartRoutine(FollowCurrentKey());
}

void CrossPromo::Stop() {
    _currentBannerKey.clear();
    _player->Stop();
    StartRoutine(FollowCurrentKey());
}

/// Of a play and a stop in one frame, the later holds.
Routine CrossPromo::FollowCurrentKey() {
    co_await EndOfFrame();
    const auto info = _urlInfos.find(_currentBannerKey);
    // The key is read only now, after the wait. After a play and then a stop in one frame, both
    // routines find no entry and hide the frame that `Play` had shown.
    info == _urlInfos.end() ? Show(false) : _player->Play(info->second._youtubeUrl);
}

void CrossPromo::OnThumbnailLoaded() {
    constexpr Vec2 VIDEO = VideoPlayer::VIDEO_SIZE;
    RectTransform& picture = _renderTarget->GetRect();
    // The width follows from the background's height at the video's proportions, and the height
    // stays. A video of 1280 by 720 before a background 360 high gives a width of 640.
    picture.SetSize({VIDEO.x * (_renderBgRT->Size().y / VIDEO.y), picture.Size().y});
    _player->ShowOn(*_renderTarget);
}

void CrossPromo::OnClickPromoBanner() {
    if (!_urlInfos.contains(_currentBannerKey)) return Log::Info("Promo destination url is empty.");
    OnClosePopup(true);
}

void CrossPromo::OnClosePopup(bool follow) {
    const auto info = _urlInfos.find(_currentBannerKey);
    if (follow && info != _urlInfos.end()) AppEventManager::Instance()->AFCrossPromotion(info->second._destinationUrl);
}

}  // namespace drav::Velmora
