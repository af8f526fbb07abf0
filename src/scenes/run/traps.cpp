#include "combat/traps/arrow_trap.h"
#include "combat/traps/blade.h"
#include "combat/traps/swing_blade.h"
#include "combat/traps/trap.h"
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "scenes/art/art.h"
#include "scenes/run/templates.h"
#include "tables/data/table_checks.h"

namespace drav {
namespace {

/// Rows of the trap table.
enum Row { SPIKES = 1, BLADE, PENDULUM, LAUNCHER };
// A table file is refused unless it holds the rows of every trap.
static_assert(LAUNCHER == SCENE_GIMMICKS);

/// Spikes and saws move along and about their own Z, which this points upwards.
constexpr Vec3 Z_UP{-90, 0, 0};

void AddHeroSensor(Object& object, Shape shape) {
    object.Add<Collider>(shape, Collider::Trigger, MaskOf(Layer::HERO));
}

/// Nobody walks through it, and paths lead round it.
void AddPost(Object& trap, Vec3 position, float radius) {
    Object& post = Art::Child(trap, "Post", position);
    post.SetLayer(Layer::OBSTACLE);
    post.SetTag(Tag::OBSTACLE);
    post.Add<Collider>(Shape::Pillar(radius, SOLID_HEIGHT));
}

Gimmick& BuildSpikes(Object& room, Vec3 position) {
    Object& plate = Art::Child(room, "Spikes", position);
    Art::Still(plate, "traps/Trap");

    // The sensor sinks with the spikes, until it is too deep for the hero's feet.
    Object& spikes = Art::Child(Art::Child(plate, "Shaft", ZERO, Z_UP), "Points", -FORWARD);
    Art::Still(spikes, "traps/spikes");
    AddHeroSensor(spikes, Shape::Box({1.1f, 1.1f, 0.2f}, FORWARD * 0.1f));
    auto& trap = spikes.Add<Trap>();
    trap.Index = SPIKES;
    trap._spikeBody = &spikes;
    return trap;
}

Gimmick& BuildBlade(Object& room, Vec3 position) {
    Object& object = Art::Child(room, "Blade", position);
    Art::Still(object, "traps/Blade");
    Art::Shadow(object, 2.8f);
    AddHeroSensor(object, Shape::Pillar(1.2f, SOLID_HEIGHT));

    AddPost(object, ZERO, 0.9f);

    auto& blade = object.Add<Blade>();
    blade.Index = BLADE;
    blade._bladeBody = &Art::Still(Art::Child(object, "Axle", UP * 0.9f, Z_UP).AddChild("Saw"), "traps/saw").Self();
    blade._slashEffect = &Art::Effect(object, "FX_Slash").Self();
    blade._slashEffect->SetActive(false);
    return blade;
}

Gimmick& BuildPendulum(Object& room, Vec3 position) {
    constexpr float PIVOT_HEIGHT = 4.5f, ARM = 3.6f;
    Object& gallows = Art::Child(room, "Pendulum", position);
    Art::Still(gallows, "traps/gallows");
    AddPost(gallows, FORWARD * 1.2f, 0.4f);
    Art::Decal(gallows, "fx/danger_line", {1, 7}, DANGER.WithAlpha(0.45f)).Self().SetLocalRotation(Euler(UP * 90.0f));

    Object& arm = Art::Child(gallows, "Arm", UP * PIVOT_HEIGHT, {45, 90, 0});
    Art::Still(arm, "traps/SwingBlade");
    AddHeroSensor(arm, Shape::Box({0.3f, 1.2f, 2}, -UP * ARM));
    auto& pendulum = arm.Add<SwingBlade>();
    pendulum.Index = PENDULUM;
    pendulum._swingEase = Ease::InOutSine;
    return pendulum;
}

Gimmick& BuildLauncher(Object& room, Vec3 position, float yaw) {
    Object& object = Art::Child(room, "Launcher", position, UP * yaw);
    Art::Still(object, "traps/ArrowTrap");
    Art::Shadow(object, 2.6f);
    object.SetLayer(Layer::WALL);
    object.SetTag(Tag::WALL);
    object.Add<Collider>(Shape::Box({1.8f, SOLID_HEIGHT, 2}, UP * (SOLID_HEIGHT / 2)));

    // It shoots from its own middle towards the muzzle, so the two are level.
    Object& barrel = Art::Child(object, "Barrel", UP * 0.9f);
    auto& launcher = barrel.Add<ArrowTrap>();
    launcher.Index = LAUNCHER;
    launcher._startDelay = yaw > 0 ? 0 : 1.3f;
    launcher._firePos = &Art::Child(barrel, "Muzzle", FORWARD * 1.5f);
    return launcher;
}

}  // namespace

Gimmick* BuildTrap(Object& room, char cell, Vec3 position) {
    switch (cell) {
        case '^': return &BuildSpikes(room, position);
        case '*': return &BuildBlade(room, position);
        case 'P': return &BuildPendulum(room, position);
        case '>': return &BuildLauncher(room, position, 90);
        case '<': return &BuildLauncher(room, position, -90);
        default: return nullptr;
    }
}

}  // namespace drav
