// The half of `Actor` that is on the receiving end: health, its bar, knock-back and death.

#include "combat/actors/actor.h"
#include "combat/effects/state_effect_manager.h"
#include "combat/events/actor_sfx.h"
#include "combat/scenery.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/world/model_renderer.h"
#include "run/hud/in_game_ui_element.h"

namespace drav {
namespace {

/// The speed that one unit of knock-back gives a body.
constexpr float KNOCKBACK_SPEED = 16;
// Added after the throw. An actor without a body is held for 0.2 + 0.1 = 0.3 seconds, one with a
// body for this rest alone, since it has no jump.
constexpr float KNOCKBACK_REST_SECONDS = 0.1f;
constexpr float KNOCKBACK_JUMP_SECONDS = 0.2f;
constexpr float KNOCKBACK_CAST_RADIUS = 1;
constexpr Vec3 KNOCKBACK_CAST_OFFSET{0, 0.5f, 0};

constexpr Vec3 SQUASH{1, 0.1f, 1};
constexpr float SQUASH_SECONDS = 0.1f;

}  // namespace

bool Actor::BeHit(float damage, bool isCritical, Actor& attacker) {
    return BeHit(damage, isCritical, attacker._attackRangeType, attacker._unitType, attacker.Position());
}

// Health is taken before the bar, the number and the event, so all of them see the new value. An
// immortal actor counts as hit but loses nothing and raises nothing. `LoseHealth` drops the
// fraction and stops at zero: 3.7 damage takes 10 health to 7, and 2 health to 0. The death steps
// follow only on the hit that empties it, because the first check turns later ones away.
bool Actor::BeHit(float damage, bool isCritical, AttackRangeType, UnitType, Vec3) {
    if (IsDead()) return false;
    if (_isImmortal) return true;
    LoseHealth(damage);
    UpdateHp();
    HitImmortal();
    ReportHit(damage, isCritical);
    if (!IsDead()) return true;

    ShowShadow(false);
    SetState(ActorState::Die);
    DropEquipItem();
    DropStoneItem();
    DieMotion();
    StateEffectManager::Instance()->ClearEffect(*this);
    DieEventHandler(*this);
    return true;
}

void Actor::ReportHit(float damage, bool isCritical) {
    isCritical ? DamageText(damage, 2, _criticalColor) : DamageText(damage, 1, std::nullopt);
    if (_actorSFX) _actorSFX->PlayBeAttackedSFX();
    HpEventHandler(*this, static_cast<int>(damage));
}

void Actor::DamageTarget() {
    if (_goTarget) _goTarget->BeHit(_attackPower, false, *this);
}

// The event carries the amount asked for, not the amount gained: 95 of 100 health plus 10 gives
// 100, and listeners still get 10.
void Actor::HpRecovery(int num) {
    _hp = std::min(_hp + static_cast<float>(num), _hpMax);
    HpEventHandler(*this, num);
}

void Actor::DieMotion() {
    EanbleColliders(false);
    CreateAttackEffect(WithY(Position(), FLOOR_EFFECT_HEIGHT), _deadVFX, nullptr, 1, false);
}

void Actor::ShowShadow(bool show) {
    if (_shadow) _shadow->SetActive(show);
}

void Actor::SetBodyColor(Color color) {
    _bodyColor = color;
    if (!_renderer) return;
    // A running flash writes the same material colour and would overwrite this one. `_bodyColor`
    // is stored even without a renderer.
    Tweens::Kill(*_renderer);
    _renderer->material.color = color;
}

Vec3 Actor::GetRangeHitPos() const {
    return _rangeHitTargets.empty() ? Position() : _rangeHitTargets[Random::Index(_rangeHitTargets.size())]->Position();
}

void Actor::Knockback(Vec3 attacker, float magnitude, bool setCC) {
    if (_stateType != StateType::Super && !_isImmortal && !_knockBackSeq) ThrowBack(attacker, magnitude, setCC, false);
}

// Checks nothing itself; `Knockback` holds the conditions. The actor cannot move by itself until
// `EndKnockback`, so every way out of here has to lead there.
void Actor::ThrowBack(Vec3 attacker, float magnitude, bool setCC, bool jumpEndsCC) {
    _canAccessable = false;
    const Vec3 direction = Normalized(WithY(Position() - attacker, 0));
    // An actor without a body ends its stun here only if the caller passes `jumpEndsCC`, which
    // `Knockback` does not.
    const bool endCC = setCC && (_rigidBody || jumpEndsCC);
    Tween jump;
    if (_rigidBody) {
        // The mass cancels out, so heavy and light bodies leave at the same speed: a magnitude of
        // 0.5 gives 8 units a second.
        _rigidBody->AddImpulse(direction * (_rigidBody->mass * KNOCKBACK_SPEED * magnitude));
    } else {
        const auto wall = Physics::SphereCast(Position() + KNOCKBACK_CAST_OFFSET, KNOCKBACK_CAST_RADIUS, direction,
                                              Physics::UNLIMITED, Layer::ALL_WALLS);
        // A throw that would reach the wall is dropped whole, not shortened. With the wall 3 away
        // and a body radius of 1, a magnitude of 2.5 exceeds 2 and the actor stays put.
        if (wall && magnitude > Distance(Position(), wall->point) - _bodyRadius) return EndKnockback(endCC);
        jump = Tweens::Jump(Self(), Position() + direction * magnitude, Random::Range(1.0f, 2.0f) * magnitude,
                            KNOCKBACK_JUMP_SECONDS);
    }
    _knockBackSeq = Sequence(*this)
                        .Append(jump)
                        .AppendInterval(KNOCKBACK_REST_SECONDS)
                        .SetUpdate(TweenUpdate::PhysicsStep)
                        .OnComplete({this, [this, endCC] { EndKnockback(endCC); }});
}

void Actor::EndKnockback(bool endCC) {
    if (endCC) SetEndAttack();
    _canAccessable = true;
}

void Actor::HitCompressed(float duration) {
    if (_isImmortal) return;
    SetState(ActorState::CC);
    // The sequence is built once, from the scale at that moment, and played again later. It
    // squashes to a tenth of the height, holds, restores the scale and returns to Idle; a hold of
    // 1 second makes 1.2 in all.
    if (!_compressedSeq) {
        const Vec3 scale = Self().LocalScale();
        _compressedSeq = SequenceEx::Create();
        _compressedSeq->Append(Tweens::Scale(Self(), scale * SQUASH, SQUASH_SECONDS));
        _compressedSeq->AppendInterval(duration);
        _compressedSeq->Append(Tweens::Scale(Self(), scale, SQUASH_SECONDS));
        _compressedSeq->AppendCallback({this, [this] { SetState(ActorState::Idle); }});
    }
    _compressedSeq->Play();
}

void Actor::RentHpBar(std::string_view name) {
    ReturnHpBar();
    _hpBar = InGameUIPool::RentOverhead(name);
    _hpBar->_isFixedPosition = false;
    // Filled and placed at once, so the bar does not show old values or an old place until the
    // next update.
    _hpBar->SetValue(_hp, _hpMax);
    FollowHp();
}

void Actor::ReturnHpBar() {
    InGameUIPool::Dismiss(_hpBar);
}

void Actor::UpdateHp() {
    if (_hpBar) _hpBar->SetValue(_hp, _hpMax);
}

void Actor::FollowHp() {
    // A bar with a fixed position, such as the one set by `EnemyActor::UseBossBar`, stays where
    // the screen layout has it.
    if (_hpBar && !_hpBar->_isFixedPosition) _hpBar->SetUIPosition(Position() + _hpBarOffset);
}

}  // namespace drav
