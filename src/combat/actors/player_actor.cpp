/*
 * Runs the hero's stats, steering, damage, death and revival. Each frame either reads the
 * joystick, turned to match the camera, or in auto-play hands a target to the path agent; the
 * physics step then turns the joystick part into velocity. An incoming hit passes the death,
 * immunity and dodge checks before it costs health, and a fatal one stops the whirl and plays the
 * death clip. SetState refuses changes while the hero is dead, so Revival must restore health
 * before it touches the state.
 */
#include "combat/actors/player_actor.h"

#include "combat/actors/player_attck_effect.h"
#include "combat/effects/hp_up.h"
#include "combat/events/actor_sfx.h"
#include "combat/feedback/hp_bar.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/world/camera.h"
#include "engine/serial/number_text.h"
#include "engine/ui/joystick.h"
#include "foundation/sound_manager.h"
#include "player/drav_data.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/room.h"
#include "run/select_level_up.h"
#include "run/shrine.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr int HERO_ROW = 1;
constexpr int TWO_HANDED = 2;
/// Units per second for each point of the table's move speed.
constexpr float MOVE_SPEED_SCALE = 2.98f;
// These two stand in only when no user stats exist and the hero table row is used instead.
constexpr float FALLBACK_ATTACK_DELAY = 0.5f;
constexpr float FALLBACK_RECOGNITION_RANGE = 100;

/// How near auto-play goes to anything, and to a monster as a share of the whirl's reach.
constexpr float AUTO_STOP_DISTANCE = 2;
// Stopping short of the full reach keeps the monster inside the whirl even if it drifts back a
// little.
constexpr float AUTO_STOP_SHARE = 0.8f;

constexpr float HIT_FLASH_SECONDS = 0.14f;
constexpr float HIT_VIEW_SECONDS = 1;

}  // namespace

// Flattening the camera's forward keeps steering on the ground plane however far the camera tilts.
// Both axes are taken once here, so a camera that turns later does not change them.
void PlayerActor::OnStart() {
    _forward = Normalized(WithY(Camera::Main()->Self().Forward(), 0));
    _right = AngleAxis(90, UP) * _forward;
}

void PlayerActor::InitActor() {
    Actor::InitActor();
    SetStoenMovePoint(_circleCount);
    for (const Vec3 point : _vecStoneWayPoint) {
        Object& marker = _effectPosParent->AddChild("pos");
        marker.SetLocalPosition(point);
        _skillCirclePos.emplace_back(&marker);
    }
    SetUpWhirl();
    Self().Send(&IInitActorReceiver::OnInitActor);
}

// UserStatus and HeroSpec both pass through here, so each needs all of these fields under the same
// names.
template <class Stats>
void PlayerActor::CopyTuning(const Stats& stats) {
    _mBPlus = stats.MBPlus;
    _mBMinus = stats.MBMinus;
    _rangeUp = stats.RangeUp;
    _atkSpdUp = stats.AtkSpdUp;
    _wAniSpdUp = stats.WAniSpdUp;
    _mvSpdUp = stats.MvSpdUp;
    _mBLvMax = stats.MBLvMax;
    _kBDis = stats.KBDis;
    _kBDelay = stats.KBDelay;
    _feverMax = stats.FeverMax;
    _feverMinus = stats.FeverMinus;
}

// Takes the user's stats with equipment bonuses if there are any, otherwise the plain table row.
// The defaults are filled first and the working values are then derived from them, so a new stat
// needs both steps.
void PlayerActor::InitData() {
    _itemAbility = {};
    _itemAbility.GetItemAbility();
    const ItemAbility& bonus = _itemAbility;
    if (const UserStatus* stats = DravData::Instance()->GetUserData(HERO_ROW)) {
        const float weaponRate = bonus.DefaultCalculateAttackSpeed();
        const float weaponRange = bonus.DefaultCalculateAttackRange();
        _defaultMoveSpeed = bonus.DefaultCalculateMoveSpeed(stats->MoveSpd * MOVE_SPEED_SCALE);
        // A weapon rate or range of 0 means that the equipment sets none, and the hero's own stat
        // applies.
        _defaultAttackHitSpeed = weaponRate != 0 ? weaponRate : stats->AtkSpd;
        _defaultAttackRange = weaponRange != 0 ? weaponRange : stats->Range;
        _defaultAttackDelay = stats->AtkDelay;
        _defaultAttackPower = bonus.DefaultCalculateAttackPower(stats->Atk);
        _defaultCriticalPercent = bonus.DefaultCalculateCriticalPercent(stats->CrtRate);
        _defaultCriticalPower = bonus.DefaultCalculateCriticalPower(stats->CrtDam);
        _hpMax = std::floor(bonus.DefaultCalculateMaxHp(stats->HP));
        _recognitionRange = stats->RecRange;
        _hPRegen = bonus.DefaultCalculateHpReproduction(stats->HPRegen);
        _dodgeRate = bonus.DefaultCalculateCalculateDodgePercent(stats->DodgeRate);
        CopyTuning(*stats);
    } else if (const HeroSpec* row = LocalDataReader::GetHeroSpec(HERO_ROW)) {
        _defaultMoveSpeed = row->MoveSpd * MOVE_SPEED_SCALE;
        _defaultAttackHitSpeed = row->AtkSpd;
        _defaultAttackRange = row->Range;
        _defaultAttackDelay = FALLBACK_ATTACK_DELAY;
        _defaultAttackPower = row->Atk;
        _defaultCriticalPercent = row->CrtRate;
        _defaultCriticalPower = row->CrtDam;
        _hpMax = row->HP;
        _recognitionRange = FALLBACK_RECOGNITION_RANGE;
        _hPRegen = row->HPRegen;
        CopyTuning(*row);
    }

    SetMoveSpeed(_defaultMoveSpeed);
    _attackAnimSpeed = _defaultAttackAnimSpeed = 0;
    _attackDelay = _defaultAttackDelay;
    // The stat is hits per second, while the whirl needs the seconds between hits: a rate of 4
    // becomes 0.25.
    _attackHitSpeed = 1 / _defaultAttackHitSpeed;
    _attackPower = std::floor(_defaultAttackPower);
    _criticalPercent = _defaultCriticalPercent;
    _criticalPower = _defaultCriticalPower;
    _attackRange = _defaultAttackRange;
    SetAnimationSpeed(_attackAnimSpeed);
    _hp = _hpMax;

    _heartDropPercent = bonus.CalculateHeartDropPercent(_heartDropPercent);
    bonus.CalculateSubDropPercent();
    bonus.CalculateCoinDropPercent();
    ActorManager::Instance()->_hearDropPercent = _heartDropPercent;
}

// The first flag is the auto-play mode itself; the second drops while the screen is touched, so
// the player can take over without leaving the mode.
bool PlayerActor::IsSteeredByAutoPlay() const {
    return GameManager::Instance()->_isAuto && _isAutoing;
}

void PlayerActor::OnUpdate() {
    // While shown, the ring has no parent and would stay behind, so it is moved after the hero
    // each frame, even after death.
    if (_sprSkillRange->IsActive()) _sprSkillRange->SetPosition(WithY(Position(), FLOOR_EFFECT_HEIGHT));
    if (IsDead()) return;

    if (GameManager::Instance()->_isAuto) {
        if (Input::PointerWentDown()) _isAutoing = false;
        if (Input::PointerWentUp()) {
            _isAutoing = true;
            // Clearing the last joystick input matters because OnPhysicsStep drops the path target
            // whenever steering is not zero, which would undo auto-play's choice at every step.
            _horizontal = _vertical = _rigidBody->velocity = ZERO;
        }
    }
    // Returning here leaves the joystick unread, so it cannot compete with the path agent.
    if (IsSteeredByAutoPlay()) return SetSearchActor();

    if (_currentAnimSpeed <= 0) SetAnimSpeed(1);
    SetAnim(_currentAnimSpeed > 0 ? "Attack" : "Idle");
    const Vec2 axes = InGameUI::MovementAxes();
    _horizontal = axes.x * _right;
    _vertical = axes.y * _forward;
    if (_actorState == ActorState::Idle) SetAnim("Idle");
    if (_actorState == ActorState::Idle || _actorState == ActorState::BeginMove ||
        _actorState == ActorState::BeginAttack) {
        SetSearchActor();
    }
}

void PlayerActor::OnPhysicsStep() {
    if (!_rigidBody) return;
    // A hero that is dead or barred from moving gets zero steering, which also stops any motion
    // left in the body.
    const Vec3 steering = _canAccessable && !IsDead() ? _horizontal + _vertical : ZERO;
    // Normalizing makes diagonals no faster than straight lines, and a stick tilted to 0.3 moves
    // at the same full speed as one at 1.
    _direction = _rigidBody->velocity = Normalized(steering) * _moveSpeed;
    if (steering != ZERO) ClearDestination();
}

// Under manual control this only switches the path agent off and goes to BeginAttack. In auto-play
// it drops a target that is dead or a shrine already active, then picks a new one in the same
// call.
void PlayerActor::SetSearchActor() {
    SetAIPath(IsSteeredByAutoPlay());
    if (!IsSteeredByAutoPlay()) return SetState(ActorState::BeginAttack);

    SetAnim("Attack");
    if (const Object* destination = _aiPath->target) {
        const Actor* actor = destination->Get<Actor>();
        const Shrine* shrine = destination->Get<Shrine>();
        if ((actor && actor->IsDead()) || (shrine && shrine->_isShrineActive)) ClearDestination();
    }
    if (!_aiPath->target) ChooseDestination();
}

// Prefers a monster or shrine, then falls back to the way onward. For a monster with a reach of 5
// the hero stops at 4; with a reach of 2, 0.8 of it is 1.6, so the minimum of 2 applies.
void PlayerActor::ChooseDestination() {
    Object* destination = SearchAutoEnemy();
    const bool isActor = destination && destination->Get<Actor>();
    if (!destination) destination = ActorManager::Instance()->GetWayOn();
    _aiPath->target = destination;
    _aiPath->endReachedDistance = std::max(AUTO_STOP_DISTANCE, isActor ? AUTO_STOP_SHARE * _attackRange : 0);
    // A shrine, door or gate only acts once it is touched.
    _aiPath->stopsWhenReached = isActor;
}

Object* PlayerActor::SearchAutoEnemy() {
    return ActorManager::Instance()->GetNearstEnemyAndObstacle(_allianceType, Position(), _recognitionRange,
                                                               _targetArmyType);
}

// Die is refused as well, so death never goes through the state machine: BeHit starts it directly.
void PlayerActor::SetState(ActorState state) {
    if (state != ActorState::Die && !IsDead()) Actor::SetState(state);
}

void PlayerActor::SetEndAttack() {
    _canAccessable = true;
    SetState(ActorState::BeginAttack);
}

Routine PlayerActor::DelayBeginAttack() {
    LookTarget();
    co_await Seconds(_attackDelay);
}

// Only these three clips have a two-handed form; others, such as "Dead", play under their own
// name.
std::string_view PlayerActor::ChangeWtypeAnim(std::string_view name) const {
    if (DravData::Instance()->_currentWType != TWO_HANDED) return name;
    if (name == "Idle") return "Two_Idle";
    if (name == "Attack") return "TwoAttack";
    return name == "Run" ? "Two_Run" : name;
}

void PlayerActor::SetAnim(std::string_view name) {
    if (_anim && !name.empty()) _anim->Play(ChangeWtypeAnim(name));
}

// Returns false only when the hero is already dead; a hit that is dodged or falls within the
// immunity still counts as true. A dodge starts no immunity, so the next hit is rolled afresh.
bool PlayerActor::BeHit(float damage, bool isCritical, AttackRangeType arType, UnitType unitType, Vec3) {
    if (IsDead()) return false;
    if (_isImmortal) return true;
    if (Random::Percent() <= _dodgeRate) {
        DamageText("Dodge", 1);
        return true;
    }

    const float taken = DamageReduction(arType, unitType, damage);
    LoseHealth(taken);
    UpdateHp();
    HitImmortal();
    HitTween();
    // An earlier routine left running would hide the view before this hit's full second was over.
    StopRoutine(_hitView);
    _hitView = StartRoutine(ShowHitView());
    DamageText(taken, isCritical ? 2 : 1, std::nullopt);
    if (_actorSFX) _actorSFX->PlayBeAttackedSFX();
    HpEventHandler(*this, static_cast<int>(damage));
    if (IsDead()) {
        ShowShadow(false);
        SetAIPath(false);
        DieMotion();
    }
    return true;
}

float PlayerActor::DamageReduction(AttackRangeType arType, UnitType unitType, float damage) const {
    return _itemAbility.CalculateDefense(arType, unitType, damage);
}

// Without an attacker there is nothing to defend against, and the damage passes unreduced.
float PlayerActor::DamageReduction(const Actor* attacker, float damage) const {
    return attacker ? _itemAbility.CalculateDefense(*attacker, damage) : damage;
}

// A second run on the same flag would be cut short when the first one cleared it. BeHit and
// Knockback avoid that by returning early while their flag is set.
Routine PlayerActor::HoldFor(bool PlayerActor::*flag, float seconds) {
    this->*flag = true;
    co_await Seconds(seconds);
    this->*flag = false;
}

void PlayerActor::HitImmortal() {
    StartRoutine(HoldFor(&PlayerActor::_isImmortal, _hitImmortalTime));
}

void PlayerActor::HitTween() {
    if (_renderer) _hitFlash.Play(*_renderer, RED, _bodyColor, HIT_FLASH_SECONDS);
}

Routine PlayerActor::ShowHitView() {
    const Ref<Object> view = InGameUI::Instance()->_playerHitView;
    // Hiding it first restarts its animation.
    view->SetActive(false);
    view->SetActive(true);
    co_await Seconds(HIT_VIEW_SECONDS);
    view->SetActive(false);
}

void PlayerActor::DamageText(float damage, float size, std::optional<Color>) {
    DamageText(NumberText(damage), size);
}

void PlayerActor::DamageText(std::string_view message, float size) {
    InGameUI::Instance()->CreateDamageText(OverheadPosition(), message, size, RED);
}

// A throw in progress is never replaced by another. With `setCC` false, as on touching a monster,
// the hero is pushed but keeps its state.
void PlayerActor::Knockback(Vec3 attacker, float magnitude, bool setCC) {
    if (_isKnockImmortal || _isImmortal || _knockBackSeq) return;
    if (setCC) SetState(ActorState::CC);
    StartRoutine(HoldFor(&PlayerActor::_isKnockImmortal, _kBDelay));
    ThrowBack(attacker, magnitude, setCC, true);
}

void PlayerActor::OnCollisionEnter(const Collision& collision) {
    const Actor* other = collision.other.Self().Get<Actor>();
    if (other && other->_allianceType == AllianceType::Enemy) Knockback(other->Position(), _kBDis, false);
}

void PlayerActor::CreateHp() {
    RentHpBar("UIPlayerHp");
    InGameUI::Instance()->OnFeverSettingHandler(*Ref(_hpBar->Self().Get<HpBar>())->_feverSlide);
}

void PlayerActor::DieMotion() {
    SetAnim("Dead");
    _goTarget = nullptr;
    _attackEffect->Self().SetActive(false);
    // Swapping in -1 forgets the stopped loop, so a later call cannot stop a sound that is no
    // longer the whirl's.
    SoundManager::Instance()->StopSFXLoop(std::exchange(_attackSoundSFX, -1));
    if (auto* levels = Self().Get<SelectLevelUp>()) levels->SetFeverEnd();
}

void PlayerActor::Revival() {
    // Must come first: SetState, which SetEndAttack calls below, does nothing while the hero
    // counts as dead.
    _hp = _hpMax;
    // A death before the next update must play its clip afresh: only that clip reports it.
    SetAnim("Idle");
    // The end of a knock-back that killed it could not change its state, and in this one it never lets go of a path.
    if (_actorState == ActorState::CC) SetEndAttack();
    ShowShadow(true);
    _attackEffect->Self().SetActive(true);
    StartWhirlSound();
    CreateHp();
    InGameUI::ReleaseMovement();
    // Touches are not read during death, so the flag may be out of date and is set again from the
    // mode.
    _isAutoing = GameManager::Instance()->_isAuto;
    // Steering held at the moment of death would otherwise move the hero again at the next physics
    // step.
    _horizontal = _vertical = ZERO;
    ClearDestination();
}

void PlayerActor::HealHp(float hp) {
    if (HpUp::HealHp(*this, hp)) GetBuffEffect("FX_Heal_1");
}

void PlayerActor::GetBuffEffect(std::string_view name) {
    if (!name.empty()) EffectPool::PlayOn(*_effectPosParent, name);
}

// The size is set after the change of parent, so that it applies relative to the new one: to the
// world while shown, to the hero while hidden.
void PlayerActor::SkillRange(float size, bool active) {
    _sprSkillRange->SetActive(active);
    _sprSkillRange->SetParent(active ? nullptr : &Self());
    _sprSkillRange->SetLocalScale(size);
}

}  // namespace drav
