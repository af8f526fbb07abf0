/*
 * Fills the lobby's two bars and wires them to the components that run them. The top bar creates
 * its own UITopBar, builds three counters that report their clicks to it, and then stores their
 * parts in its fields. The tab bar gets an existing ScrollManager: it reads the positions of lines
 * and tabs from it, so these must be filled in beforehand, and appends the rectangles it builds to
 * the manager's lists. Calling it twice on one manager would add them twice.
 */
#include "foundation/btn_scale.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/lobby/drav_ui.h"
#include "screens/lobby/scroll_manager.h"
#include "screens/lobby/ui_top_bar.h"

namespace drav::LobbyParts {
namespace {

using namespace Kit;

constexpr Color EDGE = Color::Hex(0x46558a);

// The parts of one counter that BuildTopBar hands to UITopBar. The scene's objects own them; this
// only carries the pointers.
struct Counter {
    Text* value;
    Text* change;
    Object* icon;
};

Counter BuildCounter(Object& bar, std::string name, float x, std::string_view sprite, Color changeColor,
                     Callback<> onClick) {
    Button* button = BareButton(bar, std::move(name), At(x, 10, 224, 88), std::move(onClick));
    // A pill inside a slightly larger one makes the rim: 190 by 56 outside and 186 by 52 inside,
    // which leaves an edge of 2.
    Picture(Picture(button, At(8, 0, 190, 56), "ui/pill", EDGE), Fill(2), "ui/pill", Color::Hex(0x0b0f1e));
    Text* value = Label(button, At(3, 0, 100, 44), "", 30);
    Picture(Picture(button, At(79, 0, 44, 44), "ui/disc_green"), At(0, 2, 26, 26), "icons/plus");
    Object* icon = &Picture(button, At(-76, 0, 62, 62), sprite)->Self();
    // Hangs from the bar and not from the button, so it takes no part in the button's bounce. Its
    // parent is a box without size, placed below the counter.
    Text* change = Label(Box(bar, "Change", At(x + 4, -76, 0, 0)), At(0, -24, 160, 40), "", 34, changeColor);
    return {value, change, icon};
}

}  // namespace

void BuildTopBar(Object& bar) {
    auto& top = bar.Add<UITopBar>();
    Solid(bar, Fill(), NAVY);
    Solid(bar, At(Anchor::BOTTOM, 0, 2, CANVAS_SIZE.x, 4), EDGE);

    const Counter energy = BuildCounter(bar, "Energy", -236, "icons/energy", SKY, {&top, &UITopBar::OnClickTopEnergy});
    const Counter coins = BuildCounter(bar, "Coins", 0, "icons/coin", GOLD, {&top, &UITopBar::OnClickTopCoin});
    const Counter jewels =
        BuildCounter(bar, "Jewels", 236, "icons/jewel", Color::Hex(0xffa3f3), {&top, &UITopBar::OnClickTopJewel});
    top._energyCount = energy.value;
    top._addedEnergyText = energy.change;
    top._energyEndPos = energy.icon;
    top._coin = coins.value;
    top._addedCoinText = coins.change;
    top._coinEndPos = coins.icon;
    top._jewel = jewels.value;
    top._addedJewelText = jewels.change;
    top._jewelEndPos = jewels.icon;
    top._energyNextTime = Named("Refill", Label(bar, At(-230, -33, 160, 28), "", 22, PALE));
}

void BuildTabBar(Object& bar, DravUi& ui, ScrollManager& pager) {
    struct Tab {
        const char *name, *icon, *key;
    };
    constexpr Tab TABS[] = {{"ShopTab", "icons/tab_shop", "Lobby_Shop"},
                            {"EquipmentTab", "icons/tab_equipment", "Lobby_Equipment"},
                            {"HomeTab", "icons/tab_home", "Lobby_Home"},
                            {"OptionsTab", "icons/tab_options", "Lobby_Options"}};

    Solid(bar, Fill(), NAVY);
    Solid(bar, At(Anchor::TOP, 0, -2, CANVAS_SIZE.x, 4), EDGE);
    for (const int x : pager._defaultLinePos)
        pager._lineList.emplace_back(&Solid(bar, At(x, 0, 3, 84), EDGE)->GetRect());
    // Its lower lip lies below the screen's edge.
    pager._selectPn = &Picture(bar, At(pager._defaultBottomPos[2], -8, 190, 180), "ui/button_blue")->GetRect();

    // The tabs are added after the highlight, so icons and labels are drawn in front of it. The
    // index i is at once the row in TABS, the position in the pager and the panel number given to
    // the click handler, so a new or moved tab must keep all three in step. The highlight starts
    // at index 2, the home tab.
    for (int i = 0; i < std::ssize(TABS); ++i) {
        // The click captures i by value, because the loop variable is gone by the time of a press,
        // and ui by reference, so ui must still exist then.
        Button* tab = BareButton(bar, TABS[i].name, At(pager._defaultBottomPos[i], 0, 156, 140),
                                 {&ui, [&ui, i] { ui.OnClickChangeUiPanel(i); }});
        // Changing the panel has a sound of its own.
        tab->Self().Get<BtnScale>()->_soundType = ButtonSoundType::None;
        Picture(tab, At(0, 16, 84, 84), TABS[i].icon);
        Label(tab, At(0, -45, 146, 30), Loc(TABS[i].key), 24);
        pager._bottomBtn.emplace_back(&tab->GetRect());
    }
}

}  // namespace drav::LobbyParts
