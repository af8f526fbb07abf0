#pragma once

#include "engine/ui/image.h"

namespace drav {

/// Stands in for the in-app video player. Whatever the address, it plays the same short, silent sample picture.
class VideoPlayer : public Component {
public:
    static constexpr Vec2 VIDEO_SIZE{640, 360};

    /// Raised in this order after `Play`.
    Event<> ThumbnailLoaded;
    Event<> ReadyToStart;
    Event<> Finished;
    bool muted = false;

    void Play(std::string url);
    void Stop();
    /// What is playing; empty for nothing.
    const std::string& Url() const { return _url; }

    /// Shows the picture in that image's rectangle from now on.
    void ShowOn(Image& target);

private:
    Routine Run();

    std::string _url;
    Ref<Image> _target;
    Ref<Image> _star;
    Ref<Image> _progress;
};

}  // namespace drav
