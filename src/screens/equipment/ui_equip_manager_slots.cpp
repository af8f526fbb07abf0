// The equipment panel's six slots, and the hero who wears what is in them.

#include "combat/stats/item_ability.h"
#include "engine/animation/animator.h"
#include "engine/render/world/model_renderer.h"
#include "engine/render/world/trail_renderer.h"
#include "run/player_equip.h"
#include "screens/equipment/item_data.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/lobby_common.h"
#include "tables/drav_res.h"

namespace drav {
namespace {

constexpr int HERO = 1;
// Any other weapon type is handled as two-handed.
constexpr int ONE_HANDED = 1;

// Null for an empty slot. What a slot holds is read from its children, so the answer changes as
// soon as a cell is moved.
ItemData* CellIn(const Object& slot) {
    return slot.GetInChildren<ItemData>();
}

Object* Wear(const Template& model, Object& slot) {
    Object& copy = model.Instantiate(&slot);
    copy.ResetLocalTransform();
    if (auto* trail = copy.GetInChildren<TrailRenderer>()) trail->SetEnabled(false);
    return &copy;
}

// Uses only the first material; a slot without a model or an empty list changes nothing.
void Paint(const Object& slot, const std::vector<Material>& materials) {
    auto* renderer = slot.GetInChildren<ModelRenderer>();
    if (renderer && !materials.empty()) renderer->material = materials.front();
}

void PlayIdle(const PlayerEquip& hero, bool twoHanded) {
    Ref(hero.Self().GetInChildren<Animator>())->Play(twoHanded ? "Two_Idle" : "Idle");
}

}  // namespace

// Position 0 with the grid means "not in a slot"; a null object means that both ring slots are
// taken. Callers have to tell these two apart before they use the object.
UIEquipManager::Slot UIEquipManager::InitEquip(int position, bool isEquip) const {
    if (!isEquip || position < 1 || position > EquipPos::SECOND_RING) return {0, _cellParents};
    // A ring meant for the first slot moves on to the second if the first is filled. One already
    // at the second position skips this test and goes straight to its slot.
    if (position == EquipPos::RING && CellIn(*_trRing_1)) {
        return {EquipPos::SECOND_RING, CellIn(*_trRing_2) ? nullptr : _trRing_2.Get()};
    }
    // In the order of the positions, which count from 1: position 3 picks _trArmor. The range
    // check above keeps the index within the table.
    Object* const slots[] = {_trWeapon, _trHead, _trArmor, _trShoes, _trRing_1, _trRing_2};
    return {position, slots[position - 1]};
}

// These three only choose the position: the save that follows sorts every cell into its place.

void UIEquipManager::UpdateEquipItemImage(ItemData& cell) {
    // The cell is not worn yet, so `true` asks where it would go if it were.
    const Slot slot = InitEquip(cell._invenData->pos, true);
    // Has to come before the slot is used. A null object also guarantees that both ring slots hold
    // a cell, which AskWhichRingToReplace relies on.
    if (!slot.object) return AskWhichRingToReplace(cell);
    if (slot.position == 0) return;
    HideRingChoice();
    EquipEffect(*slot.object);
    // Passes the cell being replaced, or null if the slot was empty.
    DravData::Instance()->SaveEquipInventory(CellIn(*slot.object), cell, slot.position, false);
}

// The new ring takes over the position of the worn one, so the slots need not be searched again.
void UIEquipManager::UpdateRingImg(ItemData& wornRing, ItemData& cell) {
    EquipEffect(cell.Self());
    DravData::Instance()->SaveEquipInventory(&wornRing, cell, wornRing._invenData->pos, false);
    UpdatePlayerAbility();
}

// No worn cell is replaced, and position 0 is the one that InitEquip sends to the grid.
void UIEquipManager::UnlockItem(ItemData& cell) {
    DravData::Instance()->SaveEquipInventory(nullptr, cell, 0, true);
}

void UIEquipManager::AskWhichRingToReplace(ItemData& cell) {
    for (ItemData* worn : {CellIn(*_trRing_1), CellIn(*_trRing_2)}) {
        worn->_btnRing->Self().SetActive(true);
        // The cell is held as a Ref so that the click can tell whether it still exists; a plain
        // pointer could dangle by then.
        worn->_btnRing->onClick.Set(worn, [this, worn, third = Ref(&cell)] {
            HideRingChoice();
            // It may have been dismantled while the question was open.
            if (third) UpdateRingImg(*worn, *third);
        });
    }
}

void UIEquipManager::HideRingChoice() {
    // Unlike the question itself, this also runs while ring slots are empty, hence the null check.
    for (const ItemData* worn : {CellIn(*_trRing_1), CellIn(*_trRing_2)}) {
        if (worn) worn->_btnRing->Self().SetActive(false);
    }
}

void UIEquipManager::RemoveRingBtn() {
    HideRingChoice();
    _equipEffect->SetActive(false);
}

// One effect object serves all places. It is switched off while it changes parent and shown again
// once it is there.
void UIEquipManager::EquipEffect(Object& place) {
    _equipEffect->SetActive(false);
    _equipEffect->SetParent(&place);
    _equipEffect->ResetLocalTransform();
    _equipEffect->SetActive(true);
    PlaySound("Equip");
}

// UpdateRingImg hangs the effect on a cell; this returns it to the panel, so that it no longer
// depends on that cell.
void UIEquipManager::DetachEquipEffect() {
    _equipEffect->SetActive(false);
    _equipEffect->SetParent(&Self());
}

void UIEquipManager::EquipItem(ItemData& cell, bool isUnlock) {
    if (cell._equipType != EquipType::Weapon && cell._equipType != EquipType::Head) return;
    const ItemResInfo* art = DravRes::Instance()->GetItemResourceInfo(cell._name);
    // Leaves before anything is destroyed, so the hero keeps the model he has.
    if (!art) return Log::Error("아이템이 데이터가 없습니다.{}", cell._name);

    if (cell._equipType == EquipType::Head) {
        if (_currentHead) _currentHead->DestroyNow();
        if (!isUnlock) _currentHead = Wear(art->_itemPrefab, *_player->_headSlot);
    } else {
        const int weaponType = LocalDataReader::GetItemListSpec(cell._idx)->WType;
        ShowWeapon(art->_itemPrefab, weaponType, isUnlock);
        DravData::Instance()->_currentWType = weaponType;
    }
    // Comes last because the renderers are looked up among the slots' children, where the new
    // model must already be.
    ChangePlayerShader();
}

void UIEquipManager::ShowWeapon(const Template& model, int weaponType, bool isUnlock) {
    // The list is emptied as it is walked, so no pointer to a destroyed model stays behind, even
    // when nothing new is put on.
    for (Object* held : std::exchange(_currentWeapon, {})) held->DestroyNow();
    PlayIdle(*_player, !isUnlock && weaponType != ONE_HANDED);
    if (isUnlock) return;

    // A one-handed weapon gets a copy in each of the hand slots, a two-handed one a single copy in
    // its own slot.
    if (weaponType == ONE_HANDED) {
        for (Object* hand : _player->_weaponSlot) _currentWeapon.emplace_back(Wear(model, *hand));
    } else {
        _currentWeapon.emplace_back(Wear(model, *_player->_twoHandSlot));
    }
}

void UIEquipManager::ChangePlayerShader() {
    const DravRes& art = *DravRes::Instance();
    Paint(*_player->_headSlot, art._playerHeadMaterial);
    for (const Object* hand : _player->_weaponSlot) Paint(*hand, art._playerWeaponMaterial);
}

// Takes the pose from the saved equipment rather than from the model shown. No weapon, or one
// without a table row, gives the plain idle.
void UIEquipManager::UpdateAnim() {
    const auto weapon = DravData::Instance()->GetEquipItemData(EquipPos::WEAPON);
    const ItemList* row = weapon ? LocalDataReader::GetItemListSpec(weapon->index) : nullptr;
    PlayIdle(*_player, row && row->WType != ONE_HANDED);
}

void UIEquipManager::LobbyPlayerActive(bool on) {
    _player->Self().SetActive(on);
}

// Prefers the player's own stats and falls back on the hero table. With neither, both numbers stay
// 0. Fractions are cut off for display: 12.9 reads as 12.
void UIEquipManager::UpdatePlayerAbility() {
    ItemAbility bonuses;
    bonuses.GetItemAbility();

    float attack = 0, health = 0;
    if (const UserStatus* stats = DravData::Instance()->GetUserData(HERO)) {
        attack = bonuses.DefaultCalculateAttackPower(stats->Atk);
        health = bonuses.DefaultCalculateMaxHp(stats->HP);
    } else if (const HeroSpec* row = LocalDataReader::GetHeroSpec(HERO)) {
        attack = bonuses.DefaultCalculateAttackPower(row->Atk);
        health = row->HP;
    }
    _txtAbility->SetText(fmt::format("ATK {} / HP {}", FloorToInt(attack), FloorToInt(health)));
}

}  // namespace drav
