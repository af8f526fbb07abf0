/*
 * Takes one account through a chain of purchases, rewards and costs by tapping the lobby, and
 * compares the currency reports of each step with the expected ones. The steps share the account,
 * so each expected balance is what the steps before it left. Adding, dropping or moving a step
 * therefore changes the numbers of those that follow.
 */
#include "engine/core/scenes.h"
#include "screens/lobby_test.h"
#include "support/event_journal.h"

namespace drav {
namespace {

using CurrencyFlowTest = LobbyTest;
using EventJournal::TakeCurrencyFlows;
// Takes the signed change and then the balance before it: -20 at 2000 leaves 2000 - 20 = 1980,
// which the next jewel report starts from.
constexpr auto Flow = EventJournal::CurrencyFlow;

TEST_F(CurrencyFlowTest, EachScreenReportsWhatItChangesAndFromWhatBalance) {
    // The axe is enhanced, the helm dismantled and the vests fused. The vests differ in level so
    // that CellOf can tell them apart.
    EnterWith(
        {MakeItem(AXE, 1, 3), MakeItem(HELM, 2, 4), MakeItem(VEST, 2, 1), MakeItem(VEST, 2, 2), MakeItem(VEST, 2, 3)},
        [](server::Account& account) {
            account.energy.energy = 10;
            // The energy reports expect exact balances, so none may come in with time while the
            // steps run.
            account.energy.energy_refresh_timestamp = INT_MAX;
            account.user.key_rare_refresh = INT_MAX;
            account.user.enhance_weapon = 5;
            // Leaves room for one more expansion before the cap of 300.
            account.item.inventory_max = 290;
        });
    // The last step starts a run; an empty scene lets it report its cost without building the
    // game.
    Scenes::Instance().Register("MainScene", [] {});
    // Throws away what entering the lobby reported, so the first step is compared with its own
    // reports alone.
    TakeCurrencyFlows();
    struct Case {
        std::function<void()> act;
        std::vector<std::string> flows;
    };
    // Jewels run 2000, 1980, 1940, 1820, 1760; coins run 50000, 51000, 50830, 51500; energy runs
    // 10, 30, 35. A step with two reports expects them in this order, the cost first.
    const Case cases[] = {
        {[&] {
             Click("TopBar/Coins");
             Click("CoinPack1/Buy");
         },
         {Flow("JEWEL", -20, 2000, "Jewel Consumed", "2-3. Coin Purchase", "Consumed", "4. Shop"),
          Flow("COIN", 1000, 50000, "Coin Earned", "1-6. Shop Purchase", "Earned", "4. Shop")}},
        {[&] {
             Click("TopBar/Energy");
             Click("EnergyPopup/Buy");
         },
         {Flow("JEWEL", -40, 1980, "Jewel Consumed", "2-5. Energy Purchase", "Consumed", "2. Lobby"),
          Flow("ENERGY", 20, 10, "Energy Earned", "1-1. Purchase", "Earned", "2. Lobby")}},
        {[&] {
             Click("TopBar/Energy");
             Click("WatchAd");
             WatchAd();
         },
         {Flow("ENERGY", 5, 30, "Energy Earned", "1-2. AD", "AD", "2. Lobby")}},
        {[&] {
             Click("ShopTab");
             OpenChest("EpicChest");
             Click("ChestPopup/Close");
         },
         {Flow("JEWEL", -120, 1940, "Jewel Consumed", "2-2. Rare Chest", "Consumed", "4. Shop")}},
        {[&] {
             Click("EquipmentTab");
             Click("Expand");
             Click("ExpandPopup/Buy");
         },
         {Flow("JEWEL", -60, 1820, "Jewel Consumed", "2-4. Inventory Upgrade", "Consumed", "2. Lobby")}},
        {[&] {
             UseItem(CellOf(AXE, 1, 3), "Enhance");
             Click("ItemPopup/Close");
         },
         {Flow("COIN", -170, 51000, "Coin Consumed", "2-1. Item Enhancement", "Consumed", "6. Item Info")}},
        {[&] {
             UseItem(CellOf(HELM, 2, 4), "Dismantle");
             Click("DismantlePopup/Confirm");
         },
         {Flow("COIN", 670, 50830, "Coin Earned", "1-5. Item Dismantle", "Earned", "3. Dismantle Result")}},
        {[&] {
             Click("Fusion");
             Fuse(CellOf(VEST, 2, 1), CellOf(VEST, 2, 2), CellOf(VEST, 2, 3));
             for (const char* button : {"FusionResult/Close", "ReturnPopup/Close", "FusionPopup/Close"}) Click(button);
         },
         {Flow("COIN", 280, 51500, "Coin Earned", "1-7. Item Fusion", "Earned", "5. Fusion Reward")}},
        {[&] {
             ReturnFromAWonRun();
             Click("Survey/Yes");
             for (int i = 0; i < 10; ++i) Click("Survey/Yes");
             for (const char* button : {"SurveyEnd/Confirm", "SurveyReward/Confirm"}) Click(button);
         },
         {Flow("JEWEL", 500, 1760, "Jewel Earned", "1-5. Survey Reward", "FREE", "7. Survey Reward")}},
        {[&] { Click("Start"); },
         {Flow("ENERGY", -2, 35, "Energy Consumed", "2-1. Normal Stage Enter", "Consumed", "2. Lobby")}},
    };
    for (const Case& change : cases) {
        change.act();
        // The pointer difference prints the index of the step that failed. Look at the first
        // failure, since a wrong amount there also shifts later balances.
        EXPECT_EQ(TakeCurrencyFlows(), change.flows) << &change - cases;
    }
}

}  // namespace
}  // namespace drav
