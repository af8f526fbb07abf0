/*
 * Assembles three monster skills as templates: a breath, a dash and a falling bone. Each builder
 * adds the skill component, sets its timing, then creates the sensor, floor warning and effects
 * and stores pointers to them in the component. The warnings start hidden, as do the breath and
 * the dash dust.
 */
#include "combat/skills/bone_stamp.h"
#include "combat/skills/dash_attack.h"
#include "combat/skills/flame_breath.h"
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "scenes/art/art.h"
#include "scenes/run/templates.h"

namespace drav {
namespace {

Collider& HeroSensor(Object& object, Shape shape) {
    return object.Add<Collider>(shape, Collider::Trigger, MaskOf(Layer::HERO));
}

// Hands back the component it was given, so that a part can be created, hidden and stored in one
// expression.
template <class T>
T& Hidden(T& component) {
    component.Self().SetActive(false);
    return component;
}

void BuildFlameBreath(Object& object) {
    auto& skill = object.Add<FlameBreath>();
    skill._castingTime = 0.5f;
    skill._coolTime = 6;
    skill._hitEffectName = "FX_FireHit";
    // The sensor and the warning both take their size from _distance, so a different distance has
    // to be set before this line. The decal is twice as wide because _distance is a radius.
    skill._collider = &HeroSensor(object, Shape::Pillar(skill._distance, SOLID_HEIGHT));
    skill._efftectArea = &Hidden(Art::Decal(object, "fx/danger_fan", Vec2(2 * skill._distance), DANGER)).Self();
    skill._gorundFlameEffect = &Hidden(Art::Effect(object, "FX_GroundFlame")).Self();
    skill._muzzle = &object.AddChild("Muzzle");

    // The breath is aimed from the muzzle, which is low enough for shots, at the floor before the dragon. The flames
    // undo that aim, to leave the mouth level.
    constexpr Vec3 AIM = Vec3(0, 0, 3) - DRAGON_MUZZLE, MOUTH = Vec3(0, 3.2f, 3.8f) - DRAGON_MUZZLE;
    Object& breath = skill._muzzle->AddChild("Breath");
    // AIM is (0, -1.8, 1.5), a downward slope from the muzzle. Once the muzzle is turned along it,
    // this inverse cancels the turn, both for the flames' rotation and for their offset, which
    // ends up at MOUTH, (0, 1.4, 2.3) from the muzzle.
    const Quat level = Inverse(LookRotation(AIM));
    Art::Effect(breath, "FX_Breath", level * MOUTH).Self().SetLocalRotation(level);
    breath.SetActive(false);
    skill._breathEffect = &breath;
}

void BuildDashAttack(Object& object) {
    constexpr float LANE_WIDTH = 3.4f;
    auto& skill = object.Add<DashAttack>();
    skill._castingTime = 0.6f;
    skill._coolTime = 4;
    skill._maxDistance = 9;
    skill._attackArea = &Hidden(Art::Decal(object, "fx/danger_line", {LANE_WIDTH, 0}, DANGER));
    // The decal starts with no length. With the pivot at the middle of its near edge, it grows
    // away from the monster and not to both sides.
    skill._attackArea->pivot = {0.5f, 0};
    skill._dashEffect = &Hidden(Art::Effect(object, "FX_Dust", FORWARD * 1.5f)).Self();
    skill._collider = &HeroSensor(object, Shape::Box(ONE));
}

void BuildBoneStamp(Object& object) {
    constexpr float RADIUS = 1.7f;
    auto& skill = object.Add<BoneStamp>();
    skill._castingTime = 1.1f;
    skill._coolTime = 3.5f;
    // Above the top of the picture, where it waits between blows.
    skill._topPos = 60;
    skill._speed = 0.35f;
    skill._sfx = "BoneStamp";
    skill._vfx = "FX_Slam";
    HeroSensor(object, Shape::Pillar(RADIUS, SOLID_HEIGHT));
    // The mark is 4.4 across and the sensor 3.4, so the warning reaches half a unit beyond the
    // blow.
    skill._shadow = &Hidden(Art::Decal(object, "fx/danger_mark", Vec2(2 * RADIUS + 1), WHITE));
    skill._body = &Art::Still(Art::Child(object, "Bone", UP * skill._topPos), "shots/bone_stamp").Self();
}

}  // namespace

std::vector<Template> SkillTemplates() {
    return {{"FlameBreath", BuildFlameBreath}, {"BossDashAttack", BuildDashAttack}, {"BoneStamp", BuildBoneStamp}};
}

}  // namespace drav
