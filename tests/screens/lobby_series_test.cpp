/*
 * Plays a long seeded series of random lobby actions, some with failing requests, and checks that
 * no item is lost, doubled or changed by mistake. The multiset `owned` is the test's own record:
 * actions change it only after their request got through, and chests and runs add what they gave.
 * After every action it is compared with the server, with the game's lists and with the cells on
 * screen. Popups are closed between actions so that each one starts from the equipment page.
 */
#include "player/drav_network.h"
#include "run/hud/in_game_ui.h"
#include "run/ingame_bucket.h"
#include "screens/equipment/rein_force_data.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby_test.h"
#include "tables/data/item_rules.h"

#include <random>

namespace drav {
namespace {

using Finger::FindShown;

/// Item, grade and level.
using Piece = std::array<int, 3>;
using Pieces = std::multiset<Piece>;

Piece PieceOf(const ItemRecord& item) {
    return {item->index, item->grade, item->level};
}

// A multiset ignores order but counts duplicates, so two equal swords must appear twice on both
// sides of a comparison.
Pieces PiecesOf(const ItemRecords& first, const ItemRecords& second = {}) {
    Pieces pieces;
    for (const ItemRecords* list : {&first, &second}) {
        for (const ItemRecord& item : *list) pieces.insert(PieceOf(item));
    }
    return pieces;
}

/// Keeps its own account of what the player should own, from what was tapped and what the screens announced.
class LobbySeriesTest : public LobbyTest {
protected:
    // Gives 0 to sides - 1, so `sides` must be above zero. AnyCell therefore needs at least one
    // cell.
    int Roll(int sides) { return static_cast<int>(_dice() % sides); }
    ItemData& AnyCell() { return *Cells()[Roll(Cells().size())]; }

    void Replace(const std::vector<Piece>& gone, const std::vector<Piece>& gained) {
        // Erases through an iterator to remove one copy; erasing by value would drop every equal
        // piece. The piece must be in `owned`, as the end iterator must not be erased.
        for (const Piece& piece : gone) owned.erase(owned.find(piece));
        owned.insert(gained.begin(), gained.end());
    }

    /// Whether the request of an action that was just made got through, and was not held back by a failed save.
    bool WentThrough(std::string_view protocol, std::size_t sentBefore) {
        return !TakeRequestErrors() && Requests(protocol).size() > sentBefore;
    }

    // Closes from the top down. Closing the fusion result can bring up the return popup, so that
    // one is looked for afterwards, and the fusion popup beneath them comes third.
    void CloseAll() {
        for (const char* popup :
             {"FusionResult", "ReturnPopup", "FusionPopup", "ItemPopup", "ExpandPopup", "ChestPopup"}) {
            if (FindShown(popup)) Click(fmt::format("{}/Close", popup));
        }
    }

    // Leaves `owned` alone, because equipping only moves an item between the worn and the carried
    // list.
    void Wear() {
        UseItem(AnyCell(), "Equip");
        if (FindShown("ReplaceRing")) Click(Roll(2) ? "FirstRingSlot/ReplaceRing" : "SecondRingSlot/ReplaceRing");
    }

    void Enhance() {
        const ItemData& cell = AnyCell();
        // Copied before the tap, since the record may already hold the new level when the reply is
        // in.
        const Piece piece = PieceOf(cell._invenData);
        const std::size_t sent = Requests("set_upgrade").size();
        UseItem(cell, "Enhance");
        if (WentThrough("set_upgrade", sent)) Replace({piece}, {{piece[0], piece[1], piece[2] + 1}}), ++done["enhance"];
    }

    void Dismantle() {
        const ItemData& cell = AnyCell();
        // Spares items of grade 5 and stops below 12 cells, so the series does not run out of
        // items to work with.
        if (cell._grade == 5 || Cells().size() < 12) return;
        const Piece piece = PieceOf(cell._invenData);
        const std::size_t sent = Requests("set_dismantle").size();
        UseItem(cell, "Dismantle");
        Click("DismantlePopup/Confirm");
        if (WentThrough("set_dismantle", sent)) Replace({piece}, {}), ++done["dismantle"];
    }

    void FuseAny() {
        Click("Fusion");
        const ItemData& first = *Cells().front();
        // Looks only at the front cell and gives up if it cannot be fused; CloseAll then shuts the
        // popup. The code below takes three matches, so it relies on the flag meaning that at
        // least three such cells exist.
        if (!first._isFusionPossible) return;
        std::vector<ItemData*> alike;
        for (ItemData* cell : Cells()) {
            if (cell->_idx == first._idx && cell->_grade == first._grade) alike.push_back(cell);
        }
        // Shuffled so that the main item, whose level survives, is not always the same cell.
        std::ranges::shuffle(alike, _dice);
        const std::vector<Piece> three = {PieceOf(alike[0]->_invenData), PieceOf(alike[1]->_invenData),
                                          PieceOf(alike[2]->_invenData)};
        const std::size_t sent = Requests("set_fusion").size();
        Fuse(*alike[0], *alike[1], *alike[2]);
        // The result keeps the main item's level and rises one grade: {3,1,5} fused with {3,1,0}
        // and {3,1,2} becomes {3,2,5}.
        if (WentThrough("set_fusion", sent))
            Replace(three, {{three[0][0], three[0][1] + 1, three[0][2]}}), ++done["fuse"];
    }

    void GoShopping() {
        Click("ShopTab");
        if (Roll(4) == 0) return Click(fmt::format("CoinPack{}/Buy", 1 + Roll(3)));
        // The prize is random, so the record learns it from the game's own announcement. The
        // optional owns this listener, and resetting it after the chest keeps items added later,
        // such as loot, from being counted twice.
        DravData::Instance()->OnItemAddHandler.Add(&_shopping.emplace(), [this](const ItemRecord& item) {
            owned.insert(PieceOf(item));
            ++done["chest"];
        });
        OpenChest(Roll(3) ? "NormalChest" : "EpicChest");
        _shopping.reset();
    }

    void Expand() {
        Click("Expand");
        if (FindShown("ExpandPopup")) Click("ExpandPopup/Buy");
        if (FindShown("FullPopup")) Click("FullPopup/Close");
    }

    /// A run that is won at once, with some loot in the bucket.
    void PlayRun() {
        Click("HomeTab");
        Click("Start");
        // With a full inventory no run starts, so no loot may be added to the record.
        if (FindShown("ExpandPopup")) return CloseAll();
        WaitForScene("MainScene");
        RunFor(1);
        IngameBucket& bucket = *IngameBucket::Instance();
        bucket._coins = 100 + Roll(500);
        bucket._stones = {{FIRST_STONE_ID + Roll(5), 1 + Roll(6)}};
        bucket._equipments = {{1 + Roll(12), 1}, {HELM, 1}};
        // Loot is expected at level 0. It is entered here directly because nothing listens for
        // added items during a run.
        for (const DropItemData& drop : bucket._equipments) owned.insert({drop.index, drop.grade, 0});

        InGameUI::Instance()->GameOver(true);
        RunFor(3);
        Click("ResultPopup/Lobby");
        WaitForScene("Lobby");
        RunFor(1);
        ++done["run"];
    }

    void ExpectEverythingAccountedFor() {
        const server::Account account = ServerAccount();
        ASSERT_EQ(PiecesOf(account.item.equip.equip, account.item.inventory.inventory), owned) << "on the server";
        ASSERT_EQ(PiecesOf(DravData::Equipment(), DravData::Inventory()), owned) << "in the game's lists";
        // Which items are worn may reach the server later than the change itself, so that split is
        // compared only once it is saved. The check of all items together above holds at any time.
        if (DravNetwork::Instance()->AreItemsSaved()) {
            ASSERT_EQ(PiecesOf(account.item.equip.equip), PiecesOf(DravData::Equipment()));
        }

        Pieces shown;
        Finger::Shown("EquipmentPanel").ForEachInChildren<ItemData>([&](const ItemData& cell) {
            // Reads the level from the visible text, not from the record, so a stale label is
            // caught. An empty label stands for level 0; otherwise the number starts at the third
            // character.
            const std::string& label = cell._txtLevel->GetText();
            shown.insert({cell._idx, cell._grade, label.empty() ? 0 : std::stoi(label.substr(2))});
            EXPECT_GE(DravData::Instance()->CheckEquipItem(cell._invenData, cell._isEquip), 0);
            // A carried item's cell lies directly under the inventory's parent, and a worn one
            // must lie elsewhere.
            EXPECT_EQ(cell.Self().Parent() != UIEquipManager::Instance()->_cellParents, cell._isEquip);
        });
        ASSERT_EQ(shown, owned) << "on the screen";

        for (int kind = EquipPos::WEAPON; kind <= EquipPos::RING; ++kind) {
            const ReinForceData* stones = UIEquipManager::Instance()->GetReinForceDataList(kind);
            // A kind without an entry in the panel counts as zero stones.
            ASSERT_EQ(stones ? stones->_count : 0, StoneCount(account.user, kind));
        }
        ExpectCurrenciesOfServer();
    }

    Pieces owned;
    std::map<std::string, int> done;

private:
    struct Shopping : Tracked {};

    // The fixed seed repeats the same rolls, so the action number in a failure's trace leads back
    // to the same step.
    std::mt19937 _dice{7};
    std::optional<Shopping> _shopping;
};

TEST_F(LobbySeriesTest, NoItemIsLostDoubledOrMistakenInALongRandomSeries) {
    constexpr int ACTIONS = 400;
    constexpr int ACTIONS_BETWEEN_RUNS = 50;
    ItemRecords items;
    // Ten of each of four items, with grades 1 to 2 and levels 0 to 7. So few kinds give plenty of
    // duplicates to fuse and to mix up.
    for (int i = 0; i < 40; ++i)
        items.push_back(MakeItem(std::array{SWORD, HAMMER, HELM, RUBY_RING}[i % 4], 1 + Roll(2), Roll(8)));
    EnterWith(items, [](server::Account& account) {
        account.user.jewel = 20'000;
        // Marks the survey as done, so it does not cover the lobby after a won run.
        account.user.survey = 1;
        account.user.enhance_ring = 6;
        // Above the maximum nothing refills, so the bar and the server can be compared at any moment.
        account.energy.energy = 100;
    });
    // Taken from the game's lists, so that the sword already worn is included.
    owned = PiecesOf(DravData::Equipment(), DravData::Inventory());

    // Ends at the first failure, because the record would no longer match and every later action
    // would fail too.
    for (int action = 1; action <= ACTIONS && !HasFailure(); ++action) {
        SCOPED_TRACE(action);
        Click("EquipmentTab");
        // Roughly one action in five has a failure armed, five times out of six for the item
        // requests and otherwise for the shop.
        if (Roll(5) == 0) FailRequests(Roll(6) ? "/item" : "set_product");
        switch (Roll(12)) {
            case 0:
            case 1:
            case 2: Wear(); break;
            case 3:
            case 4: Enhance(); break;
            case 5: Dismantle(); break;
            case 6:
            case 7: FuseAny(); break;
            case 8:
            case 9: GoShopping(); break;
            case 10: Click("Sort"); break;
            case 11: Expand(); break;
        }
        CloseAll();
        if (action % ACTIONS_BETWEEN_RUNS == 0) PlayRun();
        // Clears the errors of actions that do not ask WentThrough, such as Wear and Sort, so the
        // next action does not take them for its own.
        TakeRequestErrors();
        ExpectEverythingAccountedFor();
    }
    // Guards against a series that passes because little got through. 400 actions with a run after
    // every 50 allow at most 8 runs, of which 5 must succeed.
    for (const char* kind : {"enhance", "dismantle", "fuse", "chest", "run"}) EXPECT_GE(done[kind], 5) << kind;
}

}  // namespace
}  // namespace drav
