#pragma once

#include "engine/tween/tween.h"
#include "run/hud/in_game_ui_element.h"

namespace drav {

class Image;
class Slider;
class Text;

/// A health bar that eases to each new value.
class HpBar : public InGameUIElement {
public:
    void SetValue(int current, int max) override;
    void SetValue(float current, float max) override;

    // Set by the scene.
    Ref<Slider> _slide;
    /// Shows the health as a number; optional.
    Ref<Text> _text;
    /// The fever gauge and its fill, on the hero's bar only.
    Ref<Slider> _feverSlide;
    Ref<Image> _imgFever;

private:
    void OnEnable() override;
    void EaseTo(float share);

    Tween _slidTweener;
};

}  // namespace drav
