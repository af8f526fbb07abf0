#include "combat/feedback/hp_bar.h"

#include "engine/serial/number_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace drav {

void HpBar::OnEnable() {
    // A bar fresh from the pool is empty from its last owner's death, and would be seen filling up.
    _slide->SetValue(1);
}

void HpBar::SetValue(int current, int max) {
    EaseTo(static_cast<float>(current) / static_cast<float>(max));
    if (_text) _text->SetText(std::to_string(current));
}

void HpBar::SetValue(float current, float max) {
    EaseTo(current / max);
    if (_text) _text->SetText(NumberText(current));
}

void HpBar::EaseTo(float share) {
    constexpr float EASE_SECONDS = 0.1f;
    if (!_slidTweener) _slidTweener = Tweens::SliderValue(*_slide, 1, EASE_SECONDS).SetEase(Ease::Linear).Keep();
    _slidTweener.ChangeValues(_slide->Value(), share).Restart();
}

}  // namespace drav
