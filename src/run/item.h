#pragma once

#include "engine/math/color.h"
#include "foundation/object_pool.h"
#include "run/item_category.h"

#include <optional>

namespace drav {

class InGameUIElement;
class SpriteRenderer;
class VfxEffect;

/// Base of what lies on the floor to be picked up.
class Item : public Component {
public:
    /// Drops it from one point towards another. With `autoCollect` it does not wait for the end of the wave.
    virtual void SetPos(Vec3 /*start*/, Vec3 /*end*/, bool autoCollect) { _autoCollect = autoCollect; }
    /// Shows a label over it until it is collected.
    virtual void SetName(std::string_view name, std::optional<Color> color);
    /// Takes it off the floor. The kinds that fly to the display wait `delay` seconds first.
    virtual void CollectToUI(float delay, bool playSFX);
    /// Its icon has arrived: tells the listeners and goes back to the pool.
    virtual void OnCompleteUIFollow();
    void OnTriggerStay(Collider& other) override;

    Event<Item&> CollectedHandler;
    /// Called once, at the next arrival.
    Callback<> CompleteHander;
    IngameItemData _itemData;

    // Set by the template.
    ItemCategory _itemCategory = ItemCategory::Equipment;
    int _id = 0;
    /// Its picture; a piece of equipment lends it to its icon.
    Ref<SpriteRenderer> _renderer;
    Ref<Collider> _trigger;
    /// The child that jumps.
    Ref<Object> _body;
    /// The sounds of landing and of being picked up, and the effect that marks it while it lies.
    std::string _dropSFX, _getSFX, _focusVFX;
    Vec3 _focusOffset = ZERO;
    Vec3 _nameOffset = ZERO;

protected:
    void OnAwake() override;
    void OnEnable() override { _isDropOn = false; }
    void OnLateUpdate() override;

    void Land();
    virtual void CheckAutoFollow();
    /// The hero touches it after it has landed.
    virtual void OnTouched() { CollectToUI(0, true); }
    void OnFocus(bool on);

    bool _autoCollect = false;

private:
    bool _isDropOn = false;
    Ref<VfxEffect> _focusLight;
    Ref<InGameUIElement> _UIItemName;
};

/// The pool of pick-ups, which also knows the template of each piece of equipment and each stone.
class ItemPool : public ObjectPool<Item> {
public:
    static const Ref<ItemPool>& Instance() { return SingletonSlot<ItemPool>(); }

    // Empty for an id that no template carries.
    std::string GetEquipmentItemName(int itemId) const;
    std::string GetStoneItemName(int stoneId) const;

private:
    void OnAwake() override;

    std::map<int, std::string> _equipmentPrefabsDic;
    std::map<int, std::string> _stonePrefabsDic;
};

}  // namespace drav
