#pragma once

namespace drav {

enum class ActorState {
    Idle,
    BeginAttack,
    EndAttack,
    BeginMove,
    EndMove,
    MoveAttack,
    SearchActor,
    Hit,
    Die,
    Waiting,
    CC,
    Skill,
    Wing,
    KnockBack,
    BeginWorkingAround,
    WorkingAround,
    SkipAttack,
};

enum class UnitType { Normal, Boss, Wall, Hero, Tower, Minion, Champion };
enum class AllianceType { Natural, Player, Enemy };
enum class ArmyType { Ground, Air, All, Castle };
enum class AttackRangeType { Melee, Range };

/// A `Super` actor is never knocked back and takes no debuff.
enum class StateType { Basic, Super };

}  // namespace drav
