#include <fmt/format.h>

#include <set>

#include "engine/device/device.h"
#include "engine/serial/json_value.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "tables/data/csv_reader.h"
#include "tables/data/item_rules.h"
#include "tables/data/spec_fields.h"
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

    /// The file, with the few rows that every file must hold in the tables that it leaves out.
    static std::string Playable(std::string_view json) {
        const JsonValue file = JsonValue::Parse(json);
        std::vector<std::string> members;
        for (const auto& [key, value] : file.Members()) members.push_back(fmt::format("\"{}\":{}", key, value.Json()));
        for (const auto& [key, value] : JsonValue::Parse(LEAST).Members()) {
            if (!file.Find(key)) members.push_back(fmt::format("\"{}\":{}", key, value.Json()));
        }
        return fmt::format("{{{}}}", fmt::join(members, ","));
    }

    static constexpr std::string_view LEAST = R"({"Hero":[{"Index":1}], "Chapter":[{"Index":1}],
        "RoomData":[{"Chapter":1,"Room":1}], "ItemList":[{"Index":1}], "ItemInfo":[{"Index":1,"ItemIdx":1,"Grade":1}],
        "Localization":[{"Lang1":"English"},{"Index":1,"Name":"Hello","Lang1":"Hello"}]})";

    static LocalizationManager& Texts() { return *LocalizationManager::Instance(); }
};

TEST_F(TablesTest, CsvFollowsItsDialect) {
    const auto rows = ReadCsv<ObjectSpec>("Props",
                                          "Index, na me ,#Note,HP,Other,BuffIdx\r\n"
                                          "1,\"a,\"\"b\"\"\",x, 1.5e1 ,,3_4\r\n\r\n"
                                          "2,\"\",,2,y,\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "a,\"\"b\"\"");
    EXPECT_EQ(rows[0].HP, 15);
    EXPECT_EQ(rows[0].BuffIdx, "3_4");
    EXPECT_EQ(rows[1].Name, "\"\"");
    EXPECT_THAT(logLines, ElementsAre("Props, line 4: not enough fields for column BuffIdx"));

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
        const size_t table = file.find(fmt::format("\"{}\":", lack));
        file.insert(table + 1, "Not");
        EXPECT_FALSE(Reader::ReadServerData(file)) << lack;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(lack))) << lack;
    }
    EXPECT_EQ(Reader::GetHeroSpec(1)->HP, 7);
    EXPECT_TRUE(Reader::IsInitialized());
}

TEST_F(TablesTest, OfTwoResourcesWithOneKeyTheFirstStays) {
    Template("DravRes", [](Object& root) {
        root.Add<DravRes>()._buff = {{1, Sprite("icons/coin")}, {1, Sprite("icons/jewel")}};
    }).Instantiate();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("리소스가 두 번 등록되었습니다. key : 1")));
    EXPECT_EQ(DravRes::Instance()->GetBuffResourceInfo(1)->_itemSprite, Sprite("icons/coin"));
}

TEST_F(TablesTest, LookupsWithoutAnAnswerGiveNothing) {
    ASSERT_TRUE(Load(R"({"RoomData":[{"Chapter":1,"Room":3},{"Chapter":1,"Room":1},{"Chapter":1,"Room":1}],
        "Chapter":[{"Index":1,"MobItemRate":100}], "Shrine":[{"Index":1,"BuffIdx":"9"}]})"));
    EXPECT_EQ(Reader::GetMaxRoomNumber(1), 3);
    EXPECT_EQ(Reader::GetRoomSpec(1, 1).size(), 2u);
    EXPECT_TRUE(Reader::GetRoomSpec(1, 2).empty());
    EXPECT_EQ(Reader::GetMaxRoomNumber(2), 0);
    EXPECT_EQ(Reader::GetMainBuffMaxLevel(), 0);
    EXPECT_EQ(Reader::MaxGrade(), 0);
    EXPECT_EQ(Reader::GetChapterSpec(1)->PickMonsterDropItem(), -1);
    EXPECT_EQ(Reader::GetShrineSpec(1)->PickBuff(), StateEffectType::None);
}

TEST_F(TablesTest, PicksFollowTheirRates) {
    ASSERT_TRUE(Load(R"({"Buff":[{"Index":1,"SkillName":"Luck","Type":1,"ShrineRate":1,"Chapter":2},
        {"Index":2,"SkillName":"Ice","Type":1,"Chapter":4},{"Index":3,"SkillName":"HpUp","Type":3,"ShrineRate":3},
        {"Index":4,"SkillName":"Stun","Type":-1,"ShrineRate":9,"Chapter":3,"isSelect":true}],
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
    EXPECT_EQ(Reader::GetShrineSpec(2)->PickBuff(), StateEffectType::Ice);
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
