#pragma once

#include "engine/tween/tween.h"

namespace drav {

class ModelRenderer;

/// Tints a model for a moment after a hit.
class HitFlash {
public:
    /// Shows `flash` for `seconds`, then snaps to `rest`. Nothing while a flash runs.
    void Play(ModelRenderer& renderer, Color flash, Color rest, float seconds);

private:
    Tween _tween;
};

}  // namespace drav
