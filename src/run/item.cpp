/*
 * Follows a pick-up from landing to its return to the pool. Land marks it and makes it touchable,
 * CollectToUI hides it, and OnCompleteUIFollow reports it and hands it back for reuse. The pool at
 * the end indexes equipment and stone templates by id, so that loot tables can be turned into
 * template names.
 */
#include "run/item.h"

#include "combat/feedback/vfx_effect.h"
#include "combat/scenery.h"
#include "engine/physics/collider.h"
#include "foundation/sound_manager.h"
#include "run/hud/in_game_ui_element.h"

namespace drav {
namespace {

std::string NameOf(const std::map<int, std::string>& names, int id) {
    const auto found = names.find(id);
    return found == names.end() ? "" : found->second;
}

}  // namespace

void Item::OnAwake() {
    _itemData._itemCategory = _itemCategory;
    _itemData._id = _id;
}

void Item::SetName(std::string_view name, std::optional<Color> color) {
    // A label that is already there stays, so a second call changes neither its text nor its
    // colour.
    if (_UIItemName) return;
    _UIItemName = InGameUIPool::RentOverhead("UIItemName");
    _UIItemName->SetValue(Position() + _nameOffset, name, 1, color);
}

void Item::OnLateUpdate() {
    if (_UIItemName) _UIItemName->SetUIPosition(Position() + _nameOffset);
}

void Item::Land() {
    OnFocus(true);
    _isDropOn = true;
    // Must come after OnFocus(true): an item that collects itself turns the light off again here,
    // and in the other order the light would be left on.
    CheckAutoFollow();
}

void Item::OnFocus(bool on) {
    if (!on) return EffectPool::Dismiss(_focusLight);
    SoundManager::Instance()->PlaySFX(_dropSFX);
    if (!_focusLight && !_focusVFX.empty()) _focusLight = EffectPool::PlayOn(Self(), _focusVFX, _focusOffset);
    // It marks the pick-up for as long as that lies there, and only the pick-up gives it back.
    if (_focusLight) _focusLight->duration = VfxEffect::ENDLESS;
}

void Item::CheckAutoFollow() {
    if (_autoCollect) CollectToUI(0, true);
}

void Item::OnTriggerStay(Collider& other) {
    // Testing on every stay, not just on entry, also catches a hero who already stood there when
    // the item landed.
    if (_isDropOn && other.Self().HasTag(Tag::PLAYER)) OnTouched();
}

// This base version ignores the delay and hides the item at once.
void Item::CollectToUI(float, bool playSFX) {
    OnFocus(false);
    if (playSFX) SoundManager::Instance()->PlaySFX(_getSFX);
    Self().SetActive(false);
    InGameUIPool::Dismiss(_UIItemName);
}

void Item::OnCompleteUIFollow() {
    // Cleared before it runs, so the callback cannot fire again when the pooled item is reused.
    // The return to the pool comes last, because the listeners still get this item.
    std::exchange(CompleteHander, nullptr)();
    CollectedHandler(*this);
    ItemPool::Instance()->ReturnObject(*this);
}

void ItemPool::OnAwake() {
    ObjectPool::OnAwake();
    SingletonSlot<ItemPool>() = this;
    for (const ObjectInfo& info : _prefabInfos) {
        const Ref<Item> item = Peek(info._prefab.Name());
        const bool isStone = item->_itemCategory == ItemCategory::Stone;
        if (!isStone && item->_itemCategory != ItemCategory::Equipment) continue;
        // The first template with an id wins; a later one is only logged and cannot be found by
        // that id.
        if (!(isStone ? _stonePrefabsDic : _equipmentPrefabsDic).emplace(item->_id, info._prefab.Name()).second) {
            Log::Error("이미 등록된 아이템 아이디입니다. name : {}, id : {}", info._prefab.Name(), item->_id);
        }
    }
}

std::string ItemPool::GetEquipmentItemName(int itemId) const {
    return NameOf(_equipmentPrefabsDic, itemId);
}

std::string ItemPool::GetStoneItemName(int stoneId) const {
    return NameOf(_stonePrefabsDic, stoneId);
}

}  // namespace drav
