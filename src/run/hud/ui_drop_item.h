#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/object_pool.h"
#include "run/item_category.h"

namespace drav {

class BounceTransform;
class Image;
class Item;

/// The icon that carries a pick-up's value from the floor to its counter, and there into the run's bucket.
class UIDropItem : public Component {
public:
    /// `completion` is called on arrival, after the value has been credited.
    void StartFollow(const Item& item, Callback<> completion);
    void SetSprite(Sprite sprite);

    /// Whether this arrival plays `_endSFX`.
    bool _playSFX = false;

    // Set by the template.
    Ref<Image> _image;
    std::string _endVFX, _endSFX;

private:
    void Arrive();
    void BeCollected();
    void EndEffect();

    IngameItemData _itemData;
    Callback<> _collecteCompleteCallback;
    Ref<BounceTransform> _counter;
    Tween _scaleTween, _moveTween;
};

/// Sits on a rectangle that covers the canvas, and keeps its icons below itself.
class UIDropItemPool : public ObjectPool<UIDropItem> {
private:
    UIDropItem* CreateElement(std::string_view name) override;
};

}  // namespace drav
