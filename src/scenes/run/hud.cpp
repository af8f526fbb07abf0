/*
 * Assembles the run's display on one canvas, with InGameUI as the shared record: most builders get
 * it and store there the pieces it will drive. The order of the calls is also the order of depth,
 * from the world elements at the back to the loading cover in front. BuildControls has to precede
 * BuildTutorial, which takes the buttons it returns.
 */
#include "scenes/run/hud.h"

#include "engine/animation/animator.h"
#include "engine/render/world/camera.h"
#include "foundation/back_key_observer.h"
#include "run/hud/double_touch_event.h"
#include "run/hud/in_game_ui.h"
#include "run/hud/in_game_ui_element.h"
#include "run/hud/screen_adapters.h"
#include "run/hud/ui_drop_item.h"
#include "scenes/run/hud_parts.h"

namespace drav {
namespace {

using namespace Kit;

Image* EdgeGlow(Parent parent, Color color) {
    Image* glow = Picture(parent, Fill(), "ui/edge_glow", color);
    glow->hollow = true;
    return glow;
}

void BuildScreenFlashes(Object& canvas, InGameUI& ui) {
    ui._playerHitView = Hud::Animated(Named("HitView", Hidden(EdgeGlow(canvas, CRIMSON))), "hit_view");

    ui._feverUiEffect = Hidden(Box(canvas, "FeverEffect"));
    Hud::Animated(EdgeGlow(ui._feverUiEffect, FLAME), "fever_glow");
    // One burst of embers on each side; as children of the hidden box, they appear and vanish with
    // the glow.
    for (const float x : {-330.0f, 330.0f})
        Effect(ui._feverUiEffect, x, -640, "FX_FeverEmbers")->Add<UIParticleScaler>();
}

}  // namespace

// Returns the target itself, so a call can wrap the making of a piece and its result can go
// straight into a field.
Object* Hud::Animated(Parent target, const std::string& name) {
    target.object.Add<Animator>(AnimatorController::Load(name)).realTime = true;
    return &target.object;
}

void BuildRunDisplay(GameManager& game, Camera& camera) {
    Object& canvas = *Root("InGameUI");
    canvas.Add<BackKeyObserver>();
    canvas.Add<DoubleTouchEvent>();
    auto& ui = canvas.Add<InGameUI>();
    ui._cameraTransfrom = &camera.Self();
    Object::Create("InGameUIPool").Add<InGameUIPool>()._prefabInfos = Hud::WorldElements();

    ui._trEnemyHpParent = Box(canvas, "WorldElements");
    BuildScreenFlashes(canvas, ui);
    Hud::BuildNavigation(canvas, ui, camera);
    const Hud::AutoButtons autoButtons = Hud::BuildControls(canvas, ui, game);
    Hud::BuildTopBar(canvas, ui);
    Hud::BuildBossBar(canvas, ui);
    Hud::BuildNotices(canvas, ui);
    Box(canvas, "FlyIns")->Add<UIDropItemPool>()._prefabInfos = Hud::FlyInIcons();
    Hud::BuildTutorial(canvas, ui, autoButtons);
    Hud::BuildAbilityChoice(canvas);
    Hud::BuildPopups(canvas, ui);
    // Built last to lie over everything, popups included, and not hidden as they are, so the
    // display starts out covered.
    ui._pnLoading = Blocker(canvas, "LoadingCover", INK);
}

}  // namespace drav
