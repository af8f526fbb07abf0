/*
 * Runs breakable props and chests from their first hit to their destruction. InitActor has to come
 * first, because hit points start at zero and a prop without any ignores hits. When a hit uses up
 * the last point, BeHit changes the state, drops the loot, shows the break and then raises the
 * event. TreasureChest keeps the state and the event but replaces the hit rule and skips the loot.
 */
#include "run/obstacle.h"

#include "combat/feedback/vfx_effect.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/world/model_renderer.h"
#include "foundation/sound_manager.h"
#include "run/death_jump.h"
#include "run/drop_item_manager.h"
#include "run/game_manager.h"
#include "run/obstacle_manager.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

/// By `ObstacleMaterial`.
constexpr std::string_view DESTROY_EFFECTS[] = {"FX_Object_Destroy_Wood", "FX_Object_Destroy_Bookshelf",
                                                "FX_Object_Destroy_Stone", "FX_Object_Destroy_Pot"};

constexpr float SHAKE_SECONDS = 0.1f;
constexpr float SHAKE_DEGREES = 14;
constexpr int SHAKE_VIBRATO = 30;
constexpr float SHAKE_RANDOMNESS = 90;
constexpr Color HIT_COLOR{1, 1, 1, 0.3f};
constexpr float HIT_FLASH_SECONDS = 0.14f;

constexpr int GLOW_PULSES = 11;
constexpr float GLOW_PULSE_SECONDS = 0.08f;
constexpr float LID_SECONDS = 1;
constexpr float DROP_HEIGHT = 0.7f;
constexpr float DROP_SECONDS = 0.5f;

}  // namespace

void Obstacle::OnAwake() {
    if (!_body) _body = &Self();
}

void Obstacle::InitActor() {
    // Virtual, so a chest also shuts its lid here.
    InitData();
    if (_shadow) _shadow->SetActive(true);
    if (_aniEventSender) _aniEventSender->AddReceiver(*this);
    if (!_renderer) _renderer = Self().GetInChildren<ModelRenderer>();
    EanbleColliders(true);
}

void Obstacle::InitData() {
    const ObjectSpec* row = LocalDataReader::GetObjectSpec(_idx);
    // Without a row the hit points stay as they were, zero at first, so the prop goes on counting
    // as destroyed.
    if (!row) return Log::Warning("오브젝트 스펙데이터 없음 : {}", Self().Name());
    _hp = row->HP;
}

void Obstacle::SetState(ActorState state) {
    // SetDie runs only on the change into Die; setting the same state again does nothing.
    if (std::exchange(_actorState, state) != state && state == ActorState::Die) SetDie();
}

void Obstacle::SetAnim(std::string_view name) {
    if (_anim && !name.empty()) _anim->Play(name);
}

bool Obstacle::BeHit(float, bool) {
    if (IsDestroyed()) return false;
    // One hit takes one point whatever the damage, so a prop with 3 HP breaks on the third hit.
    _hp = std::max(0.0f, _hp - 1);
    if (!IsDestroyed()) return true;

    SoundManager::Instance()->PlaySFX(_destroySound);
    if (_shadow) _shadow->SetActive(false);
    EanbleColliders(false);
    SetState(ActorState::Die);
    DropCoinBySpecData();
    DropEquipItem();
    DropStoneItem();
    ShowDestruction();
    // Raised last, so listeners find the prop already destroyed and its loot already rolled.
    OnDestroyedEventHandler(*this);
    return true;
}

void Obstacle::ShowDestruction() {
    const auto material = static_cast<std::size_t>(_materialType);
    // The table follows the order of the enum and covers its first four values. Steel is 4 and
    // None is 5, so both fail this test and play no effect. A new material with an effect must
    // keep the two in step.
    if (material < std::size(DESTROY_EFFECTS)) EffectPool::Play(DESTROY_EFFECTS[material], Position());
    if (_materialType != ObstacleMaterial::None) EndDestroyed();
}

bool Obstacle::IsLeftBehind() const {
    // The index counts from 0 and the room number from 1. A prop with index 2 stands in room 3:
    // while the hero is there, 3 equals 3 and the loot waits, but in room 4 it counts as left
    // behind.
    return _roomIndex + 1 != GameManager::Instance()->_roomNum;
}

void Obstacle::DropCoinBySpecData() {
    DropItemManager::Instance()->DropCoin(Position(), ObstacleManager::Instance()->_dropCoins.Draw(), IsLeftBehind());
}

void Obstacle::DropEquipItem() {
    if (const ChapterSpec* chapter = GameManager::Instance()->_chapterSpec) {
        DropItemManager::Instance()->RollEquipment(Position(), &ChapterSpec::PickObstacleDropItem, chapter->ItemCnt,
                                                   IsLeftBehind());
    }
}

void Obstacle::DropStoneItem() {
    if (const ChapterSpec* chapter = GameManager::Instance()->_chapterSpec) {
        DropItemManager::Instance()->RollStones(Position(), &ChapterSpec::PickObstacleDropStone, chapter->StoneCnt,
                                                IsLeftBehind());
    }
}

void Obstacle::EanbleColliders(bool enable) {
    Self().ForEachInChildren<Collider>([enable](Collider& collider) { collider.SetEnabled(enable); });
}

Vec3 Obstacle::GetRangeHitPos() const {
    // Picks one of the targets at random, or the prop's own position when it has none.
    return _rangeHitTargets.empty() ? Position() : _rangeHitTargets[Random::Index(_rangeHitTargets.size())]->Position();
}

void Obstacle::Shake() {
    // A shake already held is not replaced, so quick hits do not stack rotations on the body.
    if (!_shake) _shake = Tweens::ShakeRotation(*_body, SHAKE_SECONDS, SHAKE_DEGREES, SHAKE_VIBRATO, SHAKE_RANDOMNESS);
}

void Obstacle::HitTween() {
    if (_renderer) _hitFlash.Play(*_renderer, HIT_COLOR, CLEAR, HIT_FLASH_SECONDS);
}

void Obstacle::DieKnockback(float magnitude, bool rotation) {
    DeathJump(Self(), magnitude, rotation).OnComplete({this, &Obstacle::EndDestroyed});
}

void TreasureChest::InitData() {
    Obstacle::InitData();
    // Sets the lid at once, whereas Close turns it over a second.
    if (_top) _top->SetLocalRotation(NO_ROTATION);
}

bool TreasureChest::BeHit(float damage, bool) {
    if (IsDestroyed()) return false;
    // Damage is rounded down: a hit of 3.7 on 10 HP leaves 7. A hit below 1 takes nothing, yet it
    // still shakes the chest and returns true.
    _hp = std::max(0.0f, _hp - std::floor(damage));
    if (!IsDestroyed()) {
        Shake();
        return true;
    }
    // Leads through SetDie to the "Dead" animation. Neither the colliders nor the object are
    // switched off here, unlike with a plain prop.
    SetState(ActorState::Die);
    OnDestroyedEventHandler(*this);
    return true;
}

Routine TreasureChest::DropItem() {
    _glow->SetActive(true);
    // 11 pulses of 0.08 seconds keep the glow on for about 0.88 seconds before the sound.
    for (int i = 0; i < GLOW_PULSES; ++i) co_await Seconds(GLOW_PULSE_SECONDS);
    SoundManager::Instance()->PlaySFX("TreasureChestOpen");
    _glow->SetActive(false);
}

void TreasureChest::Close() {
    Tweens::LocalRotate(*_top, ZERO, LID_SECONDS);
}

void TreasureChest::DropDown() {
    _body->SetActive(true);
    Tweens::MoveY(Self(), DROP_HEIGHT, DROP_SECONDS);
}

}  // namespace drav
