/*
 * Acts out a video with a timed routine that raises the events and moves a star and a progress bar
 * over the target image. It runs its course without a target too.
 */
#include "engine/services/video_player.h"

namespace drav {
namespace {

constexpr float LOADING_SECONDS = 0.3f;
constexpr float VIDEO_SECONDS = 10;
constexpr float BOUNCES = 9;

Image* AddImage(Object& parent, Vec2 size, std::string_view sprite, Color color) {
    auto& image = parent.AddChild("Video").Add<Image>();
    image.GetRect().SetSize(size);
    image.sprite = Sprite(sprite);
    image.color = color;
    return &image;
}

}  // namespace

void VideoPlayer::Play(std::string url) {
    Stop();
    _url = std::move(url);
    StartRoutine(Run());
}

void VideoPlayer::Stop() {
    // Ends `Run` midway, so a stopped video never raises `Finished`.
    StopAllRoutines();
    _url.clear();
}

void VideoPlayer::ShowOn(Image& target) {
    // A second call for the same image would otherwise add another star and bar.
    if (_target == &target) return;
    _target = &target;
    target.color = Color::Hex(0x3f8fe0);
    _star = AddImage(target.Self(), {96, 96}, "icons/star", WHITE);
    _progress = AddImage(target.Self(), {0, 0}, "", WHITE);
    _progress->GetRect().SetAnchors({0, 0});
}

Routine VideoPlayer::Run() {
    co_await RealSeconds(LOADING_SECONDS);
    ThumbnailLoaded();
    ReadyToStart();
    for (float played = 0; played < 1; played += Time::RealDelta() / VIDEO_SECONDS) {
        if (_target) {
            // The star crosses in nine arcs: at 0.5 it is in the middle, at its top height of 0.8.
            _star->GetRect().SetAnchors(
                {Lerp(0.1f, 0.9f, played), 0.2f + 0.6f * std::abs(std::sin(played * BOUNCES * PI))});
            _progress->GetRect().SetAnchors({0, 0}, {played, 0.03f});
        }
        co_await NextFrame();
    }
    _url.clear();
    Finished();
}

}  // namespace drav
