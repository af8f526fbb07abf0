/*
 * Takes the lobby through its panels and popups in English and Korean and hands each state to
 * ExpectGoodLooks, then checks that the item and ability tables have their art. The long walk is a
 * single chain: what one step equips, dismantles or buys decides what the later pictures show, so
 * its steps cannot be reordered freely. The language is set before the lobby is entered. Two
 * shorter tests picture the notices of failed requests.
 */
#include "engine/storage/assets.h"
#include "screens/lobby_test.h"
#include "support/looks.h"
#include "tables/drav_res.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

class LobbyLooksTest : public LobbyTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    void Look(std::string_view name) {
        // The counter makes the names unique and sorts them in the order taken: the first picture
        // of a test carries 01. A new Look in the middle renumbers all that follow it in that
        // test.
        ExpectGoodLooks(fmt::format("lobby-{}-{:02}-{}", LanguageName(GetParam()), ++_pictures, name));
    }

    void ClickAndLook(std::string_view button, std::string_view name) {
        Click(button);
        Look(name);
    }

private:
    int _pictures = 0;
};

TEST_P(LobbyLooksTest, EveryPanelAndPopupDrawsWithTextsThatFit) {
    language = GetParam();
    // Three axes of equal grade are there to be fused, and the hammer of grade 5 serves the
    // picture of the best item.
    ItemRecords items = {MakeItem(AXE, 3, 4), MakeItem(AXE, 3, 2), MakeItem(AXE, 3, 9), MakeItem(HAMMER, 5, 50)};
    for (const ItemRecord& item : items) item->ability = item->grade == 3 ? std::vector{25} : std::vector{25, 35, 38};
    // Spreads grades and levels by item number, and the CellOf calls below rely on it. VEST is 7,
    // so it gets grade 1 + 7 % 2 = 2 and level 7 % 4 = 3.
    for (int item = 4; item <= 12; ++item) items.push_back(MakeItem(item, 1 + item % 2, item % 4));
    // Marks the sapphire ring, number 12, as new. This has to come before the extra ruby ring is
    // added, or that ring would be marked instead.
    items.back()->isNew = true;
    items.push_back(MakeItem(RUBY_RING));
    // Close enough to the limit that one purchase reaches it: the first tap on Expand offers more
    // room, the second opens the popup that says it is full.
    EnterWith(items, [](server::Account& account) { account.item.inventory_max = 290; });

    Look("home");
    DravData::Instance()->NetworkLoading(true);
    RunFor(1);
    Look("waiting");
    DravData::Instance()->NetworkLoading(false);
    ClickAndLook("TopBar/Energy", "energy");
    Click("EnergyPopup/Close");
    ClickAndLook("EquipmentTab", "equipment");
    Click(CellOf(HAMMER, 5, 50).Self());
    Look("best-item");
    Click("ItemPopup/Equip");
    // The first two rings fill both slots, so equipping the third brings up the choice of which
    // one to replace. That is the next picture.
    for (const ItemData* cell :
         {&CellOf(HELM, 2, 1), &CellOf(RUBY_RING, 2, 3), &CellOf(SAPPHIRE_RING), &CellOf(RUBY_RING)}) {
        UseItem(*cell, "Equip");
    }
    Look("ring-choice");
    Click(CellOf(VEST, 2, 3).Self());
    Look("item");
    ClickAndLook("ItemPopup/Dismantle", "dismantle");
    Click("DismantlePopup/Confirm");
    ClickAndLook("StoneCell", "stone");
    Click("StonePopup/Close");
    ClickAndLook("Expand", "expand");
    Click("ExpandPopup/Buy");
    ClickAndLook("Expand", "full");
    Click("FullPopup/Close");

    ClickAndLook("Fusion", "fusion");
    // The first axe tapped is the main item, here the one of level 9, and the other two are used
    // up.
    for (const int level : {9, 4, 2}) Click(CellOf(AXE, 3, level).Self());
    ClickAndLook("Main/Info", "fusion-info");
    ClickAndLook("FusionInfoPopup/Close", "fusion-ready");
    Click("FusionPopup/Fuse");
    // Stops partway through the fusion for one picture, then runs on to the result.
    RunFor(0.6f);
    Look("fusing");
    RunFor(1.5f);
    Look("fusion-result");
    ClickAndLook("FusionResult/Close", "returned");
    Click("ReturnPopup/Close");
    Click("FusionPopup/Close");

    ClickAndLook("ShopTab", "shop");
    OpenChest("NormalChest");
    Look("prize");
    Click("ChestPopup/Close");
    Click("CoinPack3/Buy");
    Look("coins");
    ClickAndLook("OptionsTab", "options");
    ClickAndLook("Language", "language");
    Click("LanguagePopup/Close");
    Finger::Press(Key::Escape);
    Rest();
    Look("exit");
    Finger::Press(Key::Z);
    Rest();
    Look("alert");

    ReturnFromAWonRun();
    Look("survey");
    // One Yes accepts the survey and nine answer, so the picture shows the tenth question. The
    // next Yes ends it.
    for (int i = 0; i < 10; ++i) Click("Survey/Yes");
    Look("question");
    ClickAndLook("Survey/Yes", "survey-end");
    ClickAndLook("Survey/Confirm", "survey-reward");
}

TEST_P(LobbyLooksTest, TheNoticeOfAFailedRequestFitsOverTheShop) {
    language = GetParam();
    EnterWith({});
    Click("ShopTab");
    FailRequests("set_product");
    Click("CoinPack1/Buy");
    EXPECT_TRUE(TakeRequestErrors());
    RunFor(0.3f);
    Look("request-failed");
}

TEST_P(LobbyLooksTest, TheNoticeOfARefusalLiesClearOfAnOpenItemPopupAndOverTheWait) {
    language = GetParam();
    EnterWith({MakeItem(AXE)});
    Click("EquipmentTab");
    Click(CellOf(AXE).Self());
    // Answers with an error status. The lines are then taken with TakeErrors, because
    // TakeRequestErrors passes only those that contain "Unreachable" or report a full inventory.
    FailRequests("set_upgrade", 1, {.status = 500, .message = "Internal Server Error"});
    Click("ItemPopup/Enhance");
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    // As it lies while the fetch that follows the failure runs.
    DravData::Instance()->NetworkLoading(true);
    RunFor(0.3f);
    Look("request-refused");
    DravData::Instance()->NetworkLoading(false);
}

// GoogleTest builds the test names from the returned text, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(InBothLanguages, LobbyLooksTest,
                         testing::Values(SystemLanguage::English, SystemLanguage::Korean),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

TEST_F(GameTest, EveryItemStoneAndAbilityOfTheTablesHasItsArt) {
    SignIn();
    const DravRes& art = *DravRes::Instance();
    // False for a missing entry as well as for a sprite whose file cannot be read. It is generic
    // because items, stones and abilities have separate lookups.
    const auto exists = [](const auto* entry) { return entry && Assets::TryRead(entry->_itemSprite.Path()); };
    for (const ItemList& item : LocalDataReader::Tables().ItemList) {
        const ItemResInfo* entry = art.GetItemResourceInfo(item.Name);
        ASSERT_TRUE(exists(entry)) << item.Name;
        // Checked in both directions: types up to HEAD must have a prefab, and types beyond it
        // must have none.
        EXPECT_EQ(bool(entry->_itemPrefab), item.Type <= EquipPos::HEAD) << item.Name;
        EXPECT_TRUE(exists(art.GetReinForceResourceInfo(StoneTypeOf(item.Type)))) << item.Name;
    }
    for (const BuffSpec& buff : LocalDataReader::Tables().Buff) {
        const BuffInfo* entry = art.GetBuffResourceInfo(buff.Index);
        ASSERT_TRUE(exists(entry)) << buff.SkillName;
        EXPECT_EQ(entry->_itemSprite.Name(), "abilities/" + buff.SkillName);
    }
}

}  // namespace
}  // namespace drav
