/*
 * Blesses the hero who touches the shrine, then shuts it by switching off its trigger and its
 * effect. `Init` sets the blessing and opens the shrine; the touch gives it, reports through
 * `SharinActiveHandle` and calls `OnUsed`, where the summoning kind sends its monsters. Their
 * spots are drawn in `Init` around the shrine's position, so the shrine must stand in its place
 * before that call.
 */
#include "run/shrine.h"

#include "combat/actors/player_actor.h"
#include "combat/effects/state_effect_manager.h"
#include "combat/scenery.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/sound_manager.h"
#include "run/actor_manager.h"
#include "tables/data/specs.h"
#include "tables/localization_manager.h"

namespace drav {
namespace {

constexpr float BOB_HEIGHT = 0.3f;
constexpr float BOB_SECONDS = 1;
constexpr float SUMMON_RADIUS = 4;
constexpr float SUMMON_HEIGHT = 0.3f;
constexpr float SUMMON_WALL_MARGIN = 1;

}  // namespace

void Shrine::Init(int roomNo, const ShrineSpec& spec) {
    _specData = &spec;
    // Goes to the virtual overload, so a derived shrine adds its own setup here too. `_specData`
    // is already set by then and later supplies the coin range.
    Init(roomNo, spec.PickBuff(), spec.Value1, spec.Value2, spec.Value3);
}

void Shrine::Init(int roomNo, StateEffectType type, float value1, float value2, float) {
    _roomNo = roomNo;
    _val1 = value1;
    _val2 = value2;
    _trigger->SetEnabled(true);
    _effectRoot->SetActive(true);
    _isShrineActive = false;
    _blessing = {.type = type, .heal = value1};
    // Without an entry the blessing is given no icon or text, and the head keeps the sprite it
    // had.
    if (const StateEffectInfo* info = StateEffectManager::Instance()->GetStateEffectInfo(type)) {
        _blessing.icon = info->_icon;
        _blessing.explanation = LocalizationManager::Instance()->GetText(info->_explanation);
        if (_head) _head->sprite = info->_icon;
    }
}

void Shrine::OnTriggerEnter(Collider& other) {
    auto* hero = other.Self().Get<PlayerActor>();
    if (!hero || !other.Self().HasTag(Tag::PLAYER)) return;
    SetAbility(*hero);
    SharinActiveHandle(*this);
    OnUsed();
    hero->GetBuffEffect(_blessing.type == StateEffectType::HpUp ? "FX_Heal_1" : "FX_Buff_1");
    _trigger->SetEnabled(false);
    _effectRoot->SetActive(false);
    SoundManager::Instance()->PlaySFX(_activationSFX);
}

void ShrineRandomBuff::OnAwake() {
    Shrine::OnAwake();
    Object& head = _head->Self();
    _seq.SetLoops(Tween::FOREVER);
    // Both targets are fixed heights taken from where the head stands now: from 1.0 it rises to
    // 1.3 in one second and returns to 1.0 in the next.
    for (const float lift : {BOB_HEIGHT, 0.0f}) {
        _seq.Append(Tweens::LocalMoveY(head, head.LocalPosition().y + lift, BOB_SECONDS));
    }
}

void ShrineRandomBuff::OnEnable() {
    Shrine::OnEnable();
    _seq.Play();
}

void ShrineSummon::Init(int roomNo, StateEffectType type, float value1, float value2, float value3) {
    ShrineRandomBuff::Init(roomNo, type, value1, value2, value3);
    _summonPos.clear();
    for (int i = 0; i < RoundToInt(value3); ++i) {
        _summonPos.push_back(Position() + OnGround(Random::InsideUnitCircle() * SUMMON_RADIUS) + UP * SUMMON_HEIGHT);
    }
}

void ShrineSummon::SummonMonsters() const {
    for (const Vec3 spot : _summonPos) {
        // A shrine set up without a row has no coin range, so its monsters get 0 coins.
        const int coins = _specData ? Random::Range(_specData->CoinMin, _specData->CoinMax) : 0;
        // Nothing falls in this world, so a monster is set down on the floor, and on this side of any wall.
        const Vec3 reachable = StopShortOfWalls(Position(), WithY(spot, 0), SUMMON_WALL_MARGIN);
        ActorManager::Instance()->AddMonsterAsync(RoundToInt(_val1), RoundToInt(_val2), coins, reachable);
    }
}

}  // namespace drav
