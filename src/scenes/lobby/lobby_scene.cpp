/*
 * Puts the whole lobby together: a pager with four panels, the two bars, the popups, and the wait
 * screen on top. BuildLobbyScene first makes the pager, whose panels the builders then fill, and
 * passes DravUi and the pager to the parts that need them. DravUi's own links to the pager, the
 * popups' parent, the alerts and the wait screen are set last, so builders must not read them.
 */
#include "scenes/lobby/lobby_scene.h"

#include "engine/animation/animator.h"
#include "foundation/back_key_observer.h"
#include "foundation/ui_simple_alert.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/lobby/drav_ui.h"
#include "screens/lobby/lobby_places.h"
#include "screens/lobby/scroll_manager.h"

namespace drav {
namespace {

using namespace Kit;
using namespace LobbyParts;

constexpr float TOP_BAR_HEIGHT = 112;
constexpr float TAB_BAR_HEIGHT = 140;
/// A drag this much short of half the screen already turns the page.
constexpr float PAGE_TURN_EASE = 240;

// The order of PANELS must match the numbers in LobbyPanel, by which BuildLobbyScene picks the
// panels.
ScrollManager& BuildPager(Object& root) {
    constexpr const char* PANELS[] = {"ShopPanel", "EquipmentPanel", "HomePanel", "OptionsPanel"};
    Object& object = *Box(root, "Pager", Fill(0, TOP_BAR_HEIGHT, 0, TAB_BAR_HEIGHT));
    auto& view = object.Add<ScrollView>(ScrollView::Kind::HorizontalStrip);
    auto& pager = object.Add<ScrollManager>();
    view.onBeginDrag.Add(&pager, &ScrollManager::OnBeginDrag);
    view.onEndDrag.Add(&pager, &ScrollManager::OnEndDrag);

    view.content = pager._scrollPanel = Put(object.AddChild("Strip"), Sized(0, 0));
    // Read after the pager has been placed between the bars, since each page takes exactly this
    // size.
    const Vec2 size = view.GetRect().Size();
    for (const char* name : PANELS) {
        // The panels already added give the offset: with a width of 720 the pages start at 0, 720,
        // 1440 and 2160.
        const float x = size.x * pager._panelList.size();
        pager._panelList.emplace_back(Put(view.content->Self().AddChild(name), At(x, 0, size.x, size.y)));
    }
    // After a drag of 120 to the left the current page is at -120 and the next at 600, both 360
    // away from the mark at 240. Any further and the next page is the nearer one.
    pager._center = {Box(object, "NextMark", At(PAGE_TURN_EASE, 0, 0, 0)),
                     Box(object, "PreviousMark", At(-PAGE_TURN_EASE, 0, 0, 0))};
    return pager;
}

Object* BuildNetworkWait(Object& root) {
    Object* blocker = Hidden(Blocker(root, "NetworkWait"));
    Image* shade = Named("Waiting", Solid(blocker, Fill(), INK.WithAlpha(0.5f)));
    Named("Spinner", Picture(shade, Sized(120, 120), "icons/replay"));
    blocker->Add<Animator>(AnimatorController::Load("network_wait"));
    blocker->Add<BackKeyTaker>();
    return blocker;
}

void BuildAlert(Object& alert) {
    Put(alert, Fill());
    const Dialog dialog = Popup(alert, "Notice", {560, 340}, Loc("Lobby_AlertTitle"));
    // Popup leaves its root inactive, but an alert has to be visible as soon as it is made from
    // its template.
    dialog.root->SetActive(true);
    Paragraph(dialog.window, At(0, 40, 480, 100), Loc("Lobby_Alert"), 30);
    // Destroys the whole alert, not just the dialog inside it, so each showing needs a new
    // instance.
    TextButton(dialog.window, "Confirm", At(0, -90, 240, 96), Tone::Green, Loc("Lobby_Ok"), {&alert, &Object::Destroy});
    alert.Add<UISimpleAlert>()._rtBg = &RectTransform::Of(*dialog.window);
}

}  // namespace

void BuildLobbyScene() {
    Object::Create("BackKeyObserver").Add<BackKeyObserver>();
    Object& root = *Root("Lobby");
    auto& ui = root.Add<DravUi>();
    ScrollManager& pager = BuildPager(root);
    BuildTabBar(*Box(root, "TabBar", At(Anchor::BOTTOM, 0, TAB_BAR_HEIGHT / 2, CANVAS_SIZE.x, TAB_BAR_HEIGHT)), ui,
                pager);
    BuildTopBar(*Box(root, "TopBar", At(Anchor::TOP, 0, -TOP_BAR_HEIGHT / 2, CANVAS_SIZE.x, TOP_BAR_HEIGHT)));

    // In the order in which their popups can come to lie on one another.
    Object& popups = *Box(root, "Popups");
    const auto panel = [&](int number) -> Object& { return pager._panelList[number]->Self(); };
    // The builders run in the order of the popups' layers, not in that of the pages, so moving a
    // call changes which popup covers which.
    BuildEquipmentPanel(panel(LobbyPanel::EQUIPMENT), popups);
    BuildShopPanel(panel(LobbyPanel::SHOP), popups);
    BuildInventoryPopups(popups, ui);
    ui._popupEnergy = BuildEnergyPopup(popups);
    BuildOptionsPanel(panel(LobbyPanel::OPTIONS), popups);
    BuildHomePanel(panel(LobbyPanel::HOME), popups);

    ui._scScroll = &pager;
    ui._trCvsPopupParent = &popups;
    ui._uiAlert = Template("Alert", BuildAlert);
    ui._uiNotice = Template("RequestNotice", BuildRequestNotice);
    // A child of the root added after `Popups`, so it covers the bars and every popup under that
    // object.
    ui._pnNetworkLoading = BuildNetworkWait(root);
}

}  // namespace drav
