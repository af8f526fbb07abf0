/*
 * Works the equipment panel by taps and compares what the screen shows, what the hero model wears
 * and what the test server holds. Open brings up an account with chosen items, and CellOf then
 * finds a cell by item, grade and level. Tests of failures arrange the failing requests before the
 * tap that sends them, and collect the logged errors afterwards. Many of them end by checking that
 * the screen and the server agree again.
 */
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "run/player_equip.h"
#include "screens/equipment/popup_fusion_result.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby_test.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

using Finger::FindShown;
using Finger::TextOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class EquipmentTest : public LobbyTest {
protected:
    // The account has to be set up before the tab is tapped, because the panel shows the records
    // that the lobby was entered with.
    void Open(ItemRecords inventory, AccountEdit edit = {}) {
        EnterWith(std::move(inventory), std::move(edit));
        Click("EquipmentTab");
    }

    static PlayerEquip& Hero() { return *UIEquipManager::Instance()->_player; }

    /// The items of the grid's cells, as it shows them.
    static std::vector<int> Grid() {
        // The items come in the order of the cells, so comparing the result checks the sorting as
        // well as the contents.
        std::vector<int> items;
        Finger::Shown("Inventory").ForEachInChildren<ItemData>([&](const ItemData& cell) {
            items.push_back(cell._idx);
        });
        return items;
    }
};

// Puts on one item for each position, enters the lobby again to see that the server kept them, and
// takes them off one by one. The hammer also covers the change from a one-handed to a two-handed
// weapon.
TEST_F(EquipmentTest, AllSixPositionsAreWornKeptAcrossARestartAndTakenOff) {
    const std::pair<const char*, int> outfit[] = {{"WeaponSlot", HAMMER},       {"HeadSlot", HELM},
                                                  {"ArmorSlot", VEST},          {"ShoesSlot", BOOTS},
                                                  {"FirstRingSlot", RUBY_RING}, {"SecondRingSlot", SAPPHIRE_RING}};
    ItemRecords items;
    for (const auto& [slot, item] : outfit) items.push_back(MakeItem(item));
    Open(items);
    // The health comes from the table, so changing the hero's row does not break the test; the
    // attack of 30 is fixed here.
    const std::string bareHealth = fmt::format("HP {}", LocalDataReader::GetHeroSpec(1)->HP);
    EXPECT_EQ(TextOf("Ability"), "ATK 30 / " + bareHealth);
    EXPECT_EQ(Hero()._weaponSlot.at(1)->Children().size(), 1u);

    for (const auto& [slot, item] : outfit) UseItem(CellOf(item), "Equip");
    // The space after 30 matters: without it a raised attack such as 300 would still contain the
    // text and fail the test.
    EXPECT_THAT(TextOf("Ability"), testing::AllOf(Not(HasSubstr("ATK 30 ")), Not(HasSubstr(bareHealth))));
    // Worn items do not count towards the limit. The one left is the weapon that the hammer
    // replaced.
    EXPECT_EQ(TextOf("Expand"), "1/50");
    EXPECT_THAT(Hero()._weaponSlot.at(1)->Children(), testing::IsEmpty());
    // A two-handed weapon hangs from a slot of its own, so the one-handed slot checked above has
    // to be emptied.
    EXPECT_EQ(Hero()._twoHandSlot->Children().size(), 1u);
    EXPECT_EQ(Hero().Self().Get<Animator>()->CurrentState(), "Two_Idle");

    EnterLobby();
    Click("EquipmentTab");
    for (const auto& [slot, item] : outfit) {
        ASSERT_EQ(CellIn(slot), &CellOf(item)) << slot;
        // The same button takes off an item that is worn.
        UseItem(*CellIn(slot), "Equip");
        EXPECT_EQ(CellIn(slot), nullptr);
    }
    EXPECT_THAT(Hero()._headSlot->Children(), testing::IsEmpty());
    EXPECT_THAT(ServerAccount().item.equip.equip, testing::IsEmpty());
    // Worn rings have a first or second position; once taken off, the ring goes back to the
    // general one and may be put in either slot.
    EXPECT_EQ(CellOf(SAPPHIRE_RING)._invenData->pos, EquipPos::RING);
}

// Rings of grades 1 and 2 fill both slots, so the third must ask. Replacing the second leaves 1
// and 3 worn and 2 in the bag, which sets up the second half.
TEST_F(EquipmentTest, AThirdRingAsksWhichToReplaceEvenIfItIsDismantledMeanwhile) {
    Open({MakeItem(RUBY_RING, 1), MakeItem(RUBY_RING, 2), MakeItem(RUBY_RING, 3)});
    for (const int grade : {1, 2, 3}) UseItem(CellOf(RUBY_RING, grade), "Equip");
    const std::string ability = TextOf("Ability");
    Click("SecondRingSlot/ReplaceRing");
    EXPECT_NE(TextOf("Ability"), ability);
    EXPECT_EQ(CellIn("FirstRingSlot")->_grade, 1);
    EXPECT_EQ(CellIn("SecondRingSlot")->_grade, 3);

    UseItem(CellOf(RUBY_RING, 2), "Equip");
    // The question about this ring is still open when it is dismantled. The answer below then has
    // no ring to put on, so grade 1 must stay and the buttons must go.
    UseItem(CellOf(RUBY_RING, 2), "Dismantle");
    Click("DismantlePopup/Confirm");
    Click("FirstRingSlot/ReplaceRing");
    EXPECT_EQ(CellIn("FirstRingSlot")->_grade, 1);
    EXPECT_FALSE(FindShown("ReplaceRing"));
}

TEST_F(EquipmentTest, SortsByGradeOrLevelStablyAndRemembersWhich) {
    Open({MakeItem(BOOTS, 1, 5), MakeItem(HAMMER, 2, 1), MakeItem(AXE, 2, 1), MakeItem(HELM, 3, 0),
          MakeItem(VEST, 2, 3)});
    // Grade comes first and level breaks ties: the helm has grade 3, then the vest leads grade 2
    // with level 3. The hammer and the axe are equal in both and keep the order they were given
    // in.
    EXPECT_THAT(Grid(), ElementsAre(HELM, VEST, HAMMER, AXE, BOOTS));
    Click("Sort");
    EnterLobby();
    Rest();
    // Now by level: 5, 3, 1, 1, 0, with the hammer still before the axe. The lobby was entered
    // anew in between, so the choice must have been kept.
    EXPECT_THAT(Grid(), ElementsAre(BOOTS, VEST, HAMMER, AXE, HELM));
    EXPECT_EQ(TextOf("Sort"), "By level");
}

TEST_F(EquipmentTest, NewMarksStayUntilThePanelIsEnteredAgain) {
    ItemRecord fresh = MakeItem(AXE);
    fresh->isNew = true;
    Open({fresh});
    Click("HomeTab");
    EXPECT_TRUE(FindShown("Inventory/New"));
    // The server's record is cleared while the mark is still on show, so the screen must not take
    // the mark straight from the record.
    EXPECT_FALSE(ServerAccount().item.inventory.inventory.at(0)->isNew);
    Click("OptionsTab");
    Click("EquipmentTab");
    EXPECT_FALSE(FindShown("Inventory/New"));
}

// Of five taps on Enhance three send a request: the one that fails and the two that raise the
// level. The quick second tap falls into the pause, and the last one finds the only stone used up.
TEST_F(EquipmentTest, EnhancingPausesBetweenLevelsUsesUpTheStonesAndOutlastsAFailure) {
    Open({}, [](server::Account& account) { account.user.enhance_weapon = 1; });
    FailRequests("set_upgrade");
    UseItem(*CellIn("WeaponSlot"), "Enhance");
    EXPECT_TRUE(TakeRequestErrors());
    Click("ItemPopup/Enhance");
    Finger::Tap("ItemPopup/Enhance");
    EXPECT_EQ(TextOf("ItemPopup/Level"), "Level : 1/10");

    for (int i = 0; i < 2; ++i) {
        // Long enough for the pause after a level to end, so the next tap is not swallowed by it.
        RunFor(0.7f);
        Click("ItemPopup/Enhance");
    }
    EXPECT_EQ(Requests("set_upgrade").size(), 3u);
    EXPECT_EQ(TextOf("StoneCost"), "0 / 1");
    EXPECT_THAT(TextOf("ItemPopup/Options"), HasSubstr("Attack +<color=#0DC546FF>11</color>\n"));
    EXPECT_FALSE(FindShown("StoneCell"));
    EXPECT_EQ(Finger::Shown("StoneCost").GetInChildren<Text>()->color, RED);
    EXPECT_FALSE(FindShown("WeaponSlot/Enhanceable"));
    ExpectCurrenciesOfServer();
}

// Here the server carries out the request and only its answer is lost. The client cannot know
// this, so it has to fetch the records and show those instead of undoing the change by itself.
TEST_F(EquipmentTest, ALostReplyIsToldOnceAndTheLobbyThenShowsAndUsesWhatTheServerHolds) {
    Open({MakeItem(AXE), MakeItem(HAMMER)});
    DropReplies("set_product");
    Click("TopBar/Coins");
    Click("CoinPack1/Buy");
    EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));
    // Has to be counted before the currencies are compared, since the notice is gone by the time
    // that check is over.
    EXPECT_EQ(NoticesShown(), 1u);
    ExpectCurrenciesOfServer();
    EXPECT_EQ(NoticesShown(), 0u) << "it fades by itself";

    Click("EquipmentTab");
    DropReplies("set_dismantle");
    UseItem(CellOf(AXE), "Dismantle");
    Click("DismantlePopup/Confirm");
    Rest();
    EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));
    EXPECT_EQ(NoticesShown(), 1u);
    // The axe is gone although its dismantling was reported as failed, because the server had
    // already done it.
    EXPECT_THAT(Grid(), ElementsAre(HAMMER)) << "the server's items";
    // A second dismantling must work without an error, which shows that the lobby uses the fetched
    // records and not just displays them.
    UseItem(CellOf(HAMMER), "Dismantle");
    Click("DismantlePopup/Confirm");
    Rest();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(ServerAccount().item.inventory.inventory, testing::IsEmpty());
    EXPECT_THAT(Grid(), testing::IsEmpty());
    ExpectCurrenciesOfServer();
}

TEST_F(EquipmentTest, AFailedFetchAfterAFailedRequestEndsThereWithOneNotice) {
    Open({MakeItem(AXE)});
    FailRequests("set_upgrade");
    // Both failures are set before the tap, as the fetch follows the failed request without
    // another tap.
    FailRequests("/users/");
    UseItem(CellOf(AXE), "Enhance");
    RunFor(1);
    EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));
    EXPECT_EQ(NoticesShown(), 1u);
    EXPECT_EQ(Requests("/users/").size(), 2u) << "the title's and the one fetch";
    EXPECT_THAT(Requests().back().url, HasSubstr("/users/")) << "nothing is asked after it";
    EXPECT_EQ(Requests("set_upgrade").size(), 1u) << "the action is not sent again";
    // Nothing fails any more, so this tap fetches the records and then enhances. Level 1 at the
    // end shows that the earlier request was not sent a second time.
    Click("ItemPopup/Enhance");
    Rest();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(ServerAccount().item.inventory.inventory.at(0)->level, 1);
}

TEST_F(EquipmentTest, ANoticeGivesWayToTheNextOneRatherThanLieUnderIt) {
    Open({MakeItem(AXE)});
    FailRequests("set_upgrade");
    // Two fetches fail: the one after the refused request and the one that the next tap makes.
    // Together with the title's own fetch that gives the three counted below.
    FailRequests("/users/", 2);
    UseItem(CellOf(AXE), "Enhance");
    // Short enough for the first notice to be still up when the second one comes, which the test
    // depends on.
    RunFor(0.5f);
    ASSERT_EQ(NoticesShown(), 1u);
    // The records are still in doubt, so the tap asks for them first, and is not answered either.
    Click("ItemPopup/Enhance");
    RunFor(0.5f);
    EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));
    EXPECT_EQ(Requests("/users/").size(), 3u);
    EXPECT_EQ(NoticesShown(), 1u);
}

TEST_F(EquipmentTest, TheNoticeTellsARefusalFromNoAnswerAndLiesOverThePopupsAndTheWaitClearOfTheirButtons) {
    Open({MakeItem(AXE)});
    const struct {
        HttpResponse response;
        const char* key;
    } failures[] = {
        {{.message = "Unreachable"}, "Notice_NoAnswer"},
        {{.status = 400, .body = R"({"error":{"code":200}})", .message = "Bad Request"}, "Notice_RequestRefused"},
        {{.status = 500, .message = "Internal Server Error"}, "Notice_RequestRefused"},
    };
    for (const auto& [response, key] : failures) {
        SCOPED_TRACE(key);
        Click(CellOf(AXE).Self());
        FailRequests("set_upgrade", 1, response);
        Finger::Tap("ItemPopup/Enhance");
        // Stops as soon as the notice appears, while the fetch is still under way; a longer wait
        // would find the panel below already gone.
        ASSERT_TRUE(RunUntil([key] { return NoticesShown(key) == 1; }, 1));
        // The fetch that follows runs behind its panel, under the notice.
        const Object& wait = Finger::Shown("NetworkWait");
        const Object& notice = *Notices(key).at(0);
        // Sibling indices compare only under one parent, where the later sibling is drawn on top.
        EXPECT_EQ(notice.Parent(), wait.Parent());
        EXPECT_GT(notice.SiblingIndex(), wait.SiblingIndex());
        const Rect bounds = Ref(notice.Get<RectTransform>())->ScreenBounds();
        Finger::Shown("ItemPopup").ForEachInChildren<Button>([&](const Button& button) {
            // Buttons that are not live cannot be tapped, so the notice may cover them.
            if (!button.IsLive()) return;
            const Rect buttonBounds = Ref(button.Self().Get<RectTransform>())->ScreenBounds();
            EXPECT_TRUE(buttonBounds.Intersection(bounds).IsEmpty()) << button.Self().Name();
        });
        EXPECT_EQ(
            NoticesShown(key == std::string_view("Notice_NoAnswer") ? "Notice_RequestRefused" : "Notice_NoAnswer"), 0u);
        Rest();
        EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));
        Click("ItemPopup/Close");
        // Lets the notice fade before the next round. The last two rounds expect the same one, so
        // a leftover would be counted with the new one.
        RunFor(3);
    }
    // All three requests were failed on purpose, so the level must not have moved.
    EXPECT_EQ(ServerAccount().item.inventory.inventory.at(0)->level, 0);
}

TEST_F(EquipmentTest, AChangeThatTheServerNeverHadIsUndoneAndTheNextActionFetchesTheRecordsFirst) {
    Open({MakeItem(RUBY_RING)});
    const std::string ability = TextOf("Ability");
    // With the server stopped, the save gets no answer, and nor does the fetch after it.
    FailRequests("/item", 1);
    FailRequests("/users/", 1);
    UseItem(CellOf(RUBY_RING), "Equip");
    EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));
    EXPECT_EQ(NoticesShown(), 1u);
    // The ring must be back in the bag with the old ability and count. With no answer to the fetch
    // either, the client has to restore the last records it knows.
    EXPECT_EQ(CellIn("FirstRingSlot"), nullptr);
    EXPECT_THAT(Grid(), ElementsAre(RUBY_RING));
    EXPECT_EQ(TextOf("Ability"), ability);
    EXPECT_EQ(TextOf("Expand"), "1/50");

    // Up again: the next tap fetches the records, finds the same items and goes on.
    UseItem(CellOf(RUBY_RING), "Equip");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Requests("/users/").size(), 3u) << "the title's, the failed fetch and the one before the tap";
    EXPECT_EQ(CellIn("FirstRingSlot"), &CellOf(RUBY_RING));
    EXPECT_NE(TextOf("Ability"), ability);
    // The first entry is the weapon worn from the start, so the ring is the second.
    ASSERT_EQ(ServerAccount().item.equip.equip.size(), 2u);
    EXPECT_EQ(ServerAccount().item.equip.equip.at(1)->index, RUBY_RING);
}

TEST_F(EquipmentTest, TheSaveOnEnteringTheLobbyIsToldAndRecoveredLikeAnyOther) {
    Open({MakeItem(AXE)}, [](server::Account& account) { account.user.survey = 1; });
    // Counts from here, so the test does not depend on how many fetches entering the lobby takes.
    const size_t fetches = Requests("/users/").size();
    FailRequests("/item", 1, {.status = 500, .message = "Internal Server Error"});
    ReturnFromAWonRun();
    EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));
    EXPECT_EQ(NoticesShown("Notice_RequestRefused"), 1u);
    // Exactly one more fetch: the failed save asks for the records once and does not repeat it.
    EXPECT_EQ(Requests("/users/").size(), fetches + 1);
    Click("EquipmentTab");
    UseItem(CellOf(AXE), "Enhance");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(ServerAccount().item.inventory.inventory.at(0)->level, 1);
}

TEST_F(EquipmentTest, CoinsThatAreShortLeadToTheShop) {
    Open({MakeItem(AXE, 1, 3)}, [](server::Account& account) { account.user.coin = 10; });
    UseItem(CellOf(AXE, 1, 3), "Enhance");
    // Enhancing this axe costs more than 10 coins, so the tap must open the shop with the coin
    // pack free to be tapped, not covered by the item popup.
    EXPECT_TRUE(Finger::CanReach(Finger::Shown("CoinPack1/Buy")));
}

// Covers both ends of the data: an axe that can rise no further, an axe of a grade that the tables
// lack, and a worn item with an unknown index.
TEST_F(EquipmentTest, TheHighestLevelAndGradeAndAnUnknownItemAreHarmless) {
    Open({MakeItem(AXE, 5, 50), std::make_shared<InventoryItemData>(EquipPos::WEAPON, AXE, 9)},
         [](server::Account& account) {
             account.item.equip.equip.push_back(std::make_shared<InventoryItemData>(EquipPos::HEAD, 999, 1));
         });
    // One report for the unknown item in the bag and one for the worn one. Both are then left out,
    // so the grid shows the known axe alone.
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("아이템이 데이터가 없습니다.")).Times(2));
    EXPECT_THAT(Grid(), ElementsAre(AXE));

    UseItem(CellOf(AXE, 5, 50), "Enhance");
    EXPECT_FALSE(FindShown("ItemPopup/Dismantle") || FindShown("CoinCost"));
    // At the highest level the tap must not even ask the server.
    EXPECT_THAT(Requests("set_upgrade"), testing::IsEmpty());
    Click("ItemPopup/Equip");
    EXPECT_EQ(CellIn("WeaponSlot"), &CellOf(AXE, 5, 50));
    EXPECT_FALSE(FindShown("WeaponSlot/Enhanceable"));
}

TEST_F(EquipmentTest, DismantlingPaysWhatItShowedAndMakesTheStoneCell) {
    Open({MakeItem(HELM, 2, 4)});
    // The helm is worn first, so that dismantling has to clear the slot and the hero's head as
    // well as the record.
    UseItem(CellOf(HELM, 2, 4), "Equip");
    UseItem(*CellIn("HeadSlot"), "Dismantle");
    EXPECT_EQ(TextOf("DismantlePopup/Coins"), "670");
    EXPECT_EQ(TextOf("DismantlePopup/Stones"), "6");
    Click("DismantlePopup/Confirm");

    EXPECT_FALSE(FindShown("ItemPopup"));
    EXPECT_EQ(CellIn("HeadSlot"), nullptr);
    EXPECT_THAT(Hero()._headSlot->Children(), testing::IsEmpty());
    // The account starts with 50,000 coins, so the 670 shown in the popup is what was paid.
    EXPECT_EQ(ServerAccount().user.coin, 50'670);
    // There was no stone to show before; the cell comes with the 6 that the helm gave.
    Click("StoneCell");
    EXPECT_EQ(TextOf("StonePopup/Count"), "Owned : 6");
}

TEST_F(EquipmentTest, ExpandingCostsJewelsUpToTheCap) {
    Open({}, [](server::Account& account) { account.item.inventory_max = 290; });
    Click("Expand");
    EXPECT_EQ(TextOf("ExpandPopup/Buy"), "60");
    Click("ExpandPopup/Buy");
    // One expansion adds 10 places, from 290 to 300. That is the cap, so the next tap gets the
    // popup that says so instead of an offer.
    EXPECT_EQ(TextOf("Expand"), "0/300");
    Click("Expand");
    EXPECT_TRUE(FindShown("FullPopup"));
    ExpectCurrenciesOfServer();
}

TEST_F(EquipmentTest, FusionTakesOnlyLikeItemsAndGivesThemBackWithTheMainOne) {
    Open({MakeItem(AXE, 1, 1), MakeItem(AXE, 1, 2), MakeItem(AXE, 1, 3), MakeItem(AXE, 2), MakeItem(AXE, 5)});
    EXPECT_TRUE(FindShown("Fusion/Notice"));
    Click("Fusion");
    // The first axe has the highest grade and is refused. The one of grade 1 and level 1 becomes
    // the main item, after which the axe of grade 2 and the sword do not match it. The last tap
    // adds a material, so two are chosen.
    for (const ItemData* cell :
         {&CellOf(AXE, 5), &CellOf(AXE, 1, 1), &CellOf(AXE, 2), &CellOf(SWORD), &CellOf(AXE, 1, 2)}) {
        Click(cell->Self());
    }
    const auto chosen = [] { return std::ranges::count_if(Cells(), &ItemData::_isFusionSlotEquip); };
    EXPECT_EQ(chosen(), 2);
    // A fusion takes three items, so the button stays away while only two are in.
    EXPECT_FALSE(FindShown("FusionPopup/Fuse"));

    Click("Material1/Info");
    EXPECT_EQ(TextOf("FusionInfoPopup/Level"), "Level : 2/10");
    Click("FusionInfoPopup/Close");
    const std::string askingForMaterials = TextOf("Guidance");
    Click(CellOf(AXE, 1, 3).Self());
    EXPECT_NE(TextOf("Guidance"), askingForMaterials);
    // Tapping a chosen material again takes it out, and the guidance returns to its earlier text.
    Click(CellOf(AXE, 1, 3).Self());
    EXPECT_EQ(TextOf("Guidance"), askingForMaterials);
    // Taking out the main item releases the material too, since nothing is left for it to match.
    Click("Main/ItemCell");
    EXPECT_EQ(chosen(), 0);
    EXPECT_FALSE(FindShown("Forge/ItemCell") || FindShown("Locked"));
}

TEST_F(EquipmentTest, AFusedItemReadsAsItWillAfterARestartAndNeedsNoStoneCell) {
    // Opens the popup of the fused hammer and leaves it open; entering the lobby again or the end
    // of the test clears it away.
    const auto optionsOfFused = [this] {
        Click(CellOf(HAMMER, 2).Self());
        return TextOf("ItemPopup/Options");
    };
    Open({MakeItem(HAMMER), MakeItem(HAMMER), MakeItem(HAMMER)},
         [](server::Account& account) { account.user.enhance_weapon = 0; });
    Click("Fusion");
    // The three hammers are alike in grade and level, so CellOf could not tell them apart and the
    // cells are picked by place.
    Fuse(*Cells()[0], *Cells()[1], *Cells()[2]);
    Click("FusionResult/Close");
    // Nothing had been spent on these hammers, so there is nothing to give back.
    EXPECT_FALSE(FindShown("ReturnPopup") || FindShown("StoneCell"));
    Click("FusionPopup/Close");
    const std::string options = optionsOfFused();

    EnterLobby();
    Click("EquipmentTab");
    // The first text comes from the item as the client took it from the fusion, the second from
    // the records read on entering. A difference would show that the two are built differently.
    EXPECT_EQ(optionsOfFused(), options);
}

TEST_F(EquipmentTest, FusionOutlastsAFailureAndMayConsumeAWornItem) {
    Open({MakeItem(HELM, 2, 1), MakeItem(HELM, 2, 2), MakeItem(HELM, 2, 3)});
    UseItem(CellOf(HELM, 2, 3), "Equip");
    Click("Fusion");
    FailRequests("set_fusion");
    Fuse(CellOf(HELM, 2, 1), CellOf(HELM, 2, 2), CellOf(HELM, 2, 3));
    EXPECT_TRUE(TakeRequestErrors());
    EXPECT_TRUE(Finger::CanReach(Finger::Shown("FusionPopup/Close")));

    // The failed try leaves the three items chosen, so one tap repeats it. Escape comes while the
    // fusion is running and must not keep the result from appearing.
    Click("FusionPopup/Fuse");
    Finger::Press(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return FindShown("FusionResult"); }));
    Rest();
    EXPECT_THAT(TextOf("FusionResult/Options"), testing::StartsWith("<color=#00ff00>"));
    // A fusion shows the light of the new grade alone; the burst belongs to a chest.
    const Popup_FusionResult& result = *Finger::Shown("FusionResult").Get<Popup_FusionResult>();
    EXPECT_FALSE(result._effectGacha->IsActive());
    std::vector<bool> glows;
    for (const Ref<Object>& glow : result._effectGrade) glows.push_back(glow->IsActive());
    // The glows are ordered by grade from 1, so the third belongs to the new grade of 3.
    EXPECT_THAT(glows, ElementsAre(false, false, true, false, false));
    Click("FusionResult/Close");
    EXPECT_EQ(TextOf("ReturnPopup/Coins"), "280");
    Click("ReturnPopup/Close");
    Click("FusionPopup/Close");

    EXPECT_THAT(Grid(), ElementsAre(HELM));
    // The limit rises with the grade: items of grade 1 stop at level 10 and this one of grade 3 at
    // 30.
    EXPECT_EQ(CellOf(HELM, 3, 1)._maxLevel, 30);
    // One of the materials was being worn, so the hero must no longer show it.
    EXPECT_THAT(Hero()._headSlot->Children(), testing::IsEmpty());
    EXPECT_FALSE(FindShown("Fusion/Notice"));
    ExpectCurrenciesOfServer();
}

}  // namespace
}  // namespace drav
