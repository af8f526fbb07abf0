#pragma once

#include "foundation/singleton.h"
#include "player/player_records.h"
#include "run/item_category.h"

namespace drav {

class Item;

/// What the hero has collected in this run.
class IngameBucket : public MonoSingleton<IngameBucket> {
public:
    void ClearBucket();
    /// For what has flown to the display. Experience is lost while the hero is dead.
    void AddItem(const IngameItemData& item);
    /// For what the hero has touched.
    void AddItem(const Item& item);

    /// The points that are left; -1, and none are used, when there are too few.
    int UseFeverPoint(int amount);
    /// Sets the points without an event.
    void UseFeverPointValue(int amount) { _feverPoint = amount; }

    const std::vector<DropItemData>& GetEquipments() const { return _equipments; }
    const std::vector<DropStoneData>& GetStones() const { return _stones; }
    int GetCoins() const { return _coins; }
    int GetExp() const { return _exp; }
    int GetFeverPoint() const { return _feverPoint; }

    // Each of these three is raised with the total and the change.
    Event<int, int> UpdatedCoinHandler;
    Event<int, int> UpdatedExpHandler;
    Event<float, float> UpdatedFeverPointHandler;
    /// Raised with the number that a category's counter shows.
    Event<ItemCategory, int> UpdatedDropItemHandler;

    /// An entry for each piece, and one for each kind of stone, in the order found.
    std::vector<DropItemData> _equipments;
    std::vector<DropStoneData> _stones;
    int _coins = 0;
    int _exp = 0;
    int _feverPoint = 0;

private:
    /// Each total stops at the most that a player can hold, however much a hostile table drops.
    void Credit(const IngameItemData& item);
    /// The number of all stones afterwards.
    int AddStone(int id);
};

}  // namespace drav
