/*
 * Connects the run's events to the display and shows what they bring. Fever and explanation
 * notices wait in one queue, which the update empties one at a time, while wave and boss banners
 * start their own routines at once. Buff cells have a separate queue that a routine, started once
 * and running without end, fades from the front. The rest turns world positions into canvas
 * positions, reads the joystick and creates damage numbers and state cells.
 */
#include "run/hud/in_game_ui.h"

#include "combat/actors/slime_king_actor.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/render/world/camera.h"
#include "engine/ui/joystick.h"
#include "foundation/sound_manager.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"
#include "run/hud/buff_slot_cell.h"
#include "run/hud/in_game_ui_element.h"
#include "run/hud/state_ui_cell.h"
#include "run/hud/ui_navigation.h"
#include "run/ingame_bucket.h"
#include "tables/localization_manager.h"

namespace drav {
namespace {

constexpr std::string_view MOVEMENT_STICK = "Movement";

constexpr float FEVER_NOTICE_SECONDS = 3;
constexpr float EXPLANATION_SECONDS = 2;
constexpr float BANNER_SECONDS = 2;

/// A buff cell stays this long and fades this long; half as long when many are waiting.
constexpr float CELL_SECONDS = 1;
constexpr std::size_t MANY_CELLS = 10;
constexpr float CELL_SPACING = 82;

}  // namespace

void InGameUI::OnAwake() {
    MonoSingleton::OnAwake();
    _canvasRect = Self().Get<RectTransform>();
}

void InGameUI::OnStart() {
    GameManager::Instance()->GameStateHanlder.Set(this, &InGameUI::OnChangeGameState);
    GameManager::Instance()->GameOverHandler.Set(this, &InGameUI::GameOver);
    ActorManager& actors = *ActorManager::Instance();
    actors.FeverHandler.Set(this, [this](float value, float) { OnValueChangeFeverUI(value); });
    actors.SpawnMonsterHandler.Add(this, &InGameUI::OnSpawnMonster);
    actors.LoadWaveHandler.Add(this, &InGameUI::UpdateWaveText);
    // SetFever spends the points through this event, while changes of the points come back through
    // FeverHandler.
    OnValueChangeFever.Set(IngameBucket::Instance().Get(), &IngameBucket::UseFeverPointValue);
    OnFeverSettingHandler.Set(this, &InGameUI::InitFever);
    OnStartFeverHandler.Add(this, &InGameUI::SetFever);
    // Texts and notices are queued apart: a text waits here until a notice from AddSkillExText
    // shows it.
    SkillExplanationHandler.Set(this, [this](const std::string& text) { _skillExlist.push_back(text); });
    StartRoutine(FadeBuffCells());
    BackKeyObserver::Instance()->AddPopupObserable(Self());
}

void InGameUI::OnUpdate() {
    if (_isFeverOn) DrainFever();
    // A notice starts only when the one before has been hidden, so two never overlap.
    if (!_stackText.empty() && !_showText.IsRunning()) {
        _showText = StartRoutine(ShowNotice(_stackText.front()));
        _stackText.pop_front();
    }
}

void InGameUI::OnChangeGameState(GameState state) {
    if (state != GameState::Play) return;
    _joystic->SetActive(true);
    _pnLoading->SetActive(false);
    _uiNavigation->Self().SetActive(true);
}

Vec2 InGameUI::MovementAxes() {
    const Joystick* stick = Joystick::Find(MOVEMENT_STICK);
    return stick ? stick->Axes() : Vec2(0);
}

void InGameUI::ReleaseMovement() {
    if (Joystick* stick = Joystick::Find(MOVEMENT_STICK)) stick->Release();
}

Vec2 InGameUI::WorldPosToUIPos(Vec3 worldPosition) const {
    // Viewport positions run from 0 to 1, and taking off 0.5 puts zero at the centre: x 0.75 on a
    // canvas 1000 wide gives 250.
    return (Vec2(GameManager::Instance()->_camera->WorldToViewport(worldPosition)) - 0.5f) * _canvasRect->Size();
}

Vec3 InGameUI::AbsoluteUIPosition(const RectTransform& rect) const {
    return Self().ToLocal(rect.Position());
}

void InGameUI::CreateDamageText(Vec3 position, std::string_view text, float size, std::optional<Color> color) {
    InGameUIElement* number = InGameUIPool::Instance()->RentalObject("TxtDamage");
    if (!number) return;
    number->_cameraTransform = _cameraTransfrom;
    number->SetValue(position, text, size, color);
}

StateUiCell* InGameUI::SetStateCell(StateEffectType type) {
    // Callers must expect null for these two types.
    if (type == StateEffectType::AttackSpeeUp || type == StateEffectType::AttackRangeUp) return nullptr;
    Object& cell = _stateCell.Instantiate(_trStateCellParent);
    cell.SetActive(true);
    return cell.Get<StateUiCell>();
}

BuffSlotCell* InGameUI::CreateCell() {
    // The offset counts the cells still waiting: with two in the queue the new one starts at y
    // -164. A cell that is already fading has left the queue and is not counted.
    const Vec3 belowTheOthers{0, -CELL_SPACING * static_cast<float>(_cell.size()), 0};
    const VfxEffect* pooled = EffectPool::PlayOn(*_trCellParent, _buffUiCell.Name(), belowTheOthers);
    return pooled ? _cell.emplace_back(pooled->Self().Get<BuffSlotCell>()).Get() : nullptr;
}

Routine InGameUI::FadeBuffCells() {
    float _disableTimer = CELL_SECONDS;
    while (true) {
        while (_cell.empty()) co_await NextFrame();
        co_await Seconds(_disableTimer);
        // The fade runs on its own while the loop already waits for the next cell, so one cell
        // leaves as the next one's wait begins.
        _cell.front()->DisableCell(_disableTimer);
        _cell.pop_front();
        // Chosen after the removal and used for the next cell's wait and fade: with 11 left both
        // take half a second, with 10 a full one.
        _disableTimer = _cell.size() <= MANY_CELLS ? CELL_SECONDS : CELL_SECONDS / 2;
    }
}

void InGameUI::AddSkillExText() {
    _stackText.push_back(Notice::Explanation);
}

// This is a plain function that returns the routine of ShowFor, so the sound and the text are set
// as soon as it is called.
Routine InGameUI::ShowNotice(Notice notice) {
    if (notice == Notice::FeverReady) {
        SoundManager::Instance()->PlaySFX("FeverReady");
        return ShowFor(_txtFever, FEVER_NOTICE_SECONDS);
    }
    // If no text is waiting, the banner appears with the text it last had.
    if (!_skillExlist.empty()) {
        _txtSkillExplanat->SetText(_skillExlist.front());
        _skillExlist.pop_front();
    }
    return ShowFor(_skillExplanat, EXPLANATION_SECONDS);
}

Routine InGameUI::ShowFor(Ref<Object> banner, float seconds) {
    banner->SetActive(true);
    co_await Seconds(seconds);
    banner->SetActive(false);
}

void InGameUI::UpdateWaveText(int wave) {
    // The routine of an earlier wave would otherwise hide the new banner too soon: one second in,
    // if the waves came a second apart.
    StopRoutine(_showWaveText);
    SoundManager::Instance()->PlaySFX("GetSpeedUp");
    _txtWave->SetText(fmt::format("{} {}", LocalizationManager::Instance()->GetText("250"), wave));
    _showWaveText = StartRoutine(ShowFor(_trWave, BANNER_SECONDS));
}

void InGameUI::OnSpawnMonster(Actor& monster) {
    const auto* slime = dynamic_cast<const SlimeKingActor*>(&monster);
    // A slime king is announced only at separation level 0; at other levels it counts as a boss
    // but gets no banner.
    if (monster._unitType != UnitType::Boss || (slime && slime->_separationLevel != 0)) return;
    StartRoutine(ShowFor(_bossNotification, BANNER_SECONDS));
}

}  // namespace drav
