/*
 * Halts time, deals a weighted random ability to each card and applies the tapped one to the hero.
 * `OnViewSelect` leads through `UpdateViewSelect` and `RandomValue` to the cards; a tap goes
 * through `SetAbility` to `Apply` and then `OnCloseSelect`, which gives time, joystick and sounds
 * back. What is used up or already dealt is marked on the shared buff rows themselves, so `Init`
 * has to clear those marks before a run's first choice.
 */
#include "run/select_manager.h"

#include "combat/effects/hp_up.h"
#include "combat/effects/stat_buffs.h"
#include "combat/effects/state_effect_manager.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "foundation/sound_manager.h"
#include "run/actor_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/hud/select_cell.h"
#include "run/select_level_up.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr int ABILITY_CHAPTER = 1;

}  // namespace

void SelectManager::Init() {
    _learnSkills.clear();
    _luckLevel = 0;
    for (const BuffSpec& row : LocalDataReader::Tables().Buff) {
        if (BuffSpec* shared = LocalDataReader::GetBuffSpec(row.Index)) shared->isSelectEnd = shared->isSelect = false;
    }
    OnSelectViewHandler.Set(this, &SelectManager::OnViewSelect);
    OnRemoveSelectViewHandler.Set(this, &SelectManager::OnRemoveSelection);
}

void SelectManager::OnUpdate() {
    if (Input::KeyWentDown(Key::C)) OnViewSelect();
}

void SelectManager::OnViewSelect() {
    // Opening the choice again while it is up must not store the 0 set below, or closing it would
    // leave time stopped.
    if (!_uiSelect->IsActiveSelf()) _scaleBeforeChoice = Time::Scale();
    Time::SetScale(0);
    InGameUI::Instance()->_joystic->SetActive(false);
    SoundManager::Instance()->PauseLoopSFX();
    _uiSelect->SetActive(true);
    if (!UpdateViewSelect()) OnCloseSelect();
}

bool SelectManager::UpdateViewSelect() {
    std::vector<BuffSpec*> dealt;
    for (SelectCell* card : _selectCell) {
        BuffSpec* row = RandomValue();
        card->Self().SetActive(row != nullptr);
        if (!row) continue;
        card->_explanation = row->SkillName;
        card->Init(row->Index);
        // Row and card are captured as pointers, so both must stay where they are for as long as
        // the button can be tapped.
        Ref(card->Self().Get<Button>())->onClick.Set(this, [this, row, card] {
            SoundManager::Instance()->PlaySFX("SkillSelect");
            SetAbility(*ActorManager::Instance()->GetPlayer(), *row, *card);
        });
        row->isSelect = true;
        dealt.push_back(row);
    }
    // The marks hold only while one hand is dealt; clearing them lets the same rows come up at the
    // next choice.
    for (BuffSpec* row : dealt) row->isSelect = false;
    return !dealt.empty();
}

BuffSpec* SelectManager::RandomValue() {
    const std::vector<BuffSpec*> pool = LocalDataReader::GetBuffSpecsChapter(ABILITY_CHAPTER);
    if (pool.empty()) return nullptr;
    float total = 0;
    for (const BuffSpec* row : pool) total += static_cast<float>(row->Rate);
    // With rates 10, 30 and 60, a draw of 35 passes the first row, leaving 25, and stops at the
    // second because 25 is below 30. A row of rate 0 is never picked inside the loop.
    float draw = total * Random::Range(0.0f, 1.0f);
    for (BuffSpec* row : pool) {
        if (draw < static_cast<float>(row->Rate)) return row;
        draw -= static_cast<float>(row->Rate);
    }
    // Reached when the draw equals the total, or when rounding leaves a remainder past the last
    // row.
    return pool.back();
}

void SelectManager::SetAbility(PlayerActor& actor, const BuffSpec& row, SelectCell& card) {
    Apply(actor, row);
    // An ability chosen several times is listed as often.
    _learnSkills.push_back(&row);
    OnCloseSelect();
    card.SetExpalant();
    InGameUI::Instance()->AddSkillExText();
}

void SelectManager::Apply(PlayerActor& actor, const BuffSpec& row) {
    using Type = StateEffectType;
    const Ref<SelectLevelUp> levels = actor.Self().Get<SelectLevelUp>();
    switch (row.SkillType) {
        case Type::AttackSpeeUp:
            levels->SetSpeedUp(false);
            // Runs after the level has gone up, so the row closes with the very pick that reaches
            // `MaxLv`. The level starts at 1, so a `MaxLv` of 5 is reached by four picks, whereas
            // luck below starts at 0 and needs five.
            levels->DeleteAttackSpeed(row.Index, row.MaxLv);
            SoundManager::Instance()->PlaySFX("GetSpeedUp");
            break;
        case Type::AttackRangeUp:
            levels->SetRangeUp(false);
            levels->DeleteAttackRange(row.Index, row.MaxLv);
            break;
        case Type::Luck:
            if (++_luckLevel >= row.MaxLv) OnRemoveSelectViewHandler(row.Index);
            break;
        case Type::HpUp:
            HpUp::HealLikeAHeart(actor, row.Value1);
            actor.GetBuffEffect("FX_Heal_1");
            break;
        case Type::MaxHpUp:
            HpUp::MaxHpUp(actor, row.Value1);
            HpUp::HpHealMax(actor, row.Value1);
            SoundManager::Instance()->PlaySFX("GetHealing");
            actor.GetBuffEffect("FX_Heal_1");
            break;
        case Type::MoveSpeedUp:
            Learn(actor, row, StateType::Basic);
            SoundManager::Instance()->PlaySFX("GetSpeedUp");
            break;
        case Type::AttackPowerUp:
        case Type::CriticalPercentUp:
        case Type::CriticalPowerUp:
        case Type::WeaponThrow:
        case Type::PoisonFire:
        case Type::FireWalk: Learn(actor, row, StateType::Basic); break;
        // The abilities that strike the monsters around the hero.
        case Type::ShockWave:
        case Type::ThunderStroke:
        // These carry the hero's own state type at the moment of the pick instead of `Basic`.
        case Type::IceWave: Learn(actor, row, actor._stateType); break;
        default: break;
    }
}

void SelectManager::Learn(PlayerActor& actor, const BuffSpec& row, StateType stateType) {
    StateEffectManager::Instance()->AddEffect(&actor, StateBuffType::Infinity, row, {}, {}, true, stateType, row.Index);
}

void SelectManager::OnCloseSelect() {
    InGameUI::ReleaseMovement();
    // The developer's key may open the choice under the pause, which must go on holding the run. A scale that changed
    // while the choice was up, as the pause's end sets it, stays as it is.
    if (Time::Scale() == 0) Time::SetScale(_scaleBeforeChoice);
    InGameUI::Instance()->_joystic->SetActive(true);
    SoundManager::Instance()->ResumeSFX();
    _uiSelect->SetActive(false);
}

void SelectManager::OnRemoveSelection(int index) {
    if (BuffSpec* row = LocalDataReader::GetBuffSpec(index)) row->isSelectEnd = true;
}

void SelectManager::ResetTimer(Actor& actor) {
    StateEffectManager::Instance()->ResetEffect(actor);
}

void SelectManager::LevelUp(Actor& actor) {
    // The type has to be qualified, since inside this class the plain name means the method.
    drav::LevelUp effect;
    effect._type = StateEffectType::LevelUp;
    if (const BuffSpec* row = LocalDataReader::GetBuffSpec(effect._type)) effect._val1 = row->Value1;
    StateEffectManager::StartEffect(actor, effect);
}

}  // namespace drav
