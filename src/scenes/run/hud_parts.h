#pragma once

#include "foundation/object_pool.h"
#include "scenes/kit/kit.h"

// The pieces that `BuildRunDisplay` puts together, each in front of those built before it.

namespace drav {

class Camera;
class GameManager;
class InGameUI;

namespace Hud {

/// Of the ribbons over the world, from the middle of the canvas.
inline constexpr float BANNER_HEIGHT = 370;

/// The buttons that the tutorial brings in one by one.
struct AutoButtons {
    Object* battle;
    Object* fever;
};

/// Plays "clips/<name>.clips" on an object from the start each time it is shown, also while the run is paused.
Object* Animated(Kit::Parent target, const std::string& name);

// hud_bars.cpp
void BuildTopBar(Object& canvas, InGameUI& ui);
void BuildBossBar(Object& canvas, InGameUI& ui);
void BuildNotices(Object& canvas, InGameUI& ui);
void BuildNavigation(Object& canvas, InGameUI& ui, Camera& camera);

// hud_controls.cpp
AutoButtons BuildControls(Object& canvas, InGameUI& ui, GameManager& game);
void BuildTutorial(Object& canvas, InGameUI& ui, AutoButtons buttons);

// hud_popups.cpp
void BuildAbilityChoice(Object& canvas);
void BuildPopups(Object& canvas, InGameUI& ui);

// hud_templates.cpp
std::vector<ObjectInfo> WorldElements();
std::vector<ObjectInfo> FlyInIcons();
Template StateCell();
Template BuffCell();

}  // namespace Hud
}  // namespace drav
