/*
 * Builds a scene in which buttons call the SDK's services and a log well at the bottom shows text.
 * The sign-in and user views sit on objects of their own, while their buttons and fields lie on
 * the main page. The service panels share one area with that page, above the log.
 */
#include "scenes/sdk/sdk_test_scene.h"

#include "online/features/family_policy_checker.h"
#include "scenes/sdk/sdk_panels.h"
#include "scenes/sound_player.h"
#include "sdk_test_scene/gs_log_in_out.h"
#include "sdk_test_scene/gs_log_view.h"
#include "sdk_test_scene/gs_user_view.h"

namespace drav {
namespace {

using namespace Kit;
using namespace SdkTest;
using namespace Velmora;

// Shared by the log and the panels: the well is 290 - 20 = 270 high, and the panel area leaves the
// bottom 290 free. Changing the constant moves both together.
constexpr float LOG_HEIGHT = 290;

void BuildLog(Object* root) {
    Object& well = Named("Log", Well(root, At(Anchor::BOTTOM, 0, LOG_HEIGHT / 2, 700, LOG_HEIGHT - 20)))->Self();
    auto& log = well.Add<GSLogView>();
    log._cotentRect = ScrollColumn(well, Fill(8), 0)->content;
    // The label below starts with height 0 and grows with its own text, so the column's layout is
    // kept from fitting the content as well.
    log._cotentRect->Self().Get<Layout>()->fitsContent = false;
    log._txtLog = Label(log._cotentRect, Sized(660, 0), "", 22, LIME, Anchor::TOP_LEFT);
    log._txtLog->SetFit(Text::Fit::GrowHeight);
    IconButton(well, "Clear", At(Anchor::TOP_RIGHT, -46, -46, 80, 80), Tone::Grey, "icons/trash",
               {&log, &GSLogView::Clear});
}

void BuildSignIn(Object* page) {
    Object& object = Object::Create("GSLogInOut");
    auto& view = object.Add<GSLogInOut>();
    // The age checker is added to the same object, and the view is given a pointer to it before
    // any button can call the view.
    view._ageChecker = &object.Add<FamilyPolicyChecker>();
    Buttons(page, {{"Login", {&view, &GSLogInOut::OnClickLogin}},
                   {"Logout", {&view, &GSLogInOut::OnClickLogOut}},
                   {"Force guest", {&view, &GSLogInOut::OnClickForceGuestLogin}}});
}

void BuildUser(Object* page) {
    auto& view = Object::Create("GSUserView").Add<GSUserView>();
    view._nickname = FieldRow(page, "Nickname");
    view._coin = FieldRow(page, "Coin");
    view._item1 = FieldRow(page, "Item 1");
    view._record1 = FieldRow(page, "Record 1");
    view._idle1 = FieldRow(page, "Idle 1");
    Buttons(page, {{"Show user", {&view, &GSUserView::OnClickShow}}, {"Save user", {&view, &GSUserView::OnClickSave}}});
}

}  // namespace

void BuildSdkTestScene() {
    BuildSoundPlayer();
    Object* root = Root("SdkTest");
    Solid(root, Fill(), NAVY);
    BuildLog(root);

    Object* area = Box(root, "Panels", Fill(0, 0, 0, LOG_HEIGHT));
    Object* page = Page(Box(area, "Main"), "SDK test");
    BuildSignIn(page);
    BuildUser(page);
    Label(page, Sized(680, 56), "Services", 24, GOLD, Anchor::BOTTOM_LEFT);
    // The panels are built right here, while the list of buttons is put together, and what each
    // builder returns becomes its button's action. All of them go into `area`, beside the main
    // page.
    Buttons(page, {{"Ads", BuildAdPanel(area)},
                   {"App events", BuildAppEventPanel(area)},
                   {"Ad history", BuildHistoryPanel(area)}});
    Buttons(page, {{"Share", BuildSharePanel(area)},
                   {"Cross-promo", BuildCrossPromoPanel(area)},
                   {"Post box", BuildPostSample(area)}});
}

}  // namespace drav
