/*
 * Keeps the hero's level and experience for the run and shows them beside the loot counters. The
 * bucket's events drive it: loot changes a counter, and experience may raise the level. A level-up
 * plays an effect, and the end of that effect starts the routine that opens the ability choice.
 */
#include "run/hud/in_game_top.h"

#include "combat/actors/player_actor.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/sound_manager.h"
#include "run/actor_manager.h"
#include "run/ingame_bucket.h"
#include "run/select_manager.h"
#include "tables/local_data_reader.h"

namespace drav {

void InGameTop::OnStart() {
    IngameBucket::Instance()->UpdatedDropItemHandler.Add(this, &InGameTop::OnUpdatedDropItemHandler);
    IngameBucket::Instance()->UpdatedExpHandler.Add(this, &InGameTop::OnUpdateExp);
}

void InGameTop::OnUpdatedDropItemHandler(ItemCategory category, int count) {
    // The count replaces the text, so it must be the total and not what was just added.
    if (category == ItemCategory::Equipment) _equipmentAmount->SetText(std::to_string(count));
    if (category == ItemCategory::Stone) _stoneAmount->SetText(std::to_string(count));
    if (category == ItemCategory::Coin) _coinAmount->SetText(std::to_string(count));
}

void InGameTop::OnUpdateExp(int, int added) {
    const HeroExpSpec* next = LocalDataReader::GetHeroExpSpec(_level + 1);
    // Without a row for the next level the hero is at the top, and further experience is dropped.
    if (!next) return;
    _exp += added;
    if (_exp >= next->Exp) {
        // If 100 are needed, 90 are held and 250 arrive, 240 stay after one level, even if that
        // would pay for the next.
        _exp -= next->Exp;
        LevelUpPlayer();
    }
    ShowLevel();
}

void InGameTop::ForceLevelUp() {
    LevelUpPlayer();
    ShowLevel();
}

void InGameTop::ShowLevel() {
    _playerLevel->SetText(fmt::format("Level {0}", _level));
    const HeroExpSpec* row = LocalDataReader::GetHeroExpSpec(_level + 1);
    // At the top level there is no next row, so the bar is measured against the level's own.
    if (!row) row = LocalDataReader::GetHeroExpSpec(_level);
    if (row) _expSlider->SetValue(static_cast<float>(_exp) / static_cast<float>(row->Exp));
}

void InGameTop::LevelUpPlayer() {
    _reserveLevelUp = true;
    ++_level;
    SoundManager::Instance()->PlaySFX("PlayerLevelUp");
    const auto chooseAtEnd = [this](VfxEffectState state) {
        // The effect reports its states here, and only its end may open the choice.
        if (state == VfxEffectState::End) StartRoutine(OfferChoice());
    };
    const PlayerActor& hero = *ActorManager::Instance()->GetPlayer();
    if (VfxEffect* effect = EffectPool::PlayOn(*hero._effectPosParent, "FX_Lvup", ZERO, 1, {this, chooseAtEnd})) {
        effect->Self().SetPosition(hero.Position() + hero._hpBarOffset);
    }
}

Routine InGameTop::OfferChoice() {
    // Two levels can come in one frame, and the second must not deal over the cards of the first.
    while (SelectManager::Instance()->_uiSelect->IsActiveSelf()) co_await NextFrame();
    SelectManager::Instance()->OnSelectViewHandler();
    _reserveLevelUp = false;
}

}  // namespace drav
