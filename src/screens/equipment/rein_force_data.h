#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drav {

/// The cell of one type of enhancement stone.
class ReinForceData : public Component {
public:
    void SetInit(int type, int count, Sprite sprite) {
        _type = type;
        _imgItem->sprite = _itemSprite = std::move(sprite);
        UpdateTxtCount(count);
    }

    /// Takes the new count and shows it.
    void UpdateTxtCount(int count) {
        _count = count;
        _txtCount->SetText(count == 0 ? "" : std::to_string(count));
    }

    /// 11 to 15.
    int _type = 0;
    int _count = 0;
    Sprite _itemSprite;

    // Set by the template.
    Ref<Image> _imgItem;
    Ref<Text> _txtCount;
};

}  // namespace drav
