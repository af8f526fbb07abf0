#pragma once

#include "engine/ui/pointer.h"

namespace drav {

class Button;

enum class ButtonSoundType { Common, None };

/// Makes the button on its object click, sink under the finger and bounce back.
class BtnScale : public Component, public PointerListener {
public:
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp() override;
    void OnPointerClick() override;

    // Set by the scene.
    /// Scaled in place of the button's own object.
    Ref<Object> _scaleObj;
    bool _aniScale = true;
    ButtonSoundType _soundType = ButtonSoundType::Common;
    /// The scale at rest, taken on waking.
    Vec3 _vecScale = ONE;

private:
    void OnAwake() override;
    bool IsLocked() const;

    Ref<Button> _btn;
    Ref<Object> _tsBtn;
    bool _touchDown = false;
};

/// Plays the audio source on its object at each click.
class BtnEffect : public Component, public PointerListener {
public:
    void OnPointerClick() override;
};

}  // namespace drav
