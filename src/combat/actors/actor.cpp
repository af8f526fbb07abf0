/*
 * Drives a fighter by a state machine: it waits out a guard time, finds the nearest foe,
 * approaches until in reach, strikes and goes back to idle. SetState switches the state and runs
 * its entry step, which may set a clip or start a routine that later makes the next switch.
 * OnUpdate searches only when idle or walking; an attack is moved on by routines and by the clip's
 * end event. Scaling relies on the sizes that OnAwake stores, and animation on the parts that
 * InitActor finds.
 */
#include "combat/actors/actor.h"

#include "combat/feedback/vfx_effect.h"
#include "engine/animation/animator.h"
#include "engine/animation/baked_animator.h"
#include "engine/core/random.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/world/model_renderer.h"
#include "run/actor_manager.h"
#include "run/hud/in_game_ui_element.h"

namespace drav {
namespace {

constexpr float CROSS_FADE = 0.1f;
constexpr float TURN_RATE = 3;
/// Keeps a crowd from striking in step.
constexpr float ATTACK_SPEED_JITTER = 0.01f;
constexpr float RING_RADIUS = 10;

}  // namespace

Actor* Actor::FoeOn(const Collider& collider, AllianceType side) {
    Actor* actor = collider.Self().Get<Actor>();
    return actor && actor->_allianceType != side ? actor : nullptr;
}

void Actor::OnAwake() {
    _rigidBody = Self().Get<Rigidbody>();
    _initpos = Position();
    _defaultBodyRadius = _bodyRadius;
    _defaultHpBarOffset = _hpBarOffset;
    _defaultDieEffectsize = _dieEffectSize;
}

void Actor::OnDisable() {
    // The fixed boss bar is the display's own; a boss that rented a bar gives it back like anyone else.
    if (_hpBar && !_hpBar->_isFixedPosition) ReturnHpBar();
    if (_animInstancing) _animInstancing->Reset();
}

void Actor::InitActor() {
    _canAccessable = true;
    _aiPath = Self().Get<PathAgent>();
    _animInstancing = Self().GetInChildren<BakedAnimator>();
    // Looked for only without a baked animator, which SetAnim comes to only when `_anim` is null.
    if (!_animInstancing) _anim = Self().GetInChildren<Animator>();
    if (!_renderer) _renderer = Self().GetInChildren<ModelRenderer>();
    if (_aniEventSender) _aniEventSender->AddReceiver(*this);
    EanbleColliders(true);
    InitData();
    CreateHp();
    ShowShadow(true);
    StartRoutine(SetInitAttackTimer());
}

Routine Actor::SetInitAttackTimer() {
    _waitingAttack = true;
    // OnUpdate does nothing in this state, so it seeks no foe until the guard time is over.
    SetState(ActorState::Waiting);
    co_await Seconds(SPAWN_GUARD_SECONDS);
    _waitingAttack = false;
    _isImmortal = false;
    SetState(ActorState::Idle);
}

// Scales the stored sizes, not the current ones, so that calls don't multiply: a body radius of 1
// scaled by 2 and then by 1.5 ends at 1.5, not 3.
void Actor::SetActorScale(float scale) {
    Self().SetLocalScale(scale);
    _bodyRadius = _defaultBodyRadius * scale;
    _hpBarOffset = _defaultHpBarOffset * scale;
    _dieEffectSize = _defaultDieEffectsize * scale;
}

void Actor::OnUpdate() {
    if (IsDead()) return;
    if (_actorState == ActorState::BeginMove) {
        SetMove();
        SetSearchActor();
    } else if (_actorState == ActorState::Idle) {
        SetAnim("Idle");
        SetSearchActor();
    }
}

void Actor::SetState(ActorState state) {
    using enum ActorState;
    // While a foe is out of reach, the search asks for BeginMove again in every frame; without
    // this the run clip would be set anew each time.
    if (state == _actorState) return;
    _actorState = state;
    // Stops the path agent on the way into any state but these two; SetBeginMove turns it on
    // again.
    if (state != BeginMove && state != BeginWorkingAround) SetAiPathMove(false);
    switch (state) {
        case Idle: SetIdle(); break;
        case BeginAttack: SetBeginAttack(); break;
        case EndAttack: SetEndAttack(); break;
        case BeginMove: SetBeginMove(); break;
        case Die: SetDie(); break;
        case Waiting: SetAnim("Idle"); break;
        case CC: SetCC(); break;
        case BeginWorkingAround: SetBeginWorkingAround(); break;
        case WorkingAround: SetWorkingAround(); break;
        case SkipAttack: SetSkipAttack(); break;
        default: break;
    }
}

void Actor::SetIdle() {
    SetAnim("Idle");
    _waitingAttack = false;
    _canAccessable = true;
}

void Actor::SetBeginMove() {
    // An actor that cannot walk stays in BeginMove, where OnUpdate goes on searching, and strikes
    // once a foe comes into reach.
    if (_moveSpeed == 0) return SetAnim("Idle");
    SetAnim("Run");
    SetAiPathMove(true);
}

void Actor::SetCC() {
    if (IsDead()) return;
    SetAnim("Idle");
    SetAiPathMove(false);
    // Holds back SetMove as well, for actors without a path agent; SetIdle lifts it.
    _canAccessable = false;
}

void Actor::SetDie() {
    _goTarget = nullptr;
    if (_allianceType == AllianceType::Enemy) SetAnim("Dead");
}

bool Actor::SetBeginAttack() {
    SetAnim("Idle");
    StartRoutine(DelayBeginAttack());
    return true;
}

Routine Actor::DelayBeginAttack() {
    LookTarget();
    co_await Seconds(_attackDelay);
    // Death or CC during the delay changes the state, which calls the strike off.
    if (_actorState != ActorState::BeginAttack) co_return;
    // Only for `_anim`: a speed of 2 becomes 1.98 to 2.02, and AfterAttackDelay sets it back.
    const float jitter = _anim ? Random::Range(-ATTACK_SPEED_JITTER, ATTACK_SPEED_JITTER) : 0;
    SetAnimSpeed(_attackAnimSpeed + _attackAnimSpeed * jitter);
    SetAnim("Attack");
}

void Actor::OnAniEvent_AttackEnd() {
    if (!IsDead()) SetState(ActorState::EndAttack);
}

void Actor::SetEndAttack() {
    if (!IsDead()) StartRoutine(AfterAttackDelay());
}

Routine Actor::AfterAttackDelay() {
    // The same delay as before the strike: 0.5 s and a clip of 1 s make a cycle of about 2 s.
    co_await Seconds(_attackDelay);
    SetAnimSpeed(_attackAnimSpeed);
    if (!IsDead()) SetState(ActorState::Idle);
}

void Actor::OnAniEvent_DeathBegin() {
    Log::Info("{}", Self().Name());
}

void Actor::OnAniEvent_DeathEnd() {
    ReturnHpBar();
}

void Actor::SetAnim(std::string_view name) {
    if (name.empty()) return;
    name = ChangeWtypeAnim(name);
    if (_anim) return _anim->CrossFade(name, CROSS_FADE);
    if (!_animInstancing) return;
    // Baked models go straight to the next clip, except out of "Dead", which is cross-faded.
    if (_animInstancing->CurrentClip() == "Dead") return _animInstancing->CrossFade(name, CROSS_FADE);
    _animInstancing->Play(name);
}

void Actor::SetAnimSpeed(float speed) {
    if (_anim) _anim->speed = speed;
    if (_animInstancing) _animInstancing->speed = speed;
}

Actor* Actor::SearchEnemy() {
    return ActorManager::Instance()->GetNearstEnemy(_allianceType, Position(), _recognitionRange, _targetArmyType);
}

void Actor::SetSearchActor() {
    _goTarget = SearchEnemy();
    if (!_goTarget) return;
    SetPathTarget(&_goTarget->Self());
    AimAtTarget();
    AttackOrApproach();
}

void Actor::AimAtTarget() {
    const Vec3 target = _goTarget->Position();
    // Aims at the near edge of the foe's body, not its centre: on level ground, a foe 10 away with
    // a radius of 2 is in reach at a range of 8.
    _destPosition = target - Normalized(target - Position()) * _goTarget->_bodyRadius;
}

bool Actor::IsDestinationInReach() const {
    return Length(WithY(_destPosition - Position(), 0)) <= _attackRange;
}

void Actor::AttackOrApproach() {
    if (!IsDestinationInReach()) return SetState(ActorState::BeginMove);
    SetState(_waitingAttack ? ActorState::Idle : ActorState::BeginAttack);
}

void Actor::LookTarget() {
    if (!_goTarget) return;
    _direction = WithY(Normalized(_destPosition - Position()), 0);
    Self().SetRotation(LookRotation(_direction));
}

void Actor::SetMove() {
    // The path agent moves the actors that have one; this step is for the others.
    if (_aiPath || !_canAccessable) return;
    _direction = Normalized(_destPosition - Position());
    if (_armyType != ArmyType::Air) _direction.y = 0;
    Self().SetPosition(Position() + _direction * _moveSpeed * Time::Delta());
    // Turns by a share of what is left: at 60 frames a second, 3 / 60 = 5% in each.
    Self().SetRotation(Lerp(Self().Rotation(), LookRotation(_direction), Time::Delta() * TURN_RATE));
}

void Actor::SetPathTarget(Object* target) {
    if (_aiPath) _aiPath->target = target;
}

void Actor::SetAiPathMove(bool isMove) {
    if (_aiPath) _aiPath->canMove = _aiPath->canSearch = isMove;
}

bool Actor::IsAIMoving() const {
    return _aiPath && _aiPath->canMove && _aiPath->canSearch;
}

void Actor::SetMoveSpeed(float speed) {
    _moveSpeed = speed;
    if (_aiPath) _aiPath->maxSpeed = speed;
}

void Actor::EanbleColliders(bool enable) {
    const auto set = [enable](Collider& collider) { collider.SetEnabled(enable); };
    // For a player this reaches into the children; for others it takes the object's own colliders
    // alone.
    _allianceType == AllianceType::Player ? Self().ForEachInChildren<Collider>(set) : Self().ForEach<Collider>(set);
}

void Actor::CreateAttackEffect(Vec3 pos, std::string_view vfxName, Object* paents, float scale, bool isRot,
                               std::optional<Vec3> normal) {
    if (vfxName.empty()) return;
    VfxEffect* effect =
        paents ? EffectPool::PlayOn(*paents, vfxName, pos, scale) : EffectPool::Play(vfxName, pos, scale);
    if (effect && isRot && normal) effect->SetRotEffect(*normal);
}

void Actor::CreateAttackEffect(Vec3 pos, std::string_view vfxName, float scale, Quat rot) {
    if (vfxName.empty()) return;
    if (VfxEffect* effect = EffectPool::Play(vfxName, pos, scale)) effect->Self().SetRotation(rot);
}

void Actor::SetStoenMovePoint(int count) {
    _vecStoneWayPoint.clear();
    for (int i = 1; i <= count; ++i) _vecStoneWayPoint.push_back(StoneCircle(ZERO, RING_RADIUS, i, count));
}

Vec3 Actor::StoneCircle(Vec3 center, float radius, int i, int count) {
    // Counts in whole degrees from the z axis: with 4 stones the step is 90, and the first stands
    // at `radius` along x. `count` must not be 0, for which SetStoenMovePoint's loop never gets
    // here.
    const float angle = static_cast<float>(360 / count * i) * DEG_TO_RAD;
    return center + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
}

}  // namespace drav
