#pragma once

#include "engine/ui/text.h"
#include "run/hud/in_game_ui_element.h"

namespace drav {

/// The name over a piece of equipment on the floor.
class InGameItemName : public InGameUIElement {
public:
    using InGameUIElement::SetValue;

    void SetValue(Vec3 position, std::string_view text, float size, std::optional<Color> color) override {
        SetUIPosition(position);
        _name->SetText(text);
        Self().SetLocalScale(size);
        if (color) _name->color = *color;
    }

    // Set by the template.
    Ref<Text> _name;
};

}  // namespace drav
