/*
 * Throws pooled pick-ups out as loot and, once a wave is cleared, sends off what still lies about.
 * All drops go through the same toss, and the drops of a given kind list whatever does not gather
 * itself. Coins, equipment and stones share one countdown and one callback, which has to be set
 * before the batch starts, because a kind with nothing to collect counts down at once. Experience
 * has a list and a callback of its own, and fever orbs are simply told to chase the hero.
 */
#include "run/drop_item_manager.h"

#include "combat/actors/player_actor.h"
#include "combat/scenery.h"
#include "engine/core/random.h"
#include "run/actor_manager.h"
#include "run/drops.h"
#include "run/game_manager.h"
#include "tables/local_data_reader.h"
#include "tables/localization_manager.h"

namespace drav {
namespace {

constexpr int COINS_PER_STACK = 200;
/// A drop larger than this many full stacks shares its coins among this many, so that no table's amount can fill the
/// floor with coins or keep the wave's collection flying for minutes.
constexpr int MOST_STACKS = 10;
constexpr float COIN_SCATTER_MIN = 1.2f;
constexpr float COIN_SCATTER_MAX = 3.6f;
constexpr float LANDING_HEIGHT = 0.15f;
constexpr float WALL_MARGIN = 2;

constexpr int KINDS_IN_A_BATCH = 3;
constexpr float SECONDS_BETWEEN_COINS = 0.04f;
constexpr float SECONDS_BETWEEN_OTHERS = 0.01f;

/// By grade - 1.
constexpr const char* GRADE_EFFECTS[] = {"FX_Item_Weapon_1", "FX_Item_Weapon_3", "FX_Item_Weapon_2", "FX_Item_Weapon_4",
                                         "FX_Item_Weapon_5"};

}  // namespace

Item* DropItemManager::Toss(std::string_view name, Vec3 position, Vec3 landing, bool autoCollect) {
    Item* item = ItemPool::Instance()->RentalObject(name);
    if (!item) return nullptr;
    item->Self().SetPosition(position);
    item->SetPos(position, StopShortOfWalls(position, landing, WALL_MARGIN), autoCollect);
    return item;
}

Item* DropItemManager::DropItem(Vec3 position, float distance, std::string_view name, bool autoCollect) {
    return Toss(name, position, position + Random::GroundDirection() * distance, autoCollect);
}

void DropItemManager::DropCoin(Vec3 position, int amount, bool autoCollect) {
    // The second term is a tenth of the amount, rounded up. 450 coins fall as 200, 200 and 50;
    // 2001 coins give stacks of 201, so nine full ones and a last one of 192. An amount of 0 or
    // less drops nothing.
    const int stack = std::max(COINS_PER_STACK, amount / MOST_STACKS + (amount % MOST_STACKS != 0));
    for (; amount > 0; amount -= stack) {
        const Vec3 direction = Random::GroundDirection();
        const Vec3 landing = position + direction * Random::Range(COIN_SCATTER_MIN, COIN_SCATTER_MAX);
        Item* coin = Toss("Coin", position, WithY(landing, LANDING_HEIGHT), autoCollect);
        if (!coin) return;
        coin->_itemData._exValue1 = std::min(amount, stack);
        // Only a coin that waits is listed. One that gathers itself must stay out, or the end of
        // the wave would send it off a second time. The other kinds keep the same rule.
        if (!autoCollect) _coins.emplace_back(coin);
    }
}

void DropItemManager::DropEquipment(Vec3 position, float distance, const std::vector<const ItemInfo*>& items,
                                    bool autoCollect) {
    for (const ItemInfo* info : items) {
        const std::string name = ItemPool::Instance()->GetEquipmentItemName(info->ItemIdx);
        if (name.empty()) Log::Error("{}", info->ItemIdx);
        const Vec3 landing = WithY(position + Random::GroundDirection() * distance, LANDING_HEIGHT);
        Item* piece = Toss(name, position, landing, autoCollect);
        if (!piece) continue;

        // A grade of 0 wraps round to a huge index here, so the two bounds checks below also catch
        // grades that are too low; such a piece gets no effect and a white label.
        const auto grade = static_cast<std::size_t>(info->Grade - 1);
        piece->_focusVFX = grade < std::size(GRADE_EFFECTS) ? GRADE_EFFECTS[grade] : "";
        if (const ItemList* listed = LocalDataReader::GetItemListSpec(info->ItemIdx)) {
            piece->SetName(LocalizationManager::Instance()->GetText(listed->Name),
                           grade < _itemGradeColor.size() ? _itemGradeColor[grade] : WHITE);
        }
        if (!autoCollect) _equipments.emplace_back(piece);
    }
}

void DropItemManager::DropStones(Vec3 position, float distance, const std::vector<std::string>& names,
                                 bool autoCollect) {
    for (const std::string& name : names) {
        Item* stone = DropItem(position, distance, name, autoCollect);
        if (stone && !autoCollect) _stones.emplace_back(stone);
    }
}

void DropItemManager::DropExp(Vec3 position, float distance, int exp, bool autoCollect) {
    Item* orb = DropItem(position, distance, "DropExpPoint", autoCollect);
    if (!orb) return;
    orb->_itemData._exValue1 = exp;
    if (!autoCollect) _expes.emplace_back(orb);
}

void DropItemManager::DropFeverPoint(Vec3 position, float distance, int points, bool autoCollect) {
    auto* orb = dynamic_cast<ChasingItem*>(DropItem(position, distance, "DropFeverPoint", autoCollect));
    if (!orb) return;
    orb->_itemData._exValue1 = points;
    if (autoCollect) return;
    _feverPoints.emplace_back(orb);
    orb->CollectedHandler.Set(this, [this, orb] {
        orb->CollectedHandler.Clear();
        std::erase(_feverPoints, orb);
    });
}

void DropItemManager::DropHp(Vec3 position, float distance) {
    DropItem(position, distance, "DropHp", true);
}

void DropItemManager::RollEquipment(Vec3 position, Pick pick, int tries, bool autoCollect) {
    std::vector<const ItemInfo*> items;
    for (int i = 0; i < tries; ++i) {
        const int row = (GameManager::Instance()->_chapterSpec->*pick)();
        // A pick of -1 means that nothing came up, and a row without item info is passed over too,
        // so fewer pieces than tries may fall.
        if (const ItemInfo* info = LocalDataReader::GetItemInfoSpec(row); info && row != -1) items.push_back(info);
    }
    DropEquipment(position, LOOT_SCATTER, items, autoCollect);
}

void DropItemManager::RollStones(Vec3 position, Pick pick, int tries, bool autoCollect) {
    std::vector<std::string> names;
    for (int i = 0; i < tries; ++i) {
        const int stone = (GameManager::Instance()->_chapterSpec->*pick)();
        if (stone != -1) names.push_back(ItemPool::Instance()->GetStoneItemName(stone));
    }
    DropStones(position, LOOT_SCATTER, names, autoCollect);
}

void DropItemManager::CollectAllCoins() {
    // A new number makes arrivals from an earlier batch, whose icons may still be flying, count
    // for nothing.
    ++_batch;
    // Has to be set before the first kind is collected, since an empty one takes 1 off straight
    // away.
    _kindsUnderWay = KINDS_IN_A_BATCH;
    CollectKind(_coins, SECONDS_BETWEEN_COINS, true);
}

void DropItemManager::CollectAllEqipments() {
    CollectKind(_equipments, SECONDS_BETWEEN_OTHERS, false);
}

void DropItemManager::CollectAllStones() {
    CollectKind(_stones, SECONDS_BETWEEN_OTHERS, false);
}

// Sends one kind off and lets its last item stand for the whole kind. With five coins, no
// equipment and two stones, the count goes from 3 to 2 during the equipment call, and then to 0 as
// the last coin and the last stone arrive.
void DropItemManager::CollectKind(Items& items, float secondsApart, bool onlyLastSounds) {
    if (items.empty()) {
        // The callback is taken out of its field before it runs, so one that it sets for the next
        // batch is not wiped. If all three kinds are empty, it runs inside the last collect call.
        if (--_kindsUnderWay == 0) std::exchange(CompleteCollectionAllItem, nullptr)();
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Departures are spaced by index: at 0.04 seconds apart the tenth coin leaves after 0.36.
        items[i]->CollectToUI(static_cast<float>(i) * secondsApart, !onlyLastSounds || i + 1 == items.size());
    }
    items.back()->CompleteHander = {this, [this, batch = _batch] { OnKindArrived(batch); }};
    items.clear();
}

void DropItemManager::OnKindArrived(int batch) {
    // The batch is compared first, so a late arrival leaves the present count untouched.
    if (batch != _batch || --_kindsUnderWay != 0) return;
    // Icons that set off in the same frame as the last one may arrive after it within this frame.
    CallLater(0, std::exchange(CompleteCollectionAllItem, nullptr));
}

void DropItemManager::CollectAllExpes() {
    // Without orbs there is no arrival to wait for, so completion follows at once, and the wave's
    // experience is not handed out.
    if (_expes.empty()) return OnCompleteCollectExp();
    ShareWaveExp();
    for (std::size_t i = 0; i < _expes.size(); ++i) {
        _expes[i]->CollectToUI(static_cast<float>(i) * SECONDS_BETWEEN_OTHERS, true);
    }
    _expes.back()->CompleteHander = {this, &DropItemManager::OnCompleteCollectExp};
    _expes.clear();
}

// Overwrites what the orbs were dropped with, so that together they hold exactly the wave's
// experience. If the table has no row for the wave, or the row gives 0, they keep their own
// values.
void DropItemManager::ShareWaveExp() {
    const GameManager& game = *GameManager::Instance();
    const auto rows = LocalDataReader::GetRoomSpec(game._chapterNum, game._roomNum);
    // The wave index has moved on by now, which makes it the cleared wave's number in the table.
    const auto row = std::ranges::find(rows, ActorManager::Instance()->GetCurrentWave(), &RoomSpec::WvIdx);
    const int exp = row == rows.end() ? 0 : (*row)->Exp;
    const int orbs = static_cast<int>(_expes.size());
    for (int i = 0; i < orbs && exp > 0; ++i) {
        const int share = exp / orbs + (i + 1 == orbs ? exp % orbs : 0);
        // 10 points on 3 orbs become 3, 3 and 4, the last taking the remainder. 2 points on 3 orbs
        // become 1, 1 and 0.
        _expes[i]->_itemData._exValue1 = exp >= orbs ? share : i < exp;
    }
}

void DropItemManager::OnCompleteCollectExp() {
    // Orbs dropped since the last lot set off are in the list again; the callback then stays in
    // its field instead of running.
    if (_expes.empty()) std::exchange(CompleteCollectionAllExp, nullptr)();
}

void DropItemManager::CollectAllFeverPoint() {
    // The list is not emptied here: an orb leaves it when it is collected.
    for (const Ref<ChasingItem>& orb : _feverPoints) orb->StartFollow(ActorManager::Instance()->GetPlayer()->Self());
}

}  // namespace drav
