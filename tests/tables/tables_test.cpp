#include <fmt/format.h>

#include <set>

#include "engine/device/device.h"
#include "engine/serial/json_value.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "tables/data/csv_reader.h"
#include "tables/data/item_rules.h"
#include "tables/data/spec_fields.h"
#include "tables/data/table_ranges.h"
#include "tables/drav_res.h"
#include "tables/local_data_reader.h"
#include "tables/localization_manager.h"

namespace drav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Reader = LocalDataReader;

class TablesTest : public EngineTest {
protected:
    static bool Load(std::string_view json) {
        Reader::SetSeverOn(true);
        return Reader::ReadServerData(Playable(json)) && Reader::ReadLocalData();
    }

    /// The file, with the shipped rows in the tables that it leaves out.
    static std::string Playable(std::string_view json) {
        const JsonValue file = JsonValue::Parse(json);
        std::vector<std::string> members;
        for (const auto& [key, value] : file.Members()) members.push_back(fmt::format("\"{}\":{}", key, value.Json()));
        for (const auto& [key, value] : JsonValue::Parse(Shipped()).Members()) {
            if (!file.Find(key)) members.push_back(fmt::format("\"{}\":{}", key, value.Json()));
        }
        return fmt::format("{{{}}}", fmt::join(members, ","));
    }

    static std::string Shipped(const std::function<void(ReadSeverData&)>& change = [](ReadSeverData&) {}) {
        ReadSeverData tables;
        ReadShippedTables(tables);
        change(tables);
        return WriteTableFile(tables);
    }

    static LocalizationManager& Texts() { return *LocalizationManager::Instance(); }
};

TEST_F(TablesTest, CsvFollowsItsDialect) {
    const auto rows = ReadCsv<ObjectSpec>("Props",
                                          "Index, na me ,#Note,HP,Other,BuffIdx\r\n"
                                          "1,\"a,\"\"b\"\"\",x, 1.5e1 ,,3_4\r\n\r\n"
                                          "2,\"\",,2,y,\r\n"
                                          "3,z,,4,w\r\n"
                                          "4,q\r\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Name, "a,\"\"b\"\"");
    EXPECT_EQ(rows[0].HP, 15);
    EXPECT_EQ(rows[0].BuffIdx, "3_4");
    EXPECT_EQ(rows[1].Name, "\"\"");
    EXPECT_EQ(rows[3].Name, "q");
    // A column that lines lack is named once, at the first of them.
    EXPECT_THAT(logLines, ElementsAre("Props, line 4: not enough fields for column BuffIdx",
                                      "Props, line 6: not enough fields for column HP",
                                      "Props, line 6: not enough fields for column Other"));

    EXPECT_TRUE(ReadCsv<ObjectSpec>("Props", "Index,HP\n1,2\n").empty());
    EXPECT_THAT([] { ReadCsv<ObjectSpec>("Props", "Index,HP,Name\r\n1,,x\r\n"); },
                testing::ThrowsMessage<TableError>(HasSubstr("Props, line 2, column HP")));
    EXPECT_THAT(StringToTable("3_x_ 5"), ElementsAre(3, 5));
}

TEST_F(TablesTest, TheShippedTablesSurviveTheTableFile) {
    ASSERT_TRUE(Reader::ReadLocalData());
    const ReadSeverData& shipped = Reader::Tables();
    const std::string file = WriteTableFile(shipped);
    ASSERT_TRUE(Load(file));

    EXPECT_EQ(WriteTableFile(Reader::Tables()), file);
    EXPECT_EQ(Reader::GetHeroSpec(1)->MoveSpd, shipped.Hero.front().MoveSpd);
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(TablesTest, EveryIdOfTheShippedTablesNamesARow) {
    ASSERT_TRUE(Reader::ReadLocalData());
    const ReadSeverData& tables = Reader::Tables();

    for (const RoomSpec& row : tables.RoomData) {
        EXPECT_TRUE(row.MobCnt == 0 || Reader::GetMonsterSpec(row.MobIdx)) << row.Index;
        EXPECT_TRUE(row.ShrineIdx == 0 || Reader::GetShrineSpec(row.ShrineIdx)) << row.Index;
    }
    for (const ShrineSpec& row : tables.Shrine) {
        for (const int buff : row.BuffTable) EXPECT_TRUE(Reader::GetBuffSpec(buff)) << row.Index;
        EXPECT_TRUE(row.ShrineType != ShrineType::SummonShrine || Reader::GetMonsterSpec(int(row.Value1)));
    }
    for (const auto& drops : {tables.Chapter[0].NormalDropTable, tables.Chapter[0].EleteDropTable}) {
        for (const int drop : drops)
            EXPECT_TRUE(Reader::GetItemInfoSpec(drop) && Reader::GetItemInfoSpec(drop)->Grade == 1);
    }
    for (const ItemList& item : tables.ItemList) {
        for (int grade = 1; grade <= Reader::MaxGrade(); ++grade) {
            const ItemInfo* info = Reader::GetItemInfoSpec(item.Index, grade);
            ASSERT_TRUE(info) << item.Name;
            EXPECT_TRUE(Reader::GetItemLevelSpec(info->maxLv));
            const std::string options =
                fmt::format("{}_{}_{}_{}_{}_{}", info->MainOption1, info->MainOption2, info->MainOption3,
                            info->subOption1, info->subOption2, info->subOption3);
            for (const int id : StringToTable(options)) EXPECT_TRUE(id == 0 || Reader::GetItemOptionSpec(id)) << id;
            Texts().GetText(info->LocalCode);
        }
    }

    // A missing text logs an error, which fails the test.
    for (const ItemList& row : tables.ItemList) Texts().GetText(row.Name);
    for (const CurrencySpec& row : tables.Currency) Texts().GetText(row.Name);
    for (const ItemOption& row : tables.ItemOption) EXPECT_THAT(Texts().GetText(row.LocalCode), HasSubstr("{0}"));
    for (const BuffSpec& row : tables.Buff)
        EXPECT_NE(Texts().GetText(row.SkillName), Texts().GetText(row.SkillName + "_Ex"));
    for (const LocalizeText& row : tables.Localization)
        EXPECT_FALSE(row.Lang1.empty() || row.Lang2.empty()) << row.Name;
}

TEST_F(TablesTest, AFileThatCannotBeBuiltOrPlayedChangesNothing) {
    ASSERT_TRUE(Load(R"({"Hero":[{"Index":1,"HP":7}]})"));
    EXPECT_FALSE(Load(R"({"Buff":[{"Index":1,"SkillName":"x"},{"Index":2,"SkillName":"y"}]})"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("잘못된 스킬이름입니다. x", "잘못된 스킬이름입니다. y", HasSubstr("Buff.SkillType")));

    for (const std::string_view file : {R"({"Hero":[],"Shop":[{"Price":"free"}]})", "{}", R"({"Heroes":[]})",
                                        R"({"Hero":[{"Index":2}],"Chapter":[{"Index":1}]})"}) {
        EXPECT_FALSE(Reader::ReadServerData(file)) << file;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shop: Price"), "table file: it has no Hero row of Index 1",
                                          HasSubstr("no Hero row"), HasSubstr("no Hero row")));
    for (const std::string_view lack : {"Chapter", "RoomData", "ItemList", "Localization"}) {
        std::string file = Playable("{}");
        const size_t table = file.find(fmt::format("\"{}\":[", lack));
        file.insert(table + 1, "Not");
        EXPECT_FALSE(Reader::ReadServerData(file)) << lack;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(lack))) << lack;
    }
    EXPECT_EQ(Reader::GetHeroSpec(1)->HP, 7);
    EXPECT_TRUE(Reader::IsInitialized());

    // Rows that the game would take, but more of them than any table file holds: refused before they are parsed.
    std::string crowded = Playable("{}");
    const size_t rooms = crowded.find("\"RoomData\":[") + std::string_view("\"RoomData\":[").size();
    std::string empty;
    for (size_t row = 0; row < MOST_TABLE_VALUES; ++row) empty += "{},";
    EXPECT_TRUE(Reader::ReadServerData(std::string(crowded).insert(rooms, "{},{},")));
    EXPECT_FALSE(Reader::ReadServerData(crowded.insert(rooms, empty)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("table file: expected fewer values")));
}

TEST_F(TablesTest, AValueThatNoGameCouldUseRefusesTheFileAndOthersAreReadIntoRange) {
    const std::pair<std::function<void(ReadSeverData&)>, std::string> refused[] = {
        {[](ReadSeverData& t) { t.Hero[0].MoveSpd = -1; }, "Hero row of Index 1: MoveSpd is -1, below 0"},
        {[](ReadSeverData& t) { t.Monster[2].HP = -2147483648.0f; },
         "Monster row of Index 3: HP is -2147484000, below 0"},
        {[](ReadSeverData& t) { t.Buff[3].Time = -0.5f; }, "Buff row of Index 4: Time is -0.5"},
        {[](ReadSeverData& t) { t.RoomData[5].MobCnt = -3; }, "RoomData row of Index 6: MobCnt is -3"},
        {[](ReadSeverData& t) { t.MainBuffLevel[1].AniSpd = -1; }, "MainBuffLevel row of Index 2: AniSpd"},
        {[](ReadSeverData& t) { t.Chapter[0].ItemCnt = -1; }, "Chapter row of Index 1: ItemCnt"},
        {[](ReadSeverData& t) { t.RoomData.insert(t.RoomData.begin(), 40, t.RoomData.front()); },
         "room 1 of chapter 1 sends 246 monsters in wave 1, more than 200"},
    };
    for (const auto& [change, fault] : refused) {
        EXPECT_FALSE(Reader::ReadServerData(Shipped(change))) << fault;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fault)));
    }

    constexpr int MOST = std::numeric_limits<int>::max();
    ASSERT_TRUE(Load(Shipped([](ReadSeverData& t) {
        t.Hero[0].AtkSpd = t.Hero[0].HP = 3e38f;
        t.Hero[0].CrtRate = 500;
        t.RoomData[0].MobCnt = t.RoomData[0].MobLv = t.RoomData[0].MCoinMax = MOST;
        t.RoomData[0].MobLv = -4;
        t.Buff[0].Value1 = 1e30f;
        t.ItemEnhance[1].Coin = t.ItemEnhance[2].Coin = MOST;
        t.ItemInventory[0].IncAddCost = MOST;
    })));
    const HeroSpec& hero = *Reader::GetHeroSpec(1);
    EXPECT_EQ(hero.AtkSpd, MOST_SPEED);
    EXPECT_EQ(hero.HP, MOST_HEALTH);
    EXPECT_EQ(hero.CrtRate, 100);
    const RoomSpec& room = Reader::GetAllRoomSpec().front();
    EXPECT_EQ(room.MobCnt, MOST_MONSTERS);
    EXPECT_EQ(room.MobLv, 0);
    EXPECT_EQ(room.MCoinMax, MOST_GAIN);
    EXPECT_EQ(Reader::GetBuffSpec(1)->Value1, MOST_PERCENT);
    // Sums of the tables' amounts stay within what a player can hold.
    EXPECT_EQ(EnhancementCost(Reader::Tables(), 3).coins, LARGEST_AMOUNT);
    EXPECT_EQ(InventoryExpansionCost(*Reader::GetItemInventorySpec(1), 10'000), LARGEST_AMOUNT);
    // Rows and kinds keep their numbers.
    EXPECT_EQ(Reader::GetBuffSpec(StateEffectType::LevelUp)->Type, -1);
}

TEST_F(TablesTest, AFileThatLacksWhatTheGameRefersToIsRefusedNamingEachLackOnce) {
    const std::pair<std::function<void(ReadSeverData&)>, std::string> lacking[] = {
        {[](ReadSeverData& t) { t.Monster.clear(); },
         "it lacks Monster rows 1, 4, 2, 3, 101, 5, 6, 21, 7, 8, 22, 102 and 4 more"},
        {[](ReadSeverData& t) { t.Buff.clear(); },
         "it lacks Buff rows 3, 4, 5, 6, 10, 11, 12, 14, 15, 16, 17, 7; Buff rows that offer a level-up card"},
        {[](ReadSeverData& t) { t.Object.clear(); }, "it lacks Object rows 1, 2, 3, 4, 5, 6, 7, 8"},
        {[](ReadSeverData& t) { t.Shrine.clear(); }, "it lacks Shrine rows 1, 2, 3"},
        {[](ReadSeverData& t) { t.HeroExp.clear(); }, "it lacks HeroExp rows of Level 1, 2"},
        // The levels are counted, not walked: the walk to the largest integer would never end.
        {[](ReadSeverData& t) { t.HeroExp.back().Level = 2147483647; },
         "it lacks HeroExp rows of Level 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71 and 2147483575 more"},
        {[](ReadSeverData& t) { std::erase_if(t.RoomData, [](const RoomSpec& row) { return row.Room > 5; }); },
         "it lacks RoomData rows of chapter 1 for room 6, 7, 8, 9, 10, 11, 12, 13, 14, 15"},
        {[](ReadSeverData& t) { t.RoomData.back().Room = 16; }, "a room of chapter 1 numbered 16"},
        {[](ReadSeverData& t) { t.Gimmick.pop_back(); }, "it lacks Gimmick rows 4"},
        {[](ReadSeverData& t) { t.MainBuffLevel.pop_back(); }, "it lacks MainBuffLevel rows of Level 7"},
        {[](ReadSeverData& t) { t.ItemOption.erase(t.ItemOption.begin()); }, "it lacks ItemOption rows 1"},
        {[](ReadSeverData& t) { t.ItemInfo.pop_back(); }, "it lacks ItemInfo rows of item and grade 12/5"},
        {[](ReadSeverData& t) {
             for (const int index : {500, 501, 502}) t.ItemList.emplace_back(t.ItemList.front()).Index = index;
         },
         "it lacks ItemInfo rows of item and grade 500/1, 500/2, 500/3, 500/4, 500/5, 501/1, 501/2, 501/3, 501/4, "
         "501/5, 502/1, 502/2 and 3 more"},
        {[](ReadSeverData& t) { t.ItemEnhance.pop_back(); }, "it lacks ItemEnhance rows of EnhanLv 50"},
        {[](ReadSeverData& t) { t.ItemDismantle.erase(t.ItemDismantle.begin()); }, "ItemDismantle rows of Grade 1"},
        {[](ReadSeverData& t) { t.Chapter[0].ItemIdx = "11_999"; }, "it lacks ItemInfo rows 999"},
        {[](ReadSeverData& t) { t.Chapter[0].StoneIdx = 30; }, "it lacks a stone numbered 30"},
        {[](ReadSeverData& t) { t.Shop.pop_back(); }, "it lacks Shop rows of Rno 18"},
        {[](ReadSeverData& t) { t.Currency.pop_back(); }, "it lacks Currency rows 35"},
        {[](ReadSeverData& t) { t.ItemInventory.clear(); }, "it lacks ItemInventory rows 1"},
        {[](ReadSeverData& t) { std::erase_if(t.Localization, [](auto& row) { return row.Name == "Luck_Ex"; }); },
         "it lacks texts named Luck_Ex"},
    };
    for (const auto& [change, lack] : lacking) {
        EXPECT_FALSE(Reader::ReadServerData(Shipped(change))) << lack;
        const auto errors = TakeErrors();
        EXPECT_THAT(errors, ElementsAre(HasSubstr(lack))) << lack;
        // Each thing is named once, however many rows refer to it.
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].find(", 1,"), errors[0].rfind(", 1,")) << errors[0];
        }
    }
    EXPECT_FALSE(Reader::IsInitialized());
}

TEST_F(TablesTest, OfTwoResourcesWithOneKeyTheFirstStays) {
    Template("DravRes", [](Object& root) {
        root.Add<DravRes>()._buff = {{1, Sprite("icons/coin")}, {1, Sprite("icons/jewel")}};
    }).Instantiate();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("리소스가 두 번 등록되었습니다. key : 1")));
    EXPECT_EQ(DravRes::Instance()->GetBuffResourceInfo(1)->_itemSprite, Sprite("icons/coin"));
}

TEST_F(TablesTest, LookupsWithoutAnAnswerGiveNothing) {
    EXPECT_EQ(Reader::GetMaxRoomNumber(1), 0);
    EXPECT_EQ(Reader::GetMainBuffMaxLevel(), 0);
    EXPECT_EQ(Reader::MaxGrade(), 0);
    EXPECT_FALSE(Reader::GetMonsterSpec(1));

    ASSERT_TRUE(Load(R"({"Chapter":[{"Index":1,"MobItemRate":100}]})"));
    EXPECT_EQ(Reader::GetMaxRoomNumber(1), CHAPTER_ROOMS);
    EXPECT_FALSE(Reader::GetRoomSpec(1, 1).empty());
    EXPECT_TRUE(Reader::GetRoomSpec(1, CHAPTER_ROOMS + 1).empty());
    EXPECT_EQ(Reader::GetMaxRoomNumber(2), 0);
    EXPECT_EQ(Reader::GetChapterSpec(1)->PickMonsterDropItem(), -1);
}

TEST_F(TablesTest, PicksFollowTheirRates) {
    ASSERT_TRUE(Load(R"({"Buff":[{"Index":1,"SkillName":"Luck","Type":1,"ShrineRate":1,"Chapter":1},
        {"Index":2,"SkillName":"MaxHpUp","Type":1,"Chapter":4},{"Index":3,"SkillName":"HpUp","Type":3,"ShrineRate":3},
        {"Index":4,"SkillName":"LevelUp","Type":-1,"ShrineRate":9,"Chapter":3,"isSelect":true}],
        "Shrine":[{"Index":1,"BuffIdx":"200_4"},{"Index":2,"BuffIdx":"2"},{"Index":3,"BuffIdx":"100"}],
        "Chapter":[{"Index":1,"MobStoneRate":100,"StoneIdx":36,"EMobStoneRate":100,"EMobStoneIdx":33}]})"));
    std::map<StateEffectType, int> picks;
    std::set<int> stones;
    for (int i = 0; i < 4000; ++i) {
        ++picks[Reader::GetShrineSpec(1)->PickBuff()];
        stones.insert(Reader::GetChapterSpec(1)->PickMonsterDropStone());
    }
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks[StateEffectType::HpUp], 3000, 120);
    EXPECT_THAT(stones, ElementsAre(31, 32, 33, 34, 35));
    EXPECT_EQ(Reader::GetChapterSpec(1)->PickEleteMonsterDropStone(), 33);
    EXPECT_EQ(Reader::GetChapterSpec(1)->PickObstacleDropStone(), -1);
    EXPECT_EQ(Reader::GetShrineSpec(2)->PickBuff(), StateEffectType::MaxHpUp);
    EXPECT_EQ(Reader::GetShrineSpec(3)->PickBuff(), StateEffectType::Luck);
    EXPECT_THAT(Reader::GetBuffSpecsChapter(3), ElementsAre(Reader::GetBuffSpec(1)));
}

TEST_F(TablesTest, TextsFollowTheDeviceAndThenTheSavedChoice) {
    const std::vector<LocalizeText> rows = {{0, "", "english", "Korean", "", "French"},
                                            {1, "Hello", "Hello", "안녕", "", "Salut"},
                                            {2, "Blank", "Blank", ""}};
    Device::SetLanguage(LanguageOfLocale("fr_FR.UTF-8"));
    Texts().Build(rows);
    EXPECT_EQ(Texts().GetText(1), "Hello");
    EXPECT_FALSE(Prefs().Has("L_SelectLanguage"));

    int changes = 0;
    Texts().ChangeLanguageHandler.Add(nullptr, [&] { ++changes; });
    Texts().SelectLanguage(SystemLanguage::French);
    EXPECT_EQ(Texts().GetText("Hello"), "Hello");
    Texts().SelectLanguage(SystemLanguage::Korean);
    Texts().SelectLanguage(SystemLanguage::Korean);
    EXPECT_EQ(changes, 2);

    Restart();
    auto repeated = rows;
    repeated.push_back({3, "Hello", "Again", "다시"});
    Texts().Build(repeated);
    EXPECT_EQ(Texts().GetText("Hello"), "안녕");
    EXPECT_EQ(Texts().GetText("Blank"), "");
    EXPECT_EQ(Texts().GetText(84), "84");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Already contains localize Name. Name : Hello", "Can't find localized text. key :84"));
}

}  // namespace
}  // namespace drav
