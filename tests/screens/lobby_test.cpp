/*
 * Implements the steps the lobby tests share: entering with a prepared account, tapping objects by
 * path, handling items, chests and ads, and comparing the currency bar with the server. Most
 * actions go through Click, which scrolls, taps and then rests, so the next step meets a settled
 * screen. Waits that depend on a reply use RunUntil. The error helpers consume the lines they
 * read.
 */
#include "screens/lobby_test.h"

#include "engine/core/scenes.h"
#include "engine/services/sample_ads.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui_request_notice.h"
#include "screens/equipment/ui_equip_manager.h"
#include "screens/lobby/drav_ui.h"
#include "tables/localization_manager.h"

namespace drav {

void LobbyTest::EnterWith(ItemRecords inventory, AccountEdit edit) {
    EnterLobby([=](server::Account& account) {
        account.item.inventory.inventory = inventory;
        account.user.coin = 50'000;
        account.user.jewel = 2'000;
        // Runs last so that a test can override the coins, jewels and items set above.
        if (edit) edit(account);
    });
    // The start button comes late.
    RunFor(0.6f);
    Settle();
}

void LobbyTest::Rest() {
    RunFor(0.35f);
    Settle();
}

void LobbyTest::ReturnFromAWonRun() {
    // Both fields must be set before the load, since the lobby reads them as it starts to tell
    // that a chapter was just won.
    DravData::Instance()->_lastScene = "MainScene";
    DravData::Instance()->_lastClearChapter = 1;
    Scenes::Instance().LoadNow("Lobby");
    Rest();
}

void LobbyTest::Click(std::string_view path) {
    Click(Finger::Shown(path));
}

// Turns the wheel one notch per frame, towards the object, until it can be reached; the Step lets
// the list move before the next look. An object outside any list is tapped at once. After 200
// notches the tap is made anyway.
void LobbyTest::Click(const Object& object) {
    constexpr int MOST_NOTCHES = 200;
    const auto* list = object.GetInParents<ScrollView>();
    for (int i = 0; list && i < MOST_NOTCHES && !Finger::CanReach(object); ++i) {
        const Vec2 middle = Finger::CenterOf(list->Self());
        Input::MovePointer(middle);
        Input::TurnWheel(Finger::CenterOf(object).y > middle.y ? 1 : -1);
        Step();
    }
    Finger::Tap(object);
    Rest();
}

void LobbyTest::WatchAd() {
    RunFor(SampleAds::REWARD_SECONDS + 0.5f);
    Click("SampleAd/Close");
}

// Refers to the manager's own list, so do not hold on to it across a reload of the lobby.
const std::vector<Ref<ItemData>>& LobbyTest::Cells() {
    return UIEquipManager::Instance()->Cells();
}

ItemData& LobbyTest::CellOf(int item, int grade, int level) {
    for (ItemData* cell : Cells()) {
        if (cell->_idx == item && cell->_grade == grade && cell->Level() == level) return *cell;
    }
    throw std::runtime_error(fmt::format("No cell shows item {} of grade {} at level {}.", item, grade, level));
}

ItemData* LobbyTest::CellIn(std::string_view slot) {
    return Finger::Shown(slot).GetInChildren<ItemData>();
}

void LobbyTest::UseItem(const ItemData& cell, std::string_view button) {
    Click(cell.Self());
    Click(fmt::format("ItemPopup/{}", button));
}

void LobbyTest::Fuse(const ItemData& main, const ItemData& first, const ItemData& second) {
    // The order of the taps decides the roles: the first cell becomes the main item.
    for (const ItemData* cell : {&main, &first, &second}) Click(cell->Self());
    Click("FusionPopup/Fuse");
    // The blocker is there while the fusion runs, so its absence marks the end.
    ASSERT_TRUE(RunUntil([] { return !Finger::FindShown("FusionPopup/InputBlocker"); }));
    Rest();
}

void LobbyTest::OpenChest(std::string_view chest) {
    Click(fmt::format("{}/Open", chest));
    // Both popups are optional: a chest may open without an ad, and a failed request shows no
    // prize to wait for.
    if (Finger::FindShown("SampleAd")) WatchAd();
    if (Finger::FindShown("ChestPopup")) WaitForPrize();
}

void LobbyTest::WaitForPrize() {
    if (Finger::FindShown("ChestPopup/Skip")) Click("ChestPopup/Skip");
    ASSERT_TRUE(RunUntil([] { return Finger::FindShown("ChestPopup/Close"); }));
}

// Lines about a full inventory are passed over and do not count as a failed request. Any other
// line without "Unreachable" fails the test, yet still returns true. As the lines are taken, a
// second call no longer sees the same failure.
bool LobbyTest::TakeRequestErrors() {
    bool failed = false;
    for (const std::string& line : TakeErrors()) {
        if (line.starts_with("인벤토리가")) continue;
        EXPECT_THAT(line, testing::HasSubstr("Unreachable"));
        failed = true;
    }
    return failed;
}

void LobbyTest::ExpectCurrenciesOfServer() {
    // The account is read after the wait, so a refill that falls due meanwhile is part of the
    // comparison.
    RunFor(2.7f);
    const server::Account account = ServerAccount();
    EXPECT_EQ(Finger::TextOf("TopBar/Coins"), std::to_string(account.user.coin));
    EXPECT_EQ(Finger::TextOf("TopBar/Jewels"), std::to_string(account.user.jewel));
    EXPECT_EQ(Finger::TextOf("TopBar/Energy"), std::to_string(account.energy.energy));
}

std::vector<Object*> LobbyTest::Notices(std::string_view key) {
    // Matches by the translated text, so the key is looked up in the language in use at the time
    // of the call.
    const std::string line = LocalizationManager::Instance()->GetText(std::string(key));
    std::vector<Object*> shown;
    DravUi::Instance()->Self().ForEachInChildren<UIRequestNotice>([&](UIRequestNotice& notice) {
        if (notice._text->GetText() == line && notice.Self().IsActive()) shown.push_back(&notice.Self());
    });
    return shown;
}

}  // namespace drav
