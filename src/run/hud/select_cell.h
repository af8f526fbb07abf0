#pragma once

#include "engine/core/component.h"

namespace drav {

class Image;
class Text;

/// Shows one ability: as a card of the level-up choice, or in the pause popup's list.
class SelectCell : public Component {
public:
    /// Shows the name in `_explanation` and the icon of that buff row.
    void Init(int index);
    /// Hands the display the ability's explanation, for its next notice.
    void SetExpalant() const;

    /// The ability's `SkillName`, which is the key of its name.
    std::string _explanation;

    // Set by the scene.
    Ref<Image> _icon;
    Ref<Text> _txtExplanate;
};

}  // namespace drav
