#pragma once

#include "tables/data/table_checks.h"

namespace drav {

/// The running game's tables. The rows handed out are shared, and keep their address until the engine ends. A missing
/// row gives null, an empty list or 0; so does a lookup by index before the first build. Lists are in table order.
class LocalDataReader {
public:
    /// Takes the rows and texts from the server's table file, its numbers read into the game's ranges. Logs and returns
    /// false, changing nothing, when the text is none, when a value is one that no game could use, when it lacks
    /// anything that the game refers to, or when its indexes cannot be built (see `ReadTableFile`).
    static bool ReadServerData(std::string_view json);

    /// Reads the shipped tables unless the server switch is on, then derives fields and builds the indexes. A repeated
    /// key or a bad cell is logged and stops it with false.
    static bool ReadLocalData();

    /// Whether a build has completed.
    static bool IsInitialized();
    static bool IsSeverOn();
    static void SetSeverOn(bool on);

    /// Every row, for the formulas of item_rules.h.
    static const ReadSeverData& Tables();

    static const HeroSpec* GetHeroSpec(int index);
    static const MonsterSpec* GetMonsterSpec(int index);
    static const GimmickSpec* GetGimmickSpec(int index);
    static const ShrineSpec* GetShrineSpec(int index);
    static const ChapterSpec* GetChapterSpec(int chapter);
    static const ObjectSpec* GetObjectSpec(int index);
    static const ObjectSpec* GetObjectSpec(const std::string& name);
    static const HeroExpSpec* GetHeroExpSpec(int level);
    static const WaveExpSpec* GetWaveExpSpec(int wave);
    static const MainBuffLevel* GetMainBuffLevel(int level);
    static int GetMainBuffMaxLevel();

    static int GetMaxRoomNumber(int chapter);
    static std::vector<const RoomSpec*> GetRoomSpec(int chapter, int room);
    static std::vector<RoomSpec>& GetAllRoomSpec();

    static BuffSpec* GetBuffSpec(int index);
    static BuffSpec* GetBuffSpec(StateEffectType type);
    /// These three never give a row of category -1.
    static std::vector<BuffSpec*> GetBuffSpecs();
    static std::vector<BuffSpec*> GetBuffSpecs(int category);
    static std::vector<BuffSpec*> GetBuffSpecsFilter(int excludedCategory);
    /// The abilities that a card can still offer in that chapter.
    static std::vector<BuffSpec*> GetBuffSpecsChapter(int chapter);

    static const ItemInfo* GetItemInfoSpec(int itemIdx, int grade);
    static const ItemInfo* GetItemInfoSpec(int index);
    static const ItemList* GetItemListSpec(int itemIdx);
    static const ItemOption* GetItemOptionSpec(int index);
    static const ItemEnhance* GetItemLevelSpec(int level);
    static std::vector<const ItemEnhance*> GetItemLevelSpecs(int highestLevel);
    static const ItemDismantle* GetItemDismantleSpec(int grade);
    static int MaxGrade();
    static const ItemInventory* GetItemInventorySpec(int index);
    static const CurrencySpec* GetCurrencySpec(int index);
    static const Shop* GetShopSpec(int rowNumber);
    static std::vector<const Shop*> GetShopsSpec(int group);
};

}  // namespace drav
