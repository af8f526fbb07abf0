/*
 * Shows the end of a run from the player's data: the outcome, the loot gained, and a restart
 * button that needs energy left.
 */
#include "run/hud/ui_result.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "foundation/sound_manager.h"
#include "player/game_user_data.h"

namespace drav {

void UIResult::Show(bool isWin) {
    const GameUserData& player = *GameUserData::Instance();
    Open();
    _anim->SetBool("isWin", isWin);
    _btnRestart->SetInteractable(player._energy.energy > 0);

    std::vector<DropItemData> items;
    // The list takes plain drop data, so each record is reduced to its index and grade.
    for (const ItemRecord& item : player._dropItemData) items.push_back({item->index, item->grade});
    ShowLoot(player._addCoin, player._dropStoneData, items);
    if (!isWin) SoundManager::Instance()->PlaySFX("PlayerDefeat");
}

}  // namespace drav
