#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "tables/data/state_effect_type.h"

namespace drav {

/// The icon and countdown of a timed effect on the hero.
class StateUiCell : public Component {
public:
    virtual void init(StateEffectType type, const Sprite& icon, int /*level*/) {
        _type = type;
        _imgBg->sprite = icon;
    }
    virtual void EndState() { Self().Destroy(); }

    StateEffectType _type = StateEffectType::None;

    // Set by the template.
    Ref<Image> _imgBg;
    Ref<Text> _txtTimer;
};

/// A cell that shows a level and a bar, and stays when its effect ends.
class TopStateUiCell : public StateUiCell {
public:
    void init(StateEffectType type, const Sprite&, int level) override {
        _type = type;
        LevelUp(level);
    }
    void EndState() override {
        LevelUp(1);
        _txtTimer->SetText("00 : 00");
    }
    void LevelUp(int level) { _lv->SetText(fmt::format("Lv {}", level)); }
    void SetScrollBar(float value) { Tweens::SliderValue(*_scrollBar, value, BAR_SECONDS); }

    // Set by the template.
    Ref<Text> _lv;
    Ref<Slider> _scrollBar;

private:
    static constexpr float BAR_SECONDS = 0.2f;
};

}  // namespace drav
