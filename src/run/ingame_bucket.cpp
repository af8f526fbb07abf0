/*
 * Keeps the totals of one run and raises an event whenever loot changes them. Both AddItem
 * overloads end in Credit, which updates the total for the item's category and then raises the
 * category counter.
 */
#include "run/ingame_bucket.h"

#include "combat/actors/player_actor.h"
#include "run/actor_manager.h"
#include "run/item.h"
#include "tables/data/item_rules.h"

namespace drav {

void IngameBucket::ClearBucket() {
    using enum ItemCategory;
    _coins = _exp = _feverPoint = 0;
    _equipments.clear();
    _stones.clear();
    // Raised with zeros so that listeners also drop what they show from the last run.
    UpdatedCoinHandler(0, 0);
    UpdatedExpHandler(0, 0);
    UpdatedFeverPointHandler(0, 0);
    for (const ItemCategory category : {Equipment, Consumable, Stone, Coin, Skill, Exp})
        UpdatedDropItemHandler(category, 0);
}

void IngameBucket::AddItem(const IngameItemData& item) {
    if (item._itemCategory != ItemCategory::Exp || !ActorManager::Instance()->GetPlayer()->IsDead()) Credit(item);
}

void IngameBucket::AddItem(const Item& item) {
    Credit(item._itemData);
}

void IngameBucket::Credit(const IngameItemData& item) {
    const int amount = item._exValue1;
    int counter = 0;
    switch (item._itemCategory) {
        case ItemCategory::Equipment:
            // Each pick-up is one piece of grade 1; the item's amount plays no part, nor does it
            // for stones.
            _equipments.push_back({.index = item._id, .grade = 1});
            counter = static_cast<int>(_equipments.size());
            break;
        case ItemCategory::Stone: counter = AddStone(item._id); break;
        case ItemCategory::Coin:
            AddClamped(_coins, amount);
            counter = _coins;
            // Passes the amount the item carried, even when the limit let less of it into the
            // total.
            UpdatedCoinHandler(_coins, amount);
            break;
        case ItemCategory::Exp:
            AddClamped(_exp, amount);
            counter = _exp;
            UpdatedExpHandler(_exp, amount);
            break;
        case ItemCategory::FeverPoint:
            AddClamped(_feverPoint, amount);
            counter = _feverPoint;
            UpdatedFeverPointHandler(static_cast<float>(_feverPoint), static_cast<float>(amount));
            break;
        // Consumable and Skill end here, so they raise no counter event.
        default: return;
    }
    UpdatedDropItemHandler(item._itemCategory, counter);
}

int IngameBucket::AddStone(int id) {
    auto kind = std::ranges::find(_stones, id, &DropStoneData::index);
    // Inserting may move the vector's storage, so the iterator is taken anew from insert. Stones
    // 7, 7 and 3 make two entries, and the third call returns 3.
    if (kind == _stones.end()) kind = _stones.insert(kind, {.index = id});
    ++kind->count;
    int total = 0;
    for (const DropStoneData& stones : _stones) total += stones.count;
    return total;
}

int IngameBucket::UseFeverPoint(int amount) {
    // With 50 points, using 30 returns 20; using 30 again returns -1 and raises no event.
    if (_feverPoint < amount) return -1;
    _feverPoint -= amount;
    UpdatedFeverPointHandler(static_cast<float>(_feverPoint), static_cast<float>(amount));
    return _feverPoint;
}

}  // namespace drav
