#pragma once

#include "engine/animation/clip_player.h"

namespace drav {

/// The cheapest player: it poses the model on its object and moves no objects.
class BakedAnimator : public ClipPlayer {
public:
    explicit BakedAnimator(std::shared_ptr<const AnimatorController> controller) : ClipPlayer(std::move(controller)) {}

    void CrossFade(std::string_view clip, float seconds) { FadeTo(clip, seconds); }
    std::string_view CurrentClip() const { return CurrentState(); }

    /// Forgets what it was playing.
    void Reset() { Restart(); }
};

}  // namespace drav
