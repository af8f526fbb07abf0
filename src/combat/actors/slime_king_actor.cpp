/*
 * Moves a bouncing boss that splits on death, with one set of totals shared by the whole family.
 * The first king fills the totals in InitData, each blow lowers them in BeHit, and the boss bar
 * reads them instead of the piece's own health. A killing blow leads to Burst, which either rents
 * the next generation through Split or drops the loot. Pieces take their generation and index from
 * Split, and InitData derives health and heading from these.
 */
#include "combat/actors/slime_king_actor.h"

#include "combat/events/weapon.h"
#include "combat/scenery.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "foundation/sound_manager.h"
#include "run/actor_manager.h"
#include "run/hud/in_game_ui_element.h"
#include "run/obstacle.h"
#include "tables/data/specs.h"

namespace drav {
namespace {

constexpr float CONTACT_KNOCKBACK = 2;
constexpr float PIECE_SCALE = 0.76f;
constexpr Vec3 FIRST_PIECE_DIRECTION{0.5f, 0, 0.5f};
constexpr float DEATH_JUMP = 3;

/// Shared by all pieces of the fight.
struct SlimeTotals {
    float _totalHpMax = 0;
    float _totalHp = 0;
    /// Pieces alive or yet to come.
    int _slimeCount = 0;
};

SlimeTotals& Totals() {
    return Engine::Local<SlimeTotals>();
}

}  // namespace

void SlimeKingActor::OnAwake() {
    EnemyActor::OnAwake();
    // Taken before a split can shrink the body, so that OnDisable can restore it.
    _fullSize = _body->LocalScale();
}

void SlimeKingActor::OnDisable() {
    // In the pool every piece is a whole king again; a split makes a piece of the one that it rents.
    EnemyActor::OnDisable();
    _separationLevel = 0;
    _body->SetLocalScale(_fullSize);
}

void SlimeKingActor::InitData() {
    EnemyActor::InitData();
    _weapon->_hasKnockback = true;
    _weapon->_knockbackPower = CONTACT_KNOCKBACK;
    _weapon->WeaponOn();

    if (_separationLevel > 0) {
        // Each generation halves the health: 400 becomes 200, then 100.
        _hp = _hpMax /= static_cast<float>(1 << _separationLevel);
        // Spreads the pieces evenly round the circle: two of them head off at 0 and 180 degrees.
        _direction = AngleAxis(static_cast<float>(360 / _broCount * _separationIndex), UP) * FIRST_PIECE_DIRECTION;
    } else {
        _direction = OnGround(Random::InsideUnitCircle());
        const float total = _hpMax * static_cast<float>(_separationMax + 1);
        // With a _separationMax of 2 and two pieces per split there are 1 + 2 + 4 = 7 slimes. Each
        // generation together holds the king's full health, so a king of 400 makes a total of
        // 1200.
        Totals() = {total, total, (2 << _separationMax) - 1};
    }
    SetState(ActorState::BeginMove);
    ShowAttackAlarm();
}

Routine SlimeKingActor::SetInitAttackTimer() {
    _waitingAttack = true;
    SetState(ActorState::Waiting);
    co_await Seconds(SPAWN_GUARD_SECONDS);
    _waitingAttack = false;
    _isImmortal = false;
    SetState(ActorState::BeginMove);
}

void SlimeKingActor::CreateHp() {
    UseBossBar(Totals()._totalHp, Totals()._totalHpMax);
}

void SlimeKingActor::UpdateHp() {
    if (_hpBar) _hpBar->SetValue(static_cast<int>(Totals()._totalHp), static_cast<int>(Totals()._totalHpMax));
}

void SlimeKingActor::SetMove() {
    if (!_canAccessable) return;
    if (_armyType != ArmyType::Air) _direction.y = 0;
    Travel(_direction * _moveSpeed);
}

void SlimeKingActor::OnCollisionEnter(const Collision& collision) {
    const Object& other = collision.other.Self();
    if (other.HasTag(Tag::OBSTACLE)) {
        if (Obstacle* obstacle = other.Get<Obstacle>()) obstacle->Smash();
    } else if (!other.HasTag(Tag::WALL) && !other.HasTag(Tag::ENEMY_LIMIT)) {
        return;
    }
    // Its facing lags behind a bounce. Reflecting that, or reflecting twice, would send it back into the wall.
    if (IsDead() || Dot(_direction, collision.normal) > 0) return;
    _direction = Normalized(Reflect(_direction, collision.normal));
    SetState(ActorState::BeginMove);
}

bool SlimeKingActor::BeHit(float damage, bool isCritical, AttackRangeType, UnitType, Vec3 attackerPos) {
    if (IsDead()) return false;
    if (_isImmortal) return true;
    // Trims overkill so that the shared total loses no more than this piece had: a blow of 50.6
    // against 30 health becomes 30.6, and the total drops by 30.
    damage -= std::max(0.0f, std::floor(damage) - _hp);
    Totals()._totalHp -= std::floor(damage);
    // Halving can leave a piece a fraction of a point, which the shortened blow must still take.
    if (damage >= _hp) _hp = 0;
    TakeHit(damage, isCritical);
    IsDead() ? Burst() : Recoil(attackerPos, true);
    return true;
}

void SlimeKingActor::Burst() {
    // Counted out before the Die state is set, because SetDie hides the boss bar only once the
    // count has reached zero.
    --Totals()._slimeCount;
    if (_separationLevel < _separationMax) {
        Split();
    } else {
        DropExp();
        DropFeverPoint();
        DropCoinBySpecData();
        DieKnockback(DEATH_JUMP, true);
        DropEquipItem();
        DropStoneItem();
    }
    SetState(ActorState::Die);
    ShowShadow(false);
    EanbleColliders(false);
    CreateAttackEffect(Position(), _deadVFX, nullptr, 1, false);
    DieEventHandler(*this);
}

void SlimeKingActor::Split() {
    HideAttackAlarm();
    SoundManager::Instance()->PlaySFX(_separationSFX);
    for (int i = 0; i < _broCount; ++i) {
        auto* piece = dynamic_cast<SlimeKingActor*>(ActorPool::Instance()->RentalObject(_specData->Name));
        if (!piece) return;
        // InitData reads the index and the generation, so both are set before the piece is handed
        // to ActorManager.
        piece->_separationIndex = i;
        piece->_separationLevel = _separationLevel + 1;
        piece->_level = _level;
        piece->Self().SetPosition(Position());
        // Scales from the parent's present size, so the second generation of pieces has about 0.58
        // of the king's.
        piece->_body->SetLocalScale(_body->LocalScale() * PIECE_SCALE);
        ActorManager::Instance()->AddMonster(*piece, false);
    }
}

void SlimeKingActor::SetDie() {
    SoundManager::Instance()->PlaySFX(_dieSFX);
    EnemyActor::SetDie();
    if (Totals()._slimeCount <= 0 && _hpBar) _hpBar->Self().SetActive(false);
}

}  // namespace drav
