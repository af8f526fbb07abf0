#pragma once

#include <map>

#include "engine/core/component.h"

namespace drav {
class Image;
class RectTransform;
class Text;
class VideoPlayer;
}  // namespace drav

namespace drav::Velmora {

struct UrlInfo {
    std::string _youtubeUrl;
    std::string _destinationUrl;
};

/// A banner that plays another game's video and leads to its store page.
class CrossPromo : public Component {
public:
    // Set by the scene.
    Ref<VideoPlayer> _player;
    Ref<Image> _renderTarget;
    Ref<RectTransform> _renderBgRT;
    Ref<Object> _renderFrame;
    Ref<Text> _gameName;

    void SetPromoInfo(const std::string& gameName, std::string videoUrl, std::string destinationUrl);
    void Play(const std::string& gameName, bool mute);
    void Stop();
    void Show(bool show) { _renderFrame->SetActive(show); }

    void OnClickPromoBanner();
    void OnClosePopup(bool follow);

private:
    void OnStart() override;
    void OnThumbnailLoaded();
    Routine FollowCurrentKey();

    std::map<std::string, UrlInfo> _urlInfos;
    std::string _currentBannerKey;
};

}  // namespace drav::Velmora
