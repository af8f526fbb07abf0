/*
 * Stops time and fills both lists before the popup opens; closing sets time and the looped sounds
 * going again.
 */
#include "run/hud/ui_pause.h"

#include "foundation/sound_manager.h"
#include "run/hud/select_cell.h"
#include "run/ingame_bucket.h"
#include "run/select_manager.h"
#include "tables/data/specs.h"

namespace drav {

void UIPause::Show() {
    Time::SetScale(0);

    const auto& learned = SelectManager::Instance()->_learnSkills;
    for (std::size_t i = 0; i < learned.size(); ++i) {
        SelectCell& cell = CellAt(_selectCell, i, _skillCellPrefab, *_skillParent);
        // Init reads the name from this field, so it has to be set first.
        cell._explanation = learned[i]->SkillName;
        cell.Init(learned[i]->Index);
    }
    // Cells from an earlier pause are reused by position, and new abilities add cells at the end.
    _noSkills->SetActive(learned.empty());

    const IngameBucket& bucket = *IngameBucket::Instance();
    ShowLoot(bucket._coins, bucket._stones, bucket._equipments);
    Open();
    SoundManager::Instance()->PauseLoopSFX();
}

void UIPause::OnClose() {
    Time::SetScale(1);
    SoundManager::Instance()->ResumeSFX();
    LootPopup::OnClose();
}

}  // namespace drav
