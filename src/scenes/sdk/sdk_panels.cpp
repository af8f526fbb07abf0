/*
 * Builds the panels of the SDK test scene out of kit widgets. A panel function normally calls
 * AddPanel for a view and a page, fills the page from top to bottom with rows whose callbacks are
 * methods of that view, and hands the view the widgets it works with. It returns the callback that
 * opens the panel. The post-box sample is put together separately, because it has a login
 * component in place of such a view.
 */
#include "scenes/sdk/sdk_panels.h"

#include "engine/services/video_player.h"
#include "online/records/user_history_data.h"
#include "scenes/sdk/sdk_templates.h"
#include "sdk_test_scene/dummy_post.h"
#include "sdk_test_scene/gs_ad_view.h"
#include "sdk_test_scene/gs_app_event_view.h"
#include "sdk_test_scene/gs_cross_promo_view.h"
#include "sdk_test_scene/gs_history_view.h"
#include "sdk_test_scene/gs_share_view.h"

namespace drav::SdkTest {
namespace {

using namespace Kit;
using namespace Velmora;

// Headings, button rows, counters, switch grids and field rows are all this wide, and the widths
// inside them are worked out from it.
constexpr float WIDTH = 680;
constexpr float ROW_HEIGHT = 80;
// Serves both as the space between the rows of a page and as the space between the buttons of one
// row; Buttons counts on the latter.
constexpr float GAP = 8;

Object* Sheet(Object* area, const char* name, Callback<> onBack) {
    Object* sheet = Blocker(area, name, NAVY);
    IconButton(sheet, "Back", At(Anchor::TOP_LEFT, 60, -54, 84, 84), Tone::Blue, "icons/back", std::move(onBack));
    return sheet;
}

// `View` needs OnClickBack, which is used here both for the back button and to put the new panel
// away at once. The page is still filled afterwards, while the panel is closed.
template <class View>
std::pair<View*, Object*> AddPanel(Object* area, const char* name, const char* heading) {
    // The back button gets an empty callback because the view it should call does not exist until
    // the sheet does.
    Object* sheet = Sheet(area, name, {});
    auto& view = sheet->Add<View>();
    // This has to come before Page and its rows: the back button is found by type, and so far it
    // is the only button that Sheet has put there.
    sheet->GetInChildren<Button>()->onClick.Add(&view, &View::OnClickBack);
    view.OnClickBack();
    return {&view, Page(sheet, heading)};
}

void Heading(Object* page, const char* text) {
    Label(page, Sized(WIDTH, 40), text, 24, GOLD, Anchor::LEFT);
}

Toggle* Switch(Object* grid, const std::string& caption) {
    return Checkbox(grid, caption, Fill(), caption);
}

// Two columns, with an odd switch taking a row to itself: 6 switches need 3 rows and a height of
// 192, and 3 switches need 2 rows and 128.
Object* SwitchGrid(Object* page, size_t count) {
    constexpr float HEIGHT = 64;
    return Grid(page, Sized(WIDTH, static_cast<float>((count + 1) / 2) * HEIGHT), {WIDTH / 2, HEIGHT}, 0);
}

/// Switches of which the one pressed last is on.
std::vector<Ref<Toggle>> Choices(Object* page, const std::vector<std::pair<std::string, Callback<>>>& choices) {
    Object* grid = SwitchGrid(page, choices.size());
    std::vector<Ref<Toggle>> toggles;
    for (const auto& choice : choices) toggles.push_back(Switch(grid, choice.first));
    // A second loop, because each handler keeps its own copy of the whole list. A copy taken while
    // the list was still growing would lack the later switches, and they would stay on.
    for (size_t i = 0; i < choices.size(); ++i) {
        // The handler hangs on the click and not on the value, since it sets the values of all the
        // switches itself. `choose` is copied because `choices` may be gone by the time of the
        // click.
        toggles[i]->onClick.Add(grid, [toggles, i, choose = choices[i].second] {
            // The pressed switch is set as well, so pressing the one that is already on leaves it
            // on. The choice is reported only after the whole group agrees.
            for (size_t other = 0; other < toggles.size(); ++other) toggles[other]->SetOn(other == i);
            choose();
        });
    }
    return toggles;
}

// Returns the number's label, not the row, so that a view can write the count into it. Until then
// it reads "0".
Text* Counter(Object* page, const char* caption, Callback<> reset) {
    Object* row = Box(page, caption, Sized(WIDTH, ROW_HEIGHT));
    Text* value = Label(row, At(80, 0, 140, 40), "0", 30, GOLD);
    Label(row, At(Anchor::LEFT, 170, 0, 340, 40), caption, 24, PALE, Anchor::LEFT);
    TextButton(row, "Reset", At(Anchor::RIGHT, -84, 0, 168, ROW_HEIGHT), Tone::Blue, "Reset", std::move(reset));
    return value;
}

void BuildPostCell(Object& row) {
    Put(row, Sized(580, 130));
    Card(row, Fill());
    auto& cell = row.Add<DummyCellPost>();
    cell._brnReceive = TextButton(row, "Receive", At(Anchor::RIGHT, -92, 0, 160, 84), Tone::Green, "Receive");
    UseBuiltinTexts(cell._brnReceive);
    cell._txtTitle = Label(row, At(Anchor::LEFT, 210, 36, 380, 36), "", 28, WHITE, Anchor::LEFT);
    cell._txtDesc = Label(row, At(Anchor::LEFT, 210, 0, 380, 30), "", 22, PALE, Anchor::LEFT);
    cell._txtExpireTime = Label(row, At(Anchor::LEFT, 210, -34, 380, 30), "", 22, GOLD, Anchor::LEFT);
    // The cell made from this is the pattern for the list, so it starts inactive and does not show
    // up as an empty post.
    row.SetActive(false);
}

Object* BuildPostBox(Object* parent) {
    const Dialog dialog = Popup(parent, "PostBox", {650, 820}, "Post box");
    auto& post = dialog.root->Add<DummyPost>();
    post._btnClose = CloseButton(dialog.window, {});
    post._btnAllReceive =
        TextButton(dialog.window, "Receive all", At(Anchor::BOTTOM, 150, 72, 280, 92), Tone::Yellow, "Receive all");
    UseBuiltinTexts(dialog.window);

    TextButton(dialog.window, "Add local post", At(Anchor::BOTTOM, -150, 72, 280, 92), Tone::Blue, "Add local post",
               {&post, &DummyPost::OnClickAddSample});
    // The bottom margin of 134 clears the two buttons, which are centred at 72 and 92 high and so
    // reach up to 118.
    ScrollView* list = ScrollColumn(Well(dialog.window, Fill(24, 64, 24, 134)), Fill(), 10);
    // The pattern sits in the list's own content. It is looked up as CellPost, although
    // BuildPostCell adds a DummyCellPost.
    post._cellPostClone = Template("Post", BuildPostCell).Instantiate(&list->content->Self()).Get<CellPost>();
    post._goLoadingTxt = &Hidden(Label(dialog.window, Sized(400, 50), "Loading...", 32))->Self();
    return dialog.root;
}

}  // namespace

// The ribbon is centred 56 below the top and is 88 high, so it ends at 100; the column starts at
// 104. What is returned is the scrolled content, so rows added to it are stacked and scroll
// together.
Object* Page(Parent parent, const char* heading) {
    Ribbon(parent, At(Anchor::TOP, 0, -56, 440, 88), heading);
    return &ScrollColumn(parent, Fill(0, 104, 0, 0), GAP)->content->Self();
}

void Buttons(Object* page, const std::vector<std::pair<std::string, Callback<>>>& buttons) {
    Object* row = Row(page, Sized(WIDTH, ROW_HEIGHT), GAP);
    // One GAP is added to the width because n buttons have only n - 1 gaps. Two buttons get 688 /
    // 2 - 8 = 336 each, and 336 + 8 + 336 fills the 680; four get 164 each. With no buttons the
    // result is not used, as the loop does not run.
    const float width = (WIDTH + GAP) / static_cast<float>(buttons.size()) - GAP;
    for (const auto& [caption, onClick] : buttons) {
        TextButton(row, caption, Sized(width, ROW_HEIGHT), Tone::Blue, caption, onClick)
            ->Self()
            .GetInChildren<Text>()
            ->SetFontSize(26);
    }
}

InputField* FieldRow(Object* page, const char* caption) {
    Object* row = Box(page, "Row", Sized(WIDTH, 64));
    // The caption keeps the left 130 units and the field begins at 136, which leaves 6 between
    // them. A longer caption has to fit into those 130.
    Label(row, Fill(0, 0, WIDTH - 130, 0), caption, 24, PALE, Anchor::LEFT);
    return Field(row, caption, Fill(136, 0, 0, 0), "");
}

Callback<> BuildAdPanel(Object* area) {
    using V = GSADView;
    const auto [view, page] = AddPanel<V>(area, "AdPanel", "Ads");
    // AdMob is shown as chosen from the start. Choices hooks its callbacks to clicks, so this
    // marks the switch without counting as a press of it.
    Choices(page, {{"AdMob", {view, &V::OnValueChangeAdMob}}, {"MoPub", {view, &V::OnValueChangeMoPub}}})
        .front()
        ->SetOn(true);
    // These two are independent of each other, so they are plain switches that listen to the value
    // and not a Choices group.
    Object* switches = SwitchGrid(page, 2);
    Switch(switches, "Banner")->onValueChanged.Add(view, &V::OnValueChangeShowBanner);
    Switch(switches, "Ad-free")->onValueChanged.Add(view, &V::OnValueAdFree);
    Buttons(page, {{"Rewarded", {view, &V::OnClickShowRewardAD}},
                   {"Interstitial", {view, &V::OnClickShowInterstitial}},
                   {"Enter lobby", {view, &V::OnClickEnterLobby}}});
    Buttons(page,
            {{"Multiple ad 1", {view, &V::OnClickMultipleAd_1}}, {"Multiple ad 2", {view, &V::OnClickMultipleAd_2}}});
    // The view receives the two number labels and the reset buttons call back into it, so the
    // counts themselves are kept outside this function.
    view->_txtLobbyEnterCount = Counter(page, "Lobby entries", {view, &V::OnClickResetEnterLobbyCount});
    view->_txtConnectedTime = Counter(page, "Seconds connected", {view, &V::OnClickResetConnectedTime});

    // The two headings read as one sentence, each above a group of its own. A press in one group
    // leaves the other as it is, and neither group has a switch turned on here.
    Heading(page, "Interstitials are allowed");
    Choices(page, {{"40 s after connecting", {view, &V::OnValueChangeAfterConnect}},
                   {"From the 3rd launch", {view, &V::OnValueLaunchingAfterFewCounts}},
                   {"Every 2nd launch", {view, &V::OnValueLaunchingAt2Times}},
                   {"10 s after an ad", {view, &V::OnValue10secAfterWatchingAd}}});
    Heading(page, "and are shown at");
    Choices(page, {{"The first entry", {view, &V::OnValueEnterLobbyFiresTime}},
                   {"Every 3rd, if no ad", {view, &V::OnValueReturnLobby5TimesNoAd}},
                   {"Every 3rd entry", {view, &V::OnValueReturnLobby5Times}},
                   {"Entry 10 s after an ad", {view, &V::OnValueReturnLobby10SecLastAd}},
                   {"Return after 10 s", {view, &V::OnValueInactiveApp}},
                   {"No time", {view, &V::OnValueNoneInterstitial}}});
    return {view, &V::OnClickShow};
}

Callback<> BuildAppEventPanel(Object* area) {
    using V = GSAppEventView;
    const auto [view, page] = AddPanel<V>(area, "AppEventPanel", "App events");
    Buttons(page,
            {{"Initialise", {view, &V::InitAppEventManager}}, {"Coin flow", {view, &V::OnClickSendCurrencySinkCoin}}});
    Buttons(page,
            {{"Game started", {view, &V::OnClickSendGameStarted}}, {"Game ended", {view, &V::OnClickSendGameEnded}}});
    Buttons(page, {{"First-launch funnel", {view, &V::OnClickSendInitLaunchFunnel}},
                   {"Launch funnel", {view, &V::OnClickSendLaunchFunnel}}});
    Buttons(page, {{"Rewarded ad paid", {view, &V::OnclickSendRewardAdRewared}},
                   {"Multiple ad paid", {view, &V::OnclickSendMultipleAdRewared}}});
    Buttons(page, {{"Ad prompt", {view, &V::OnClickShowDoubleChance}},
                   {"Multiple ad started", {view, &V::OnClickTestProtocoalAd}}});
    Paragraph(page, Sized(WIDTH, 100),
              "What the three services receive is written under \"events\" in the data folder.", 24, PALE);
    return {view, &V::OnClickShow};
}

Callback<> BuildHistoryPanel(Object* area) {
    using V = GSHistoryView;
    using H = UserHistoryData;
    const auto [view, page] = AddPanel<V>(area, "HistoryPanel", "Ad history");
    // Turns a counting method of the history data into a button callback that goes through the
    // view's OnClickCount, so one view method serves all the counters. `view = view` makes an
    // ordinary variable of the structured binding, which could not be captured directly before
    // C++20.
    const auto count = [view = view](V::Counter add) {
        return Callback<>(view, [view, add] { view->OnClickCount(add); });
    };

    Buttons(page, {{"Load", {view, &V::OnClickLoad}}, {"Save", {view, &V::OnClickSave}}});
    view->_createdField = FieldRow(page, "Created");
    view->_bannerField = FieldRow(page, "Banner");
    Buttons(page, {{"Click", count(&H::AddBannerClickCount)}});
    view->_interstitialField = FieldRow(page, "Interstitial");
    Buttons(page, {{"Start", count(&H::AddInterstitialStartCount)},
                   {"Complete", count(&H::AddInterstitialCompleteCount)},
                   {"Skip", count(&H::AddInterstitialSkipCount)},
                   {"Click", count(&H::AddInterstitialClickCount)}});
    view->_rewardedField = FieldRow(page, "Rewarded");
    Buttons(page, {{"Start", count(&H::AddRewardedAdStartCount)},
                   {"Complete", count(&H::AddRewardedAdCompleteCount)},
                   {"Reward", count(&H::AddRewardedAdRewardedCount)}});
    view->_multipleField = FieldRow(page, "Multiple");
    Buttons(page, {{"Start", count(&H::AddMultipleAdStartCount)},
                   {"Complete", count(&H::AddMultipleAdCompleteCount)},
                   {"Reward", count(&H::AddMultipleRewardedCount)},
                   {"Skip", count(&H::AddMultipleAdSkipCount)}});
    // These three fields get smaller text that wraps, while Created and Banner keep the look that
    // FieldRow gave them. Get() yields plain pointers, so that the list has a single element type.
    for (InputField* json : {view->_interstitialField.Get(), view->_rewardedField.Get(), view->_multipleField.Get()}) {
        json->label->SetFontSize(22);
        json->label->SetFit(Text::Fit::Wrap);
    }
    return {view, &V::OnClickShow};
}

Callback<> BuildSharePanel(Object* area) {
    using V = GSShareView;
    const auto [view, page] = AddPanel<V>(area, "SharePanel", "Share");
    // The view is given the picture and both labels themselves, so it can reach what the panel
    // displays.
    view->_img = Picture(page, Sized(600, 300), "ui/logo");
    view->_subject = Label(page, Sized(WIDTH, 56), "Come and play Drav", 36);
    view->_text = Label(page, Sized(WIDTH, 70), "Whirl through the dungeon with me!", 26, PALE);
    Buttons(page, {{"Text", {view, &V::OnClickSendText}},
                   {"With image", {view, &V::OnClickSendTextWithImage}},
                   {"Screenshot", {view, &V::OnClickScreenShot}}});
    Paragraph(page, Sized(WIDTH, 100), "A picture is written to \"cache/SharedImage.png\" in the data folder.", 24,
              PALE);
    return {view, &V::OnClickShow};
}

Callback<> BuildCrossPromoPanel(Object* area) {
    using V = GSCrossPromoView;
    const auto [view, page] = AddPanel<V>(area, "CrossPromoPanel", "Cross-promotion");
    Buttons(page, {{"Play", {view, &V::OnClickPlay}}, {"Stop", {view, &V::OnClickStop}}});
    view->youbuteUrl = "https://video.invalid/sample";
    view->destinationUrl = "com.velmora.sample";

    // The component, its video player and its widgets all belong to this box. Only the frame below
    // is hidden, so the component's own object stays active while there is nothing to show.
    Object* banner = Box(page, "CrossPromo", Sized(WIDTH, 460));
    auto& promo = banner->Add<CrossPromo>();
    view->_crossPromo = &promo;
    promo._player = &banner->Add<VideoPlayer>();
    // The frame is itself the button, so the video and the game's name lie inside the area that
    // can be pressed.
    promo._renderFrame =
        &Hidden(BareButton(banner, "Promo", Fill(10), {&promo, &CrossPromo::OnClickPromoBanner}))->Self();
    Card(promo._renderFrame, Fill());
    // The frame is 440 high, so this backdrop spans 83 to 413 above its lower edge. The name below
    // spans 20 to 68, and the two do not overlap.
    promo._renderBgRT = &Solid(promo._renderFrame, At(0, 28, 620, 330), BLACK)->GetRect();
    // Starts as a square in the middle of the wider backdrop, which leaves black at both sides.
    promo._renderTarget = Solid(promo._renderBgRT, Sized(330, 330), BLACK);
    promo._gameName = Label(promo._renderFrame, At(Anchor::BOTTOM, 0, 44, 600, 48), "", 34);
    return {view, &V::OnClickShow};
}

/// Unlike the panels it is inactive until it is shown, because it signs in as a guest when it starts.
Callback<> BuildPostSample(Object* area) {
    // Hidden before the login component is added further down, so that component is never on an
    // active object while the sample is being built. Adding it to a visible box could start the
    // sign-in too early.
    Object* sample = Hidden(Box(area, "PostSample"));
    // There is no view to close the sample, so the back button switches off its root, and with it
    // the sheet and the post box.
    Object* page = Page(Sheet(sample, "Sheet", {sample, [sample] { sample->SetActive(false); }}), "Post-box sample");
    Object* box = BuildPostBox(sample);

    auto& login = sample->Add<DummyPostLogin>();
    login._txtUid = Label(page, Sized(WIDTH, 80), "", 32);
    // Of the three states only this one starts visible. The failure text and the button are
    // hidden, and the login component holds all three so that it can swap them.
    login._goLoading = &Label(page, Sized(WIDTH, 80), "Signing in as a guest...", 28, PALE)->Self();
    login._goLoadingFaill = &Hidden(Label(page, Sized(WIDTH, 80), "Signing in failed.", 28, CRIMSON))->Self();
    login._goPostBtn = &Hidden(TextButton(page, "Open", Sized(360, 100), Tone::Yellow, "Open the post box",
                                          {box, [box] { box->SetActive(true); }}))
                            ->Self();
    return {sample, [sample] { sample->SetActive(true); }};
}

}  // namespace drav::SdkTest
