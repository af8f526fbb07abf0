#include "engine/ui/ui_tweens.h"

#include "engine/core/random.h"
#include "engine/serial/text.h"

namespace drav::Tweens {
namespace {

/// Takes up to `count` characters off the front, with the tags before them, and tells how many there were.
int TakeCharacters(std::string_view& text, int count) {
    int taken = 0;
    while (!text.empty() && taken < count) {
        if (TakeColorTag(text)) continue;
        TakeCharacter(text);
        ++taken;
    }
    return taken;
}

std::string PartlyTyped(std::string_view whole, float share, Scramble scramble) {
    std::string_view rest = whole;
    const int length = TakeCharacters(rest, whole.size());
    const int settled = RoundToInt(length * Clamp01(share));
    if (settled == length) return std::string(whole);

    rest = whole;
    TakeCharacters(rest, settled);
    std::string shown(whole.substr(0, whole.size() - rest.size()));
    for (int i = settled; scramble == Scramble::Digits && i < length; ++i) shown += '0' + Random::Range(0, 10);
    return shown;
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Value(
        graphic, [&graphic] { return graphic.color.a; }, [&graphic](float now) { graphic.color.a = now; }, alpha,
        seconds);
}

Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds) {
    return Value(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 now) { rect.SetAnchoredPosition(now); }, end,
        seconds);
}

Tween AnchoredMoveX(RectTransform& rect, float end, float seconds) {
    return Value(
        rect, [&rect] { return rect.AnchoredPosition().x; }, [&rect](float now) { rect.SetAnchoredX(now); }, end,
        seconds);
}

Tween SliderValue(Slider& slider, float end, float seconds) {
    return Value(
        slider, [&slider] { return slider.Value(); }, [&slider](float now) { slider.SetValue(now); }, end, seconds);
}

Tween TypeText(Text& text, std::string end, float seconds, Scramble scramble) {
    const auto show = [&text, end = std::move(end), scramble](float share) {
        text.SetText(PartlyTyped(end, share, scramble));
    };
    return Value(
        text, [] { return 0.0f; }, show, 1.0f, seconds);
}

}  // namespace drav::Tweens
