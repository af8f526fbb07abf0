/*
 * Builds one object named "Stage" and hangs all that the title shows below it. A single room plan
 * supplies the scenery, the door's row and the palette, so the door matches the walls around it.
 * Hero, monsters and camera are all placed from HERO_SPOT: changing that constant moves the group
 * through the room without altering how it is framed.
 */
#include "scenes/art/title_stage.h"

#include "engine/animation/animator.h"
#include "engine/render/world/camera.h"
#include "scenes/art/art.h"
#include "scenes/art/hero_model.h"
#include "scenes/art/room_scenery.h"

namespace drav {
namespace {

constexpr Vec3 HERO_SPOT{0, 0, 12};
constexpr float CAMERA_PITCH = 36, CAMERA_DISTANCE = 41;

struct Extra {
    std::string_view model;
    /// From the hero.
    Vec3 offset;
    float shadow;
};

// A positive z lies farther from the camera. The dragon ends up at z 12 + 7.5 = 19.5, behind the
// hero, while the boar and the bat stand in front of him.
constexpr Extra EXTRAS[] = {
    {"RedDragon", {0.4f, 0, 7.5f}, 5.5f},  {"Mushling", {-3.7f, 0, 2.6f}, 1.9f}, {"BombGoblin", {4, 0, 2.8f}, 1.7f},
    {"TuskBoar", {-3.6f, 0, -3.2f}, 2.2f}, {"CaveBat", {3.6f, 0, -3}, 1.5f},
};

void BuildHero(Object& stage) {
    Object& hero = Art::Child(stage, "Hero", HERO_SPOT);
    hero.SetLocalScale(1.25f);
    Art::Shadow(hero, 1.9f);
    Art::Effect(hero, "WheelEffect_6").Self().SetLocalScale({1.7f, 1, 1.7f});

    Object& model = hero.AddChild("Model");
    const PlayerEquip& equip = BuildHeroModel(model);
    for (Object* slot : equip._weaponSlot) ItemModel("SquireSword").Instantiate(slot);
    ItemModel("IronHelm").Instantiate(equip._headSlot);
    auto& animator = *model.Get<Animator>();
    animator.Play("Attack");
    animator.speed = 0.6f;
}

}  // namespace

void BuildTitleStage() {
    Object& stage = Object::Create("Stage");
    const RoomPlan plan("title", /*reachedByGate=*/false);
    BuildRoomScenery(stage, plan);
    Art::Still(Art::Child(stage, "Door", RoomPlan::CentreOf(0, plan.ExitDoorRow())), "props/Door", plan.Palette());
    BuildHero(stage);

    for (const auto& [model, offset, shadow] : EXTRAS) {
        Object& extra = Art::Child(stage, std::string(model), HERO_SPOT + offset);
        // They face the hero, but are turned a little to the viewer.
        extra.SetLocalRotation(LookRotation(-offset - FORWARD * 3.5f));
        // The model's name serves twice, as the object's name and as the file under "monsters/".
        Art::Animated(extra, fmt::format("monsters/{}", model));
        Art::Shadow(extra, shadow);
    }

    Object& eye = Art::Child(stage, "Camera", ZERO, {CAMERA_PITCH, 0, 0});
    // The rotation must already be set, because Forward() reads it. The camera aims 3.6 above and
    // 3.3 behind the hero, then backs off 41 along its view. At a pitch of 36 that puts it near
    // (0, 27.7, -17.9).
    eye.SetLocalPosition(HERO_SPOT + Vec3(0, 3.6f, 3.3f) - eye.Forward() * CAMERA_DISTANCE);
    eye.Add<Camera>();
}

}  // namespace drav
