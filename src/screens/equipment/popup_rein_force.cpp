/*
 * Fills the popup for a tapped stone cell with its picture, count, name and explanation.
 */
#include "screens/equipment/popup_rein_force.h"

#include "screens/equipment/equip_type.h"
#include "screens/lobby/lobby_common.h"

namespace drav {

void Popup_ReinForce::Init(const Sprite& sprite, int count, int stoneType) {
    constexpr const char* EXPLANATION_KEYS[] = {"125", "126", "127", "128", "129"};
    // Counts stone types from the weapon's: if that is 11, type 13 gives 2 and the key 127.
    const int ordinal = stoneType - StoneTypeOf(static_cast<int>(EquipType::Weapon));

    _imgRein->sprite = sprite;
    SetLocalizeText(*_txtReinCnt, "154", "", fmt::format(" : {}", count));
    if (const CurrencySpec* row = LocalDataReader::GetCurrencySpec(FIRST_STONE_ID + ordinal)) {
        SetLocalizeText(*_txtTitle, row->Name);
    }
    if (ordinal >= 0 && ordinal < std::ssize(EXPLANATION_KEYS))
        SetLocalizeText(*_txtExplain, EXPLANATION_KEYS[ordinal]);
}

}  // namespace drav
