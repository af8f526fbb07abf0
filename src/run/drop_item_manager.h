#pragma once

#include "engine/math/color.h"
#include "foundation/singleton.h"

namespace drav {

class ChasingItem;
class Item;
struct ChapterSpec;
struct ItemInfo;

/// Scatters loot round a position, and gathers it at the end of a wave. What is dropped with `autoCollect` gathers
/// itself as soon as it lands.
class DropItemManager : public MonoSingleton<DropItemManager> {
public:
    /// How far equipment, stones and hearts fly.
    static constexpr float LOOT_SCATTER = 3.4f;

    /// One of the chapter's drop picks.
    using Pick = int (ChapterSpec::*)() const;

    void DropCoin(Vec3 position, int amount, bool autoCollect);
    void DropEquipment(Vec3 position, float distance, const std::vector<const ItemInfo*>& items, bool autoCollect);
    void DropStones(Vec3 position, float distance, const std::vector<std::string>& names, bool autoCollect);
    void DropExp(Vec3 position, float distance, int exp, bool autoCollect);
    void DropFeverPoint(Vec3 position, float distance, int points, bool autoCollect);
    void DropHp(Vec3 position, float distance);
    /// Any pick-up by its template's name; null for an unknown one.
    Item* DropItem(Vec3 position, float distance, std::string_view name, bool autoCollect);

    /// These two make a pick of the run's chapter so many times, and drop what comes up.
    void RollEquipment(Vec3 position, Pick pick, int tries, bool autoCollect);
    void RollStones(Vec3 position, Pick pick, int tries, bool autoCollect);

    /// These three form one batch, and are called in this order.
    void CollectAllCoins();
    void CollectAllEqipments();
    void CollectAllStones();
    /// Shares the cleared wave's experience among the orbs and sends them off.
    void CollectAllExpes();
    void CollectAllFeverPoint();

    /// Each is called once, when the whole batch or all the experience has arrived.
    Callback<> CompleteCollectionAllItem;
    Callback<> CompleteCollectionAllExp;

    // Set by the scene.
    /// The colour of an item's label, by grade - 1.
    std::vector<Color> _itemGradeColor;

private:
    using Items = std::vector<Ref<Item>>;

    static Item* Toss(std::string_view name, Vec3 position, Vec3 landing, bool autoCollect);
    void CollectKind(Items& items, float secondsApart, bool onlyLastSounds);
    void OnKindArrived(int batch);
    void ShareWaveExp();
    void OnCompleteCollectExp();

    Items _coins, _equipments, _stones, _expes;
    std::vector<Ref<ChasingItem>> _feverPoints;
    int _batch = 0;
    int _kindsUnderWay = 0;
};

}  // namespace drav
