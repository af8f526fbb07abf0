#pragma once

// The rows of the game tables, with their fields named as the columns are. An id list is a text of integers joined by
// "_". Derived fields are filled in by `LocalDataReader`. The picks draw from the running game's tables and generator,
// and give `None` or -1 for nothing.

#include <string>
#include <vector>

#include "tables/data/shrine_type.h"
#include "tables/data/state_effect_type.h"

namespace drav {

namespace Definition {
/// Seconds between two hits of the whirl.
constexpr float PLAYER_ATTACK_SPEED_MAX = 0.04f;
constexpr float PLAYER_ATTACK_SPEED_DEFAULT = 0.5f;
}  // namespace Definition

struct LocalSpec {
    int Index = 0;
};

/// The hero before equipment. Chances and per-level steps are percentages.
struct HeroSpec : LocalSpec {
    std::string Name;
    float Atk = 0;
    float HP = 0;
    float AtkSpd = 0;  ///< Hits per second.
    float Range = 0;
    float MoveSpd = 0;
    float CrtRate = 0;
    float CrtDam = 0;
    float HPRegen = 0;  ///< Health per second at rest.
    float MBPlus = 0;
    float MBMinus = 0;
    float RangeUp = 0;
    float AtkSpdUp = 0;
    float WAniSpdUp = 0;
    float MvSpdUp = 0;
    float JMvSpd = 0;
    float JStopZone = 0;
    float JFastZone = 0;
    int MBLvMax = 0;
    float KBDis = 0;
    float KBDelay = 0;
    float DodgeRate = 0;
    float FeverMax = 0;
    float FeverMinus = 0;  ///< Fever drained per second.
};

/// An ability. What `Value1` to `Value5` mean is up to its kind of effect.
struct BuffSpec : LocalSpec {
    std::string Name;
    int Type = 0;  ///< Its category. No category query returns a row of -1.
    std::string SkillName;
    int MaxLv = 0;
    int Rate = 0;     ///< Its weight among the level-up cards.
    int Chapter = 0;  ///< The first chapter that offers it as a card, or 0 for none.
    int Color = 0;
    float DieRate = 0;
    float HPRate = 0;
    float ShrineRate = 0;
    float Time = 0;  ///< Seconds that it lasts when a shrine gives it.
    float Value1 = 0;
    float Value2 = 0;
    float Value3 = 0;
    float Value4 = 0;
    float Value5 = 0;
    bool isSelectEnd = false;  ///< At its highest level in this run.
    bool isSelect = false;     ///< Already on the panel being filled.

    // Derived.
    float BonusDropRate = 0;
    StateEffectType SkillType = StateEffectType::None;
};

/// A monster at level 1.
struct MonsterSpec : LocalSpec {
    std::string Name;  ///< The name of its template in the actor pool.
    float Atk = 0;
    float HP = 0;
    float AtkSpd = 0;
    float AtkDelay = 0;  ///< Seconds of warning before an attack.
    float ProjectileSpd = 0;
    float ProjectileZone = 0;
    float Range = 0;
    float DetectRng = 0;
    float MoveSpd = 0;
    float CrtRate = 0;
    float CrtDam = 0;
    float DieRate = 0;
    int DieBuffCnt = 0;
    std::string DieBuffIdx;
    float BuffHPPercent = 0;
    int BHPCnt = 0;
    std::string BHPBuffIdx;
    float AtkRate = 0;  ///< Percent of its attacks that really happen.
    float KBDis = 0;
    int FeverPlus = 0;

    // Derived.
    std::vector<int> DieBuffTable;
    std::vector<int> HpBuffTable;

    StateEffectType PickDieBuff() const;
    StateEffectType PickBeHitBuff() const;
    static StateEffectType DieBuffPickFromList(std::vector<BuffSpec*> candidates);
    static StateEffectType BeHitBuffPickFromList(std::vector<BuffSpec*> candidates);
};

/// One level of the whirl.
struct MainBuffLevel : LocalSpec {
    int Level = 0;
    float MaxTime = 0;
    float AniSpd = 0;
};

struct ShrineSpec : LocalSpec {
    int Type = 0;
    std::string BuffIdx;
    float Value1 = 0;
    float Value2 = 0;
    float Value3 = 0;
    int CoinMin = 0;
    int CoinMax = 0;

    // Derived.
    drav::ShrineType ShrineType = drav::ShrineType::None;
    std::vector<int> BuffTable;

    StateEffectType PickBuff() const;
    static StateEffectType ShrineBuffPickFromList(std::vector<BuffSpec*> candidates);
};

/// One item at one grade. Options are rows of `ItemOption`.
struct ItemInfo : LocalSpec {
    int ItemIdx = 0;
    int Grade = 0;
    int maxLv = 0;
    float IncValue = 0;  ///< What each level above the first adds to `MOValue1`.
    int MainOption1 = 0;
    float MOValue1 = 0;
    int MainOption2 = 0;
    float MOValue2 = 0;
    int MainOption3 = 0;
    float MOValue3 = 0;
    std::string subOption1;  ///< The options of which grade 3 draws one.
    std::string subOption2;  ///< The same for grade 4.
    std::string subOption3;  ///< The same for grade 5.
    int LocalCode = 0;       ///< The text that names the first main option.
};

/// A breakable prop.
struct ObjectSpec : LocalSpec {
    std::string Name;
    float HP = 0;
    float DieRate = 0;
    int DieBuffCnt = 0;
    std::string BuffIdx;

    // Derived.
    std::vector<int> BuffTable;

    StateEffectType PickDieBuff() const;
    static StateEffectType DieBuffPickFromList(std::vector<BuffSpec*> candidates);
};

/// A trap.
struct GimmickSpec : LocalSpec {
    std::string Name;
    float Atk = 0;
    float AtkSpd = 0;  ///< Cycles per second.
    float ProjectileSpd = 0;
    float ProjectileZone = 0;
    float Value1 = 0;
    float Value2 = 0;
};

/// A chapter and what its props, monsters (Mob) and elites (EMob) drop. Rates are percentages.
struct ChapterSpec : LocalSpec {
    int Chapter = 0;
    int Difficulty = 0;
    int EnergyCost = 0;
    float MobItemRate = 0;
    float ObItemRate = 0;
    int ItemCnt = 0;
    std::string ItemIdx;
    float MobStoneRate = 0;
    float ObStoneRate = 0;
    int StoneCnt = 0;
    int StoneIdx = 0;  ///< 0 and 36 stand for any stone.
    float EMobItemRate = 0;
    int EMobItemCnt = 0;
    std::string EMobItemIdx;
    float EMobStoneRate = 0;
    int EMobStoneCnt = 0;
    int EMobStoneIdx = 0;

    // Derived.
    std::vector<int> NormalDropTable;
    std::vector<int> EleteDropTable;

    /// Each gives the `Index` of an `ItemInfo`, or -1 for no drop.
    int PickObstacleDropItem() const;
    int PickMonsterDropItem() const;
    int PickEleteMonsterDropItem() const;

    /// Each gives a stone's id, or -1 for no drop.
    int PickObstacleDropStone() const;
    int PickMonsterDropStone() const;
    int PickEleteMonsterDropStone() const;
};

/// One kind of monster in one wave, or one shrine. Rooms and waves count from 1.
struct RoomSpec : LocalSpec {
    int Chapter = 0;
    int Room = 0;
    int ShrineIdx = 0;
    int WvIdx = 0;
    int MobIdx = 0;
    int MobLv = 0;
    int MobCnt = 0;
    float MCoinRate = 0;
    int MCoinMin = 0;
    int MCoinMax = 0;
    float OCoinRate = 0;
    int OCoinMin = 0;
    int OCoinMax = 0;
    int Exp = 0;  ///< For the whole wave. Only its first row counts.

    // Derived: the two rates as the table gives them, before the equipment raises them.
    float BaseMCoinRate = 0;
    float BaseOCoinRate = 0;
};

struct ItemList : LocalSpec {
    std::string Name;  ///< The key of its art and of its text.
    int Type = 0;      ///< Weapon 1, head 2, armour 3, shoes 4, ring 5.
    int WType = 0;     ///< One-handed 1, two-handed 2.
};

struct ItemOption : LocalSpec {
    int optionIndex = 0;
    std::string targetType;
    float value1 = 0;
    float value2 = 0;
    int LocalCode = 0;
    std::string desc;
};

/// The cost of reaching one level.
struct ItemEnhance : LocalSpec {
    int EnhanLv = 0;
    int EStone = 0;
    int Coin = 0;
};

/// What an item of one grade returns besides the cost of its levels.
struct ItemDismantle : LocalSpec {
    int Grade = 0;
    int Coin = 0;
    int EStone = 0;
};

struct CurrencySpec : LocalSpec {
    std::string Name;
};

/// The experience that leads from the level below to this one.
struct HeroExpSpec : LocalSpec {
    int Level = 0;
    int Exp = 0;
};

struct WaveExpSpec : LocalSpec {
    int Wave = 0;
    int Exp = 0;
};

/// An offer. `Index` is the product that a request names.
struct Shop : LocalSpec {
    int Rno = 0;  ///< The key that the screens look it up by.
    int Type = 0;
    int Count = 0;
    int LimitedCount = 0;
    int PriceType = 0;  ///< Jewels 2, coins 3, a rewarded ad 4.
    float Price = 0;
};

struct ItemInventory : LocalSpec {
    int MaxCount = 0;
    int AddCount = 0;
    int AddCost = 0;
    int IncAddCost = 0;
};

/// One text in up to twelve languages. The table's first row names the language of each column instead.
struct LocalizeText {
    int Index = 0;
    std::string Name;
    std::string Lang1, Lang2, Lang3, Lang4, Lang5, Lang6, Lang7, Lang8, Lang9, Lang10, Lang11, Lang12;
};

struct ShopSpec : Shop {};

struct EquipData : LocalSpec {
    int equipType = 0;
};

}  // namespace drav
