#pragma once

#include "player/drav_data.h"
#include "screens/equipment/item_data.h"
#include "support/game_test.h"

namespace drav {

// Rows of the item list.
constexpr int SWORD = 1, AXE = 2, HAMMER = 3, HELM = 5, VEST = 7, BOOTS = 9, RUBY_RING = 11, SAPPHIRE_RING = 12;

/// Plays the lobby through its buttons. Each action returns once the screen has come to rest.
class LobbyTest : public GameTest {
protected:
    /// A rich player who wears a sword and carries these items.
    void EnterWith(ItemRecords inventory, AccountEdit edit = {});

    void Rest();
    /// Loads the lobby again as a won first chapter leaves it.
    void ReturnFromAWonRun();
    void Click(std::string_view path);
    /// Scrolls the list that holds it until it can be reached.
    void Click(const Object& object);
    void WatchAd();

    static const std::vector<Ref<ItemData>>& Cells();
    /// The first cell of that item; throws when there is none.
    static ItemData& CellOf(int item, int grade = 1, int level = 0);
    /// Null for an empty slot.
    static ItemData* CellIn(std::string_view slot);

    /// From the equipment panel: opens the item's popup and presses one of its buttons.
    void UseItem(const ItemData& cell, std::string_view button);
    /// From the fusion popup, as far as the reply.
    void Fuse(const ItemData& main, const ItemData& first, const ItemData& second);
    /// From the shop, as far as the buttons under the prize. `chest` is "NormalChest" or "EpicChest".
    void OpenChest(std::string_view chest);
    void WaitForPrize();

    /// Takes the error lines, and fails on any that a failed request or a full inventory does not explain.
    /// True when a request failed.
    bool TakeRequestErrors();
    /// The currency bar, once its counters have rolled, shows what the server holds.
    void ExpectCurrenciesOfServer();
    /// The notices of a failed request with the text of that key that the lobby shows.
    static std::vector<Object*> Notices(std::string_view key = "Notice_NoAnswer");
    static size_t NoticesShown(std::string_view key = "Notice_NoAnswer") { return Notices(key).size(); }
};

}  // namespace drav
