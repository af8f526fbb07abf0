/*
 * Carries pick-ups from the hop to their collection. Loot for the counters waits for its call and
 * then takes off as an icon, while a chasing item steers at its target every frame and acts once
 * it is collected. The items are pooled, so their tweens are built on first use and only retimed
 * after that.
 */
#include "run/drops.h"

#include "combat/actors/player_actor.h"
#include "combat/effects/hp_up.h"
#include "engine/physics/collider.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/sound_manager.h"
#include "run/actor_manager.h"
#include "run/hud/ui_drop_item.h"
#include "run/ingame_bucket.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr float HOP_TOP = 1.5f;
constexpr float HOP_END = 0.3f;
constexpr float HOP_SECONDS_PER_UNIT = 0.1f;
constexpr float CHASE_SPEED = 30;

}  // namespace

void JumpingItem::SetPos(Vec3 start, Vec3 end, bool autoCollect) {
    Item::SetPos(start, end, autoCollect);
    // Keeps the item from being touched in mid-hop; starting a chase switches the trigger on
    // again.
    if (_trigger) _trigger->SetEnabled(false);
    // The zero durations are placeholders: the real values are set below on every throw, including
    // the first.
    if (!_moveTween) {
        _jumpStartId = _jumpSequence.Append(Tweens::LocalMoveY(*_body, HOP_TOP, 0));
        _jumpEndId = _jumpSequence.Append(Tweens::LocalMoveY(*_body, HOP_END, 0));
        if (_restSeconds > 0) _jumpSequence.AppendInterval(_restSeconds);
        _jumpSequence.AppendCallback({this, &JumpingItem::Land});
        _moveTween = Tweens::Move(Self(), end, 0).Keep();
    }
    // Rise and fall take half each: a throw of 3.4 units lasts 0.34 seconds, 0.17 up and 0.17
    // down.
    const float seconds = Distance(start, end) * HOP_SECONDS_PER_UNIT;
    _jumpSequence.ChangeValues(_jumpStartId, 0.0f, HOP_TOP, seconds / 2);
    _jumpSequence.ChangeValues(_jumpEndId, HOP_TOP, HOP_END, seconds / 2);
    _jumpSequence.Play();
    _moveTween.ChangeValues(start, end, seconds).Restart();
}

void JumpingItem::OnDisable() {
    _jumpSequence.Stop();
    _moveTween.Pause();
}

void FlyingLoot::CollectToUI(float delay, bool playSFX) {
    // The delay sequence is built once as well; later calls only change its interval.
    if (_delayId < 0) {
        _delayId = _delaySequence.AppendInterval(delay);
        _delaySequence.AppendCallback({this, &FlyingLoot::TakeOff});
    }
    _playArrivalSFX = playSFX;
    _delaySequence.ChangeInterval(_delayId, delay);
    _delaySequence.Play();
}

void FlyingLoot::TakeOff() {
    Item::CollectToUI(0, true);
    const Ref<UIDropItem> icon = UIDropItemPool::Instance()->RentalObject(_icon);
    icon->_playSFX = _playArrivalSFX;
    icon->StartFollow(*this, {this, &Item::OnCompleteUIFollow});
    // Equipment shows the sprite of the very piece; other loot keeps its icon's own.
    if (_itemCategory == ItemCategory::Equipment) icon->SetSprite(_renderer->sprite);
}

void ChasingItem::OnEnable() {
    JumpingItem::OnEnable();
    // Without this a reused item would set off after the target of its last use.
    _followTarget = nullptr;
}

void ChasingItem::CheckAutoFollow() {
    if (_autoCollect) StartFollow(ActorManager::Instance()->GetPlayer()->Self());
}

void ChasingItem::StartFollow(Object& target) {
    _followTarget = &target;
    _trigger->SetEnabled(true);
}

void ChasingItem::OnUpdate() {
    if (_followTarget) Follow(*_followTarget);
}

void ChasingItem::Follow(const Object& target) {
    Self().SetPosition(Position() + Normalized(target.Position() - Position()) * CHASE_SPEED * Time::Delta());
}

void ChasingItem::BeCollected() {
    ItemPool::Instance()->ReturnObject(*this);
    OnFocus(false);
    SoundManager::Instance()->PlaySFX(_getSFX);
    Act();
    CollectedHandler(*this);
}

void ChasingItem::Act() {
    IngameBucket::Instance()->AddItem(*this);
}

float DropHp::HealPercent() {
    const BuffSpec* row = LocalDataReader::GetBuffSpec(StateEffectType::HpUp);
    return row ? row->Value1 : 0;
}

void DropHp::Act() {
    HpUp::HealLikeAHeart(*ActorManager::Instance()->GetPlayer(), HealPercent());
}

}  // namespace drav
