/*
 * Shows a lane that ends at a wall or at full length, then moves the owner along it and hurts the
 * foes inside. BeginSkill fits the marker and the trigger to the lane and starts the casting. The
 * clip's events do the rest: the first turns the trigger on to collect targets, the second hits
 * them and starts the dash, and the last cleans up.
 */
#include "combat/skills/dash_attack.h"

#include "combat/actors/actor.h"
#include "engine/physics/physics.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/layers.h"

namespace drav {
namespace {

constexpr LayerMask LANE_ENDS = MaskOf(Layer::WALL, Layer::MONSTER_LIMIT);
constexpr float CAST_RADIUS = 0.3f;
constexpr float TRIGGER_HEIGHT = 0.2f;
constexpr float KNOCKBACK = 2;

}  // namespace

Vec3 DashAttack::EndOfLane() const {
    const Vec3 start = _actor->Position();
    const Vec3 direction = Self().Forward();
    const auto wall = Physics::SphereCast(start + UP * CAST_RADIUS, CAST_RADIUS, direction, _maxDistance, LANE_ENDS);
    // Stopping short by the body's radius keeps the owner out of the wall: one 3 ahead and a
    // radius of 0.5 leave a lane of 2.5.
    return wall ? WithY(wall->point - direction * _actor->_bodyRadius, start.y) : start + direction * _maxDistance;
}

bool DashAttack::BeginSkill() {
    if (!Skill::BeginSkill()) return false;
    _attackArea->Self().SetActive(true);
    PlayCasting();
    FaceDestination();
    // EndOfLane reads the skill's forward axis, so FaceDestination has to come before this.
    const float length = _attackArea->size.y = Distance(_actor->Position(), EndOfLane());
    // The centre lies half a length ahead, so that the box begins at the owner and not behind it.
    _collider->SetShape(Shape::Box({_attackArea->size.x, TRIGGER_HEIGHT, length}, {0, TRIGGER_HEIGHT, length / 2}));
    MoveOver(_actor->Position());
    _collider->SetEnabled(false);
    return true;
}

void DashAttack::OnAniEvent_SkillStart(std::string_view skillName) {
    if (skillName == CLIP) _collider->SetEnabled(true);
}

void DashAttack::OnAniEvent_SkillAttack(std::string_view skillName) {
    if (skillName != CLIP) return;
    Tweens::Move(_actor->Self(), EndOfLane(), _speed);
    _dashEffect->SetActive(true);
    for (Actor* target : LivingTargets()) {
        target->Knockback(_actor->Position(), KNOCKBACK, false);
        Hit(*target, _skillDamageMulty);
    }
}

void DashAttack::OnAniEvent_SkillEnd(std::string_view skillName) {
    if (skillName == CLIP) OnFinished();
}

void DashAttack::OnFinished() {
    Skill::OnFinished();
    _targets.clear();
    ReleaseOwner();
    _attackArea->Self().SetActive(false);
    _dashEffect->SetActive(false);
    _collider->SetEnabled(false);
}

}  // namespace drav
