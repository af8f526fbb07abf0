#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

/// Tweens of widgets. The target of each, as `Tweens::Kill` knows it, is the component it was given.
namespace drav::Tweens {

Tween Fade(Graphic& graphic, float alpha, float seconds);

Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds);
Tween AnchoredMoveX(RectTransform& rect, float end, float seconds);

Tween SliderValue(Slider& slider, float end, float seconds);

enum class Scramble { None, Digits };

/// Writes `end` into the text one character after another, passing over colour tags. With `Scramble::Digits` the
/// characters still to come show as random digits.
Tween TypeText(Text& text, std::string end, float seconds, Scramble scramble = Scramble::None);

}  // namespace drav::Tweens
