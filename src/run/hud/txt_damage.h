#pragma once

#include "engine/tween/tween.h"
#include "run/hud/in_game_ui_element.h"

namespace drav {

class WorldText;

/// A number in the world that rises, fades and goes back to its pool.
class TxtDamage : public InGameUIElement {
public:
    using InGameUIElement::SetValue;

    void SetValue(Vec3 position, float damage, float size, std::optional<Color> color) override;
    void SetValue(Vec3 position, std::string_view text, float size, std::optional<Color> color) override;

    // Set by the template.
    Ref<WorldText> _txtDamagePro;

private:
    void OnAwake() override;
    void OnLateUpdate() override;

    Tween _damageTweener, _fadeTweener;
    float _fontSize = 0;
};

}  // namespace drav
