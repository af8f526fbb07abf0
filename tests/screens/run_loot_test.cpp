// What a run's end does to the items that the lobby has been changing.

#include "combat/actors/player_actor.h"
#include "engine/serial/record.h"
#include "engine/ui/button.h"
#include "player/drav_data.h"
#include "player/drav_network.h"
#include "player/player_record_fields.h"
#include "run/actor_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/ingame_bucket.h"
#include "screens/lobby_test.h"

namespace drav {
namespace {

using testing::Not;
using testing::UnorderedElementsAre;

// Carries a test from the lobby into a run and back. Navigation goes through the buttons a player
// would press, while the loot and the victory are set directly on IngameBucket and InGameUI, so no
// room has to be fought.
class RunLootTest : public LobbyTest {
protected:
    /// From the lobby into a run that has found a helmet and 100 coins.
    void StartRun() {
        // StartRun is also called from the equipment tab, so the home tab is opened first to bring
        // Start within reach.
        Click("HomeTab");
        Click("Start");
        WaitForScene("MainScene");
        RunFor(1);
        // Assigned rather than added, and only after the scene has run for a second, so the bucket
        // holds exactly this loot whatever the start of the run put there.
        IngameBucket::Instance()->_coins = 100;
        IngameBucket::Instance()->_equipments = {{HELM, 1}};
    }

    void LeaveThrough(std::string_view button) {
        Click(button);
        WaitForScene("Lobby");
        RunFor(1);
    }

    void Win() {
        InGameUI::Instance()->GameOver(true);
        RunFor(3);
        LeaveThrough("ResultPopup/Lobby");
    }

    /// The item and level of each cell.
    static std::vector<std::pair<int, int>> Shown() {
        std::vector<std::pair<int, int>> items;
        for (const ItemData* cell : Cells()) items.emplace_back(cell->_idx, cell->Level());
        return items;
    }

    void ExpectListsStored() {
        // The comparison is of JSON text, so the order of the items counts as well as their
        // fields. An item that moved between equipment and inventory on one side alone fails here.
        const ResponseItem stored = ServerAccount().item;
        EXPECT_EQ(ToJson(stored.equip.equip), ToJson(DravData::Equipment()));
        EXPECT_EQ(ToJson(stored.inventory.inventory), ToJson(DravData::Inventory()));
    }
};

TEST_F(RunLootTest, AnEnhancedWeaponThatWasSwappedIsNeitherLostNorDoubled) {
    EnterWith({MakeItem(HAMMER)});
    // This run is left through the pause popup, so its helmet is not paid out. That is why the
    // final list holds one HELM after two calls of StartRun.
    StartRun();
    const float attackWithSword = ActorManager::Instance()->GetPlayer()->_attackPower;
    Click("Pause");
    LeaveThrough("PausePopup/Lobby");

    Click("EquipmentTab");
    UseItem(CellOf(SWORD), "Enhance");
    Click("ItemPopup/Close");
    UseItem(CellOf(HAMMER), "Equip");
    StartRun();
    // The baseline was taken with the plain sword, so a higher power shows that the second run
    // uses the equipment chosen in the lobby.
    EXPECT_GT(ActorManager::Instance()->GetPlayer()->_attackPower, attackWithSword);
    Win();

    // The first pass looks at the lobby as the run left it, the second after entering it anew, so
    // lists that look right but were stored wrongly are found too.
    for (const bool restarted : {false, true}) {
        if (restarted) EnterLobby();
        Rest();
        EXPECT_THAT(Shown(), UnorderedElementsAre(std::pair(SWORD, 1), std::pair(HAMMER, 0), std::pair(HELM, 0)));
        EXPECT_EQ(CellIn("WeaponSlot"), &CellOf(HAMMER));
        ExpectListsStored();
    }
}

TEST_F(RunLootTest, LootOverfillsTheInventoryAndTheNextRunWaitsForRoom) {
    EnterWith({MakeItem(AXE)}, [](server::Account& account) {
        account.item.inventory_max = 2;
        account.user.survey = 1;
    });
    StartRun();
    IngameBucket::Instance()->_equipments.push_back({VEST, 1});
    Win();
    // The axe, the helmet and the vest make 3 against room for 2; the equipped sword does not
    // count.
    EXPECT_EQ(Finger::TextOf("Expand"), "3/2");
    ExpectListsStored();

    Click("Start");
    Click("ExpandPopup/Close");
    // The one request is that of the first run: the refused start sends nothing.
    EXPECT_EQ(Requests("chapter/start").size(), 1u);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("인벤토리가 가득 찼습니다."));

    Click("EquipmentTab");
    // Wearing both turns 3/2 into 1/2. StartRun then passes because MainScene comes up.
    for (const int item : {HELM, VEST}) UseItem(CellOf(item), "Equip");
    StartRun();
}

TEST_F(RunLootTest, ARunThatIsLeftPaysNothingUnlessItsEndWasUnderWay) {
    EnterWith({});
    const int coins = ServerAccount().user.coin;
    StartRun();
    Click("Pause");
    LeaveThrough("PausePopup/Lobby");
    EXPECT_THAT(Requests("chapter/end"), testing::IsEmpty());
    EXPECT_EQ(ServerAccount().user.coin, coins);

    // With a slow server the reply finds the lobby built, and the lobby's first save, without the loot, behind it.
    DravNetwork::Instance()->ReqChapterEnd(1, 100, {{HELM, 1}}, {});
    DravNetwork::Instance()->ReqSaveItem();
    Settle();
    // The overtaken save ends in an error. The enhancement below saves again, and the one
    // inventory item that must be on the server afterwards is the helmet.
    EXPECT_THAT(TakeErrors(), testing::Contains("Protocol name : item"));
    Click("EquipmentTab");
    UseItem(CellOf(SWORD), "Enhance");
    ExpectListsStored();
    EXPECT_EQ(ServerAccount().item.inventory.inventory.size(), 1u);
    ExpectCurrenciesOfServer();
}

TEST_F(RunLootTest, TheLootOfAConfirmedEndStaysWhenTheServerStopsBeforeTheLobby) {
    EnterWith({MakeItem(AXE)}, [](server::Account& account) { account.user.survey = 1; });
    StartRun();
    InGameUI::Instance()->GameOver(true);
    RunFor(3);
    // The lobby's first save gets no answer, and nor does the fetch after it.
    FailRequests("/item", 1);
    FailRequests("/users/", 1);
    LeaveThrough("ResultPopup/Lobby");
    EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));
    Click("EquipmentTab");
    // The end was confirmed before the failures, so the client knows of the helmet although the
    // lobby could neither save nor fetch.
    EXPECT_THAT(Shown(), UnorderedElementsAre(std::pair(SWORD, 0), std::pair(AXE, 0), std::pair(HELM, 0)))
        << "the server holds the helmet";
    EXPECT_EQ(Finger::TextOf("Expand"), "2/50");

    UseItem(CellOf(HELM), "Enhance");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(CellOf(HELM, 1, 1)._invenData->level, 1);
    ExpectListsStored();
}

TEST_F(RunLootTest, AfterARunWhoseEndWasNotConfirmedTheLobbyShowsAndUsesWhatTheServerHolds) {
    EnterWith({MakeItem(AXE)}, [](server::Account& account) { account.user.survey = 1; });
    StartRun();
    // Every end reaches the server, which stores the first, and no reply comes back.
    DropReplies("chapter/end", 4);
    InGameUI::Instance()->GameOver(true);
    // Being shown is not enough: the popup's buttons must also accept a press before the test goes
    // on.
    ASSERT_TRUE(RunUntil(
        [] {
            const Object* retry = Finger::FindShown("EndRetryPopup/Retry");
            return retry && retry->Get<Button>()->IsInteractable();
        },
        20));
    EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));
    LeaveThrough("EndRetryPopup/Lobby");

    // TakeErrors emptied the list above, so this sees what the return to the lobby caused. The
    // client's own lists would lack the helmet that the server stored with the first end.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "nothing is saved over the server's lists";
    ExpectCurrenciesOfServer();
    Click("EquipmentTab");
    EXPECT_THAT(Shown(), UnorderedElementsAre(std::pair(SWORD, 0), std::pair(AXE, 0), std::pair(HELM, 0)));
    ExpectListsStored();
    UseItem(CellOf(HELM), "Enhance");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(CellOf(HELM, 1, 1)._invenData->level, 1);
    ExpectListsStored();
    ExpectCurrenciesOfServer();
}

}  // namespace
}  // namespace drav
