#pragma once

#include "engine/core/component.h"

// The cells that show a run's loot in the pause and result popups. Their fields are set by the scene.

namespace drav {

class Image;
class Text;

class UIAcquiredGold : public Component {
public:
    void Init(int amount);

    Ref<Text> _amount;
};

class UIAcquiredItem : public Component {
public:
    void Init(int itemIndex, int grade);

    Ref<Image> _itemIcon;
    Ref<Text> _itemName;
    Ref<Text> _itemLevel;
    Ref<Image> _bgGrade;
};

class UIAcquiredStone : public Component {
public:
    /// A stone's id, in a run and on the server, is its type plus this.
    static constexpr int ID_OFFSET = 20;

    /// An unknown type is logged and leaves the cell as it was.
    void Init(int stoneType, int count);

    Ref<Image> _itemIcon;
    Ref<Text> _itemCount;
    Ref<Text> _itemName;
};

}  // namespace drav
