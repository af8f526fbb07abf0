/*
 * Runs the life of an enemy: stats from its table row, wandering, seeking and attacking, then
 * recoil or death with loot. `OnUpdate` picks one step by state, and the search it leads to sets
 * the next state; attack states have no step there and rely on clip events and routines.
 * `_workingTimeTicker` is the one clock for wandering and for skipped attacks, so whoever ends a
 * phase resets it. Since actors come back from a pool, `InitActor` clears the traces of the last
 * life before the new one is set up.
 */
#include "combat/actors/enemy_actor.h"

#include "combat/actors/player_actor.h"
#include "combat/effects/state_effect_manager.h"
#include "combat/feedback/hp_bar.h"
#include "combat/scenery.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/world/model_renderer.h"
#include "engine/serial/number_text.h"
#include "run/actor_manager.h"
#include "run/death_jump.h"
#include "run/drop_item_manager.h"
#include "run/game_manager.h"
#include "run/hud/in_game_ui.h"
#include "tables/drav_res.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr float CHAMPION_SCALE = 2;
constexpr Color CHAMPION_RIM_COLOR{1, 0.1254f, 0.8235f, 1};
constexpr float CHAMPION_RIM_POWER = 0.7f;

constexpr float WANDER_CAST_RADIUS = 0.5f;
constexpr float TRAVEL_TURN_RATE = 10;
constexpr float LUNGE_FORCE = 0.5f;
constexpr float LUNGE_BOOST = 15;
constexpr float HIT_FLASH_SECONDS = 0.1f;
constexpr float ORB_SCATTER = 2;

/// Each level above the first adds a tenth, the sum cut to a whole number.
float AtLevel(float base, int level) {
    // Only the increase is cut, not the base: 12.5 at level 3 adds 2.5, cut to 2, and gives 14.5.
    // That is why `InitData` still rounds the attack power down.
    return base + static_cast<float>(static_cast<int>(base * 0.1 * (level - 1)));
}

}  // namespace

void EnemyActor::InitActor() {
    // Comes before the base set-up, so that it cannot wipe anything that the new life puts in
    // place.
    ForgetLastLife();
    Actor::InitActor();
    // The centre of all wander points, so the actor must already stand at its spawn place.
    _stayPosition = Position();
    if (_anim && _anim->ClipLength("Attack") > 0) _attackAnimationTime = _anim->ClipLength("Attack");
}

void EnemyActor::ForgetLastLife() {
    StateEffectManager::Instance()->ClearEffect(*this);
    _knockBackSeq.Kill();
    _workingTimeTicker = 0;
    SetAnimSpeed(1);
    _bodyColor = CLEAR;
    if (_renderer) _renderer->material.color = _bodyColor;
    if (_dieKnockBackSeq) {
        _dieKnockBackSeq.Kill();
        // The death jump can leave the model turned, and killing it midway does not turn it back.
        Self().SetLocalRotation(NO_ROTATION);
    }
}

void EnemyActor::InitData() {
    _specData = LocalDataReader::GetMonsterSpec(_idx);
    // Without a row the method ends here and the stats keep whatever they held before.
    if (!_specData) return Log::Warning("몬스터 스펙데이터 없음 : {}", Self().Name());
    const MonsterSpec& row = *_specData;
    _player = ActorManager::Instance()->GetPlayer();
    _prjArea = row.ProjectileZone;
    _prjSpeed = row.ProjectileSpd;
    SetMoveSpeed(_defaultMoveSpeed = row.MoveSpd);
    _attackAnimSpeed = _defaultAttackAnimSpeed = 1;
    // The row counts hits per second, the field seconds between hits: 4 becomes 0.25.
    _attackHitSpeed = _defaultAttackHitSpeed = 1 / row.AtkSpd;
    _attackDelay = _defaultAttackDelay = row.AtkDelay;
    _defaultAttackPower = AtLevel(row.Atk, _level);
    _attackPower = std::floor(_defaultAttackPower);
    _hp = _hpMax = AtLevel(row.HP, _level);
    _recognitionRange = row.DetectRng;
    _criticalPercent = _defaultCriticalPercent = row.CrtRate;
    _criticalPower = _defaultCriticalPower = row.CrtDam;
    _attackRange = _defaultAttackRange = row.Range;
    _atkRate = row.AtkRate;
    _kBDis = row.KBDis;
    _feverPlus = row.FeverPlus;

    if (_unitType != UnitType::Champion) return;
    Material& material = _renderer->material;
    material.shader = DravRes::Instance()->_rimShader;
    material.rimColor = CHAMPION_RIM_COLOR;
    material.rimPower = CHAMPION_RIM_POWER;
    SetActorScale(CHAMPION_SCALE);
}

void EnemyActor::OnDisable() {
    Actor::OnDisable();
    // The alarm is rented from a pool and has to go back even if the attack never reached its
    // blow.
    HideAttackAlarm();
}

void EnemyActor::OnDestroy() {
    // The wander point is an object of its own, so it would outlive the enemy.
    if (_workingDest) _workingDest->Destroy();
}

void EnemyActor::OnUpdate() {
    if (IsDead()) return;
    switch (_actorState) {
        // A walking enemy searches in the same frame, so it can attack or change course as soon as
        // it has moved.
        case ActorState::BeginMove: SetMove(); [[fallthrough]];
        case ActorState::Idle: SetSearchActor(); break;
        case ActorState::BeginWorkingAround:
        case ActorState::SkipAttack: DelayWorking(); break;
        case ActorState::WorkingAround: CheckWorkingTime(); break;
        default: break;
    }
}

Actor* EnemyActor::SearchEnemy() {
    // With `Infinity` the first target found is kept however far it goes; the others search anew
    // each time.
    return _trackingType == TrackingType::Infinity && _goTarget ? _goTarget.Get() : Actor::SearchEnemy();
}

void EnemyActor::SetSearchActor() {
    _goTarget = SearchEnemy();
    if (_goTarget) {
        SetPathTarget(&_goTarget->Self());
        // Has to come before the reach test, which measures to the destination set here.
        AimAtTarget();
        if (IsDestinationInReach() || _trackingType == TrackingType::Infinity) return AttackOrApproach();
    }
    // Reached without a target, or with one out of reach that this enemy does not chase.
    WanderIfFree();
}

bool EnemyActor::IsWandering() const {
    return _actorState == ActorState::BeginWorkingAround || _actorState == ActorState::WorkingAround;
}

void EnemyActor::WanderIfFree() {
    if (!_isArrive && !IsWandering()) SetState(ActorState::BeginWorkingAround);
}

void EnemyActor::SetBeginWorkingAround() {
    // Stopped first, so that the `IsAIMoving` test in `SetWorkingAround` does not skip the run
    // clip and the restart.
    SetAiPathMove(false);
    SetWorkingAround();
}

void EnemyActor::SetWorkingAround() {
    if (!_workingDest || !_aiPath) return;
    PlaceWanderPoint();
    if (IsAIMoving()) return;
    SetAnim("Run");
    SetAiPathMove(true);
}

// The wall test starts from where the actor stands, but the point is laid out from the spawn
// place. With a range of 4, a spawn at x = 10 and a direction along x, the point is x = 14, or x =
// 10 if a wall is in the way. Callers must make sure that `_workingDest` exists.
void EnemyActor::PlaceWanderPoint() {
    const Vec3 direction = Random::GroundDirection();
    const bool blocked = Physics::SphereCast(Position() + RAY_CAST_HEIGHT, WANDER_CAST_RADIUS, direction, _workingRange,
                                             Layer::ALL_WALLS)
                             .has_value();
    _workingDest->SetPosition(blocked ? _stayPosition : _stayPosition + direction * _workingRange);
    SetPathTarget(_workingDest);
}

bool EnemyActor::HasReachedDestination() const {
    // Without a path agent this is false, and only the clock ends a wander.
    return _aiPath && _aiPath->ReachedDestination();
}

// The clock is tested first, so the phase ends on time whether or not the point was reached. An
// enemy that arrives early stands idle and does not search until then; during a skipped attack it
// does not search at all.
void EnemyActor::DelayWorking() {
    _workingTimeTicker += Time::Delta();
    if (_workingTimeTicker >= _workingDelayTime) {
        _workingTimeTicker = 0;
        SetState(ActorState::Idle);
    } else if (HasReachedDestination()) {
        SetAnim("Idle");
    } else if (_actorState != ActorState::BeginAttack && _actorState != ActorState::SkipAttack) {
        SetSearchActor();
    }
}

void EnemyActor::CheckWorkingTime() {
    _workingTimeTicker += Time::Delta();
    // Ends on arrival or when time is up, whichever comes first, and searches in each frame before
    // that.
    if (_workingTimeTicker < _workingTime && !HasReachedDestination()) return SetSearchActor();
    _workingTimeTicker = 0;
    SetState(ActorState::Idle);
}

void EnemyActor::Travel(Vec3 velocity) {
    // A zero vector has no direction to face, so the old velocity and rotation are left alone.
    if (velocity == ZERO) return;
    _rigidBody->velocity = velocity;
    Self().SetRotation(Lerp(Self().Rotation(), LookRotation(velocity), Time::Delta() * TRAVEL_TURN_RATE));
}

void EnemyActor::LookTarget() {
    if (!_goTarget) return;
    // The height is removed so that the model does not tilt towards a higher or lower target.
    _direction = WithY(Normalized(_goTarget->Position() - Position()), 0);
    Self().SetRotation(LookRotation(_direction));
}

bool EnemyActor::SetBeginAttack() {
    const float roll = Random::Percent();
    // With a rate of 70, a roll of 45 attacks and one of 80 skips. Refusing zero as well means
    // that a rate of 0 never attacks. On false the state is already `SkipAttack`, so the caller
    // must not go on with the attack.
    if (roll <= 0 || roll > _atkRate) {
        SetState(ActorState::SkipAttack);
        return false;
    }
    Actor::SetBeginAttack();
    SetMoveAttack();
    ShowAttackAlarm();
    return true;
}

// Records the direction and distance of a melee lunge when the attack begins; the blow uses them
// later, so a target that moves sideways in between is not followed.
void EnemyActor::SetMoveAttack() {
    if (_attackRangeType != AttackRangeType::Melee || !_goTarget || !_rigidBody) return;
    const Vec3 toTarget = _goTarget->Position() - Position();
    _maxAttackDistance = Length(toTarget);
    _attackForce = _rigidBody->mass * LUNGE_FORCE * WithY(Normalized(toTarget), 0);
}

void EnemyActor::OnAniEvent_Attack() {
    SetAttack();
    if (_attackRangeType != AttackRangeType::Melee || !_goTarget || !_rigidBody) return;
    // The lunge covers no more than the distance at the start: a target that went from 2 to 5
    // units away still counts as 2. On level ground that gives 0.5 * 2 * 15 = 15 units a second,
    // whatever the mass.
    const float distance = std::min(Distance(_goTarget->Position(), Position()), _maxAttackDistance);
    // Cleared so that speed left from walking does not add to the lunge.
    _rigidBody->velocity = ZERO;
    _rigidBody->AddImpulse(_attackForce * distance * LUNGE_BOOST);
}

void EnemyActor::SetSkipAttack() {
    StartRoutine(SkipAttack());
}

Routine EnemyActor::SkipAttack() {
    // Sets the clock so that `DelayWorking` ends the pause after about one attack clip: a delay of
    // 3 and a clip of 1 start it at 2.
    _workingTimeTicker = _workingDelayTime - _attackAnimationTime;
    co_await EndOfFrame();
    // The state may have changed during the wait, for example by death or a stun, and the walk
    // must not start then.
    if (_actorState != ActorState::SkipAttack) co_return;
    SetBeginWorkingAround();
    co_await Seconds(_attackAnimationTime);
    // `DelayWorking` may have ended the pause a frame ago, and the attack that followed must not be cut short.
    if (_actorState == ActorState::SkipAttack) SetState(ActorState::Idle);
}

void EnemyActor::ShowAttackAlarm() {
    if (_attackAlarm) return;
    _attackAlarm = InGameUIPool::RentOverhead("UIAttkAlarm");
    // Places the alarm at once instead of at the next late update.
    FollowHp();
}

void EnemyActor::HideAttackAlarm() {
    InGameUIPool::Dismiss(_attackAlarm);
}

void EnemyActor::CreateHp() {
    RentHpBar("UIEnemyHp");
}

void EnemyActor::UseBossBar(float health, float maximum) {
    // This bar belongs to the screen layout and is not rented. The fixed flag keeps `FollowHp`
    // from moving it above the actor.
    _hpBar = InGameUI::Instance()->_bossHp;
    _hpBar->_isFixedPosition = true;
    _hpBar->Self().SetActive(true);
    _hpBar->SetValue(static_cast<int>(health), static_cast<int>(maximum));
}

void EnemyActor::FollowHp() {
    Actor::FollowHp();
    if (_attackAlarm) _attackAlarm->SetUIPosition(Position() + _hpBarOffset);
}

void EnemyActor::HitTween() {
    // The flash is given the current body colour, so a tint set by `SetBodyColor` is not lost to
    // it.
    if (_renderer) _hitFlash.Play(*_renderer, WHITE, _bodyColor, HIT_FLASH_SECONDS);
}

void EnemyActor::DamageText(float damage, float size, std::optional<Color> color) {
    InGameUI::Instance()->CreateDamageText(OverheadPosition(), NumberText(damage), size, color);
}

// Replaces the base version, as enemies recoil from hits they survive and drop more when they die.
// An immortal one counts as hit but neither recoils nor shows a number.
bool EnemyActor::BeHit(float damage, bool isCritical, AttackRangeType, UnitType, Vec3 attackerPos) {
    if (IsDead()) return false;
    if (!TakeHit(damage, isCritical)) return true;
    IsDead() ? Perish(WithY(Position(), FLOOR_EFFECT_HEIGHT), _dieEffectSize) : Recoil(attackerPos, false);
    return true;
}

bool EnemyActor::TakeHit(float damage, bool isCritical) {
    if (_isImmortal) return false;
    LoseHealth(damage);
    UpdateHp();
    HitTween();
    ReportHit(damage, isCritical);
    return true;
}

void EnemyActor::Recoil(Vec3 attackerPos, bool setCC) {
    // An attack or skill under way is not interrupted by recoil. `Knockback` adds its own
    // conditions after this.
    if (_kBDis == 0 || _actorState == ActorState::BeginAttack || _actorState == ActorState::Skill) return;
    Knockback(attackerPos, _kBDis, setCC);
}

// The state changes first, which closes the actor to further hits and work, and the event comes
// last, so its listeners run after the loot was dropped.
void EnemyActor::Perish(Vec3 effectPosition, float effectScale) {
    ShowShadow(false);
    SetState(ActorState::Die);
    DropExp();
    DropFeverPoint();
    DropCoinBySpecData();
    DropEquipItem();
    DropStoneItem();
    DieMotion();
    CreateAttackEffect(effectPosition, _deadVFX, nullptr, effectScale, false);
    DieEventHandler(*this);
}

void EnemyActor::SetDie() {
    HideAttackAlarm();
    // An `Infinity` enemy would otherwise start its next life with this target, since
    // `SearchEnemy` keeps one that is set.
    _goTarget = nullptr;
    ReturnToPool();
}

void EnemyActor::ReturnToPool() {
    if (const auto& pool = ActorPool::Instance()) pool->ReturnObject(*this);
}

void EnemyActor::DieMotion() {
    // Plays no effect, unlike the base version, because `Perish` creates the death effect itself,
    // with its own place and scale.
    EanbleColliders(false);
}

void EnemyActor::DieKnockback(float magnitude, bool ratation) {
    // The handle is kept so that `ForgetLastLife` can stop a jump still running when the actor is
    // used again.
    _dieKnockBackSeq = DeathJump(Self(), magnitude, ratation).OnComplete({this, &EnemyActor::EndDieEnemy});
}

void EnemyActor::DropExp() {
    // The wave's experience is shared among its orbs when they are collected.
    DropItemManager::Instance()->DropExp(Position(), ORB_SCATTER, 0, false);
}

void EnemyActor::DropFeverPoint() {
    const int orbs = Random::Range(1, 3);
    for (int i = 1; i <= orbs; ++i) {
        // The last orb takes the remainder, so the sum is exact: 7 points in two orbs are 3 and 4.
        const int points = _feverPlus / orbs + (i == orbs ? _feverPlus % orbs : 0);
        DropItemManager::Instance()->DropFeverPoint(Position(), ORB_SCATTER, points, true);
    }
}

void EnemyActor::DropCoinBySpecData() {
    DropItemManager::Instance()->DropCoin(Position(), _dropCoin, false);
}

void EnemyActor::DropEquipItem() {
    const ChapterSpec* chapter = GameManager::Instance()->_chapterSpec;
    if (!chapter) return;
    // Elites and others draw from different tables but share the item count; stones below differ
    // in both.
    const auto pick = IsElite() ? &ChapterSpec::PickEleteMonsterDropItem : &ChapterSpec::PickMonsterDropItem;
    DropItemManager::Instance()->RollEquipment(Position(), pick, chapter->ItemCnt, false);
}

void EnemyActor::DropStoneItem() {
    const ChapterSpec* chapter = GameManager::Instance()->_chapterSpec;
    if (!chapter) return;
    const auto pick = IsElite() ? &ChapterSpec::PickEleteMonsterDropStone : &ChapterSpec::PickMonsterDropStone;
    DropItemManager::Instance()->RollStones(Position(), pick, IsElite() ? chapter->EMobStoneCnt : chapter->StoneCnt,
                                            false);
}

void EnemyActor::DropHP() {
    // A percent of 5 drops on a roll of 4.9 but not on 5.
    if (Random::Percent() < ActorManager::Instance()->_hearDropPercent) {
        DropItemManager::Instance()->DropHp(Position(), DropItemManager::LOOT_SCATTER);
    }
}

}  // namespace drav
