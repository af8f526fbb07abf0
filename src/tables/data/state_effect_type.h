#pragma once

namespace drav {

/// The kinds of ability and status effect. The buff table names them in its column `SkillName`.
enum class StateEffectType {
    None = -1,
    AttackSpeeUp,
    MoveSpeedUp,
    AttackRangeUp,
    AttackPowerUp,
    WeaponThrow,
    ThunderStroke,
    HpUp,
    ShockWave,
    CriticalPercentUp,
    CriticalPowerUp,
    FireWeapon,
    PoisonFire,
    Meteo,
    IceWeapon,
    Luck,
    TimerReset,
    Curse,
    LevelUp,
    FireWalk,
    Vampire,
    FrozenShield,
    IceWave,
    Tornado,
    PoisonWalk,
    WheelLevelUp,
    MaxHpUp,
    FeverTimeUp,
    Stun,
    Knockback,
    Freezing,
    Poisoning,
    Bleeding,
    Burn,
    MoveSpeedDown,
    Ice,
};

}  // namespace drav
