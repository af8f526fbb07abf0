/*
 * Describes the table types through Boost.Describe, each by its bases and then its own members, so
 * that generic code can walk the fields by name. ReadCsv does this through ForEachField, which
 * pairs a name with the field's address in one row; a member's spelling is therefore its column's
 * name too. Derived fields such as SkillType and BuffTable are left out, so they are not columns.
 * Row types take Index from LocalSpec, while LocalizeText has no base and lists its own. A new
 * column needs an entry here, and for ReadCsv a type that CsvField can point to: int, float, bool
 * or string.
 */
#pragma once

// The columns of each table, in the order in which a table file is written.

#include "engine/serial/fields.h"
#include "tables/data/table_file.h"

namespace drav {

// Only the names are listed here; the values come from the enum itself. MoveSpeedUp is third in
// this list but has the value 1, because None is -1 and AttackSpeeUp is 0. Reordering the list
// therefore changes no value, only the order in which a walk meets the names. An enumerator added
// to the enum but not here compiles, yet a lookup through the description cannot find it, while a
// name that the enum lacks does not compile. The spelling counts as data wherever text is matched
// against these names, so AttackSpeeUp has to be written just so.
BOOST_DESCRIBE_ENUM(StateEffectType, None, AttackSpeeUp, MoveSpeedUp, AttackRangeUp, AttackPowerUp, WeaponThrow,
                    ThunderStroke, HpUp, ShockWave, CriticalPercentUp, CriticalPowerUp, FireWeapon, PoisonFire, Meteo,
                    IceWeapon, Luck, TimerReset, Curse, LevelUp, FireWalk, Vampire, FrozenShield, IceWave, Tornado,
                    PoisonWalk, WheelLevelUp, MaxHpUp, FeverTimeUp, Stun, Knockback, Freezing, Poisoning, Bleeding,
                    Burn, MoveSpeedDown, Ice)

BOOST_DESCRIBE_STRUCT(LocalSpec, (), (Index))
BOOST_DESCRIBE_STRUCT(HeroSpec, (LocalSpec),
                      (Name, Atk, HP, AtkSpd, Range, MoveSpd, CrtRate, CrtDam, HPRegen, MBPlus, MBMinus, RangeUp,
                       AtkSpdUp, WAniSpdUp, MvSpdUp, JMvSpd, JStopZone, JFastZone, MBLvMax, KBDis, KBDelay, DodgeRate,
                       FeverMax, FeverMinus))
BOOST_DESCRIBE_STRUCT(BuffSpec, (LocalSpec),
                      (Name, Type, SkillName, MaxLv, Rate, Chapter, Color, DieRate, HPRate, ShrineRate, Time, Value1,
                       Value2, Value3, Value4, Value5, isSelectEnd, isSelect))
BOOST_DESCRIBE_STRUCT(MonsterSpec, (LocalSpec),
                      (Name, Atk, HP, AtkSpd, AtkDelay, ProjectileSpd, ProjectileZone, Range, DetectRng, MoveSpd,
                       CrtRate, CrtDam, DieRate, DieBuffCnt, DieBuffIdx, BuffHPPercent, BHPCnt, BHPBuffIdx, AtkRate,
                       KBDis, FeverPlus))
BOOST_DESCRIBE_STRUCT(MainBuffLevel, (LocalSpec), (Level, MaxTime, AniSpd))
BOOST_DESCRIBE_STRUCT(ShrineSpec, (LocalSpec), (Type, BuffIdx, Value1, Value2, Value3, CoinMin, CoinMax))
BOOST_DESCRIBE_STRUCT(ItemInfo, (LocalSpec),
                      (ItemIdx, Grade, maxLv, IncValue, MainOption1, MOValue1, MainOption2, MOValue2, MainOption3,
                       MOValue3, subOption1, subOption2, subOption3, LocalCode))
BOOST_DESCRIBE_STRUCT(ObjectSpec, (LocalSpec), (Name, HP, DieRate, DieBuffCnt, BuffIdx))
BOOST_DESCRIBE_STRUCT(GimmickSpec, (LocalSpec), (Name, Atk, AtkSpd, ProjectileSpd, ProjectileZone, Value1, Value2))
BOOST_DESCRIBE_STRUCT(ChapterSpec, (LocalSpec),
                      (Chapter, Difficulty, EnergyCost, MobItemRate, ObItemRate, ItemCnt, ItemIdx, MobStoneRate,
                       ObStoneRate, StoneCnt, StoneIdx, EMobItemRate, EMobItemCnt, EMobItemIdx, EMobStoneRate,
                       EMobStoneCnt, EMobStoneIdx))
BOOST_DESCRIBE_STRUCT(RoomSpec, (LocalSpec),
                      (Chapter, Room, ShrineIdx, WvIdx, MobIdx, MobLv, MobCnt, MCoinRate, MCoinMin, MCoinMax, OCoinRate,
                       OCoinMin, OCoinMax, Exp))
BOOST_DESCRIBE_STRUCT(ItemList, (LocalSpec), (Name, Type, WType))
BOOST_DESCRIBE_STRUCT(ItemOption, (LocalSpec), (optionIndex, targetType, value1, value2, LocalCode, desc))
BOOST_DESCRIBE_STRUCT(ItemEnhance, (LocalSpec), (EnhanLv, EStone, Coin))
BOOST_DESCRIBE_STRUCT(ItemDismantle, (LocalSpec), (Grade, Coin, EStone))
BOOST_DESCRIBE_STRUCT(CurrencySpec, (LocalSpec), (Name))
BOOST_DESCRIBE_STRUCT(HeroExpSpec, (LocalSpec), (Level, Exp))
BOOST_DESCRIBE_STRUCT(WaveExpSpec, (LocalSpec), (Wave, Exp))
BOOST_DESCRIBE_STRUCT(Shop, (LocalSpec), (Rno, Type, Count, LimitedCount, PriceType, Price))
BOOST_DESCRIBE_STRUCT(ItemInventory, (LocalSpec), (MaxCount, AddCount, AddCost, IncAddCost))
BOOST_DESCRIBE_STRUCT(LocalizeText, (),
                      (Index, Name, Lang1, Lang2, Lang3, Lang4, Lang5, Lang6, Lang7, Lang8, Lang9, Lang10, Lang11,
                       Lang12))

BOOST_DESCRIBE_STRUCT(ReadSeverData, (),
                      (Hero, Monster, Object, Buff, MainBuffLevel, ItemList, ItemInfo, ItemOption, Shrine, Gimmick,
                       Chapter, RoomData, ItemEnhance, ItemDismantle, Currency, HeroExp, WaveExp, Shop, ItemInventory,
                       Localization))

}  // namespace drav
