/*
 * Repeats a cycle of showing a warning line and then shooting an arrow along it. One routine keeps
 * the time and starts a second for each shot, so the wait for the next line begins as the current
 * one appears.
 */
#include "combat/traps/arrow_trap.h"

#include "combat/actors/player_actor.h"
#include "combat/feedback/guide_2d.h"
#include "combat/projectiles/straight_bullet.h"
#include "foundation/layers.h"
#include "run/actor_manager.h"
#include "tables/data/specs.h"

namespace drav {
namespace {

// Shares of a cycle.
constexpr float BETWEEN_LINES = 0.8f;
constexpr float LINE_TO_SHOT = 0.2f;

constexpr float LINE_HEIGHT = 0.5f;
constexpr float LINE_WIDTH = 1;

}  // namespace

Routine ArrowTrap::KeepShooting() {
    if (_startDelay > 0) co_await Seconds(_startDelay);
    while (true) {
        co_await Seconds(BETWEEN_LINES * _attackPerSecond);
        // The direction is fixed here, so line and arrow agree even if the muzzle moves in
        // between. With a cycle of 2 seconds, the line shows after 1.6 and the shot follows 0.4
        // later.
        StartRoutine(WarnAndShoot(Normalized(_firePos->Position() - Position())));
    }
}

Routine ArrowTrap::WarnAndShoot(Vec3 direction) {
    const Ref<Guide2D> line = GuidePool::Instance()->RentalObject("LineGuide");
    line->ShowGuide(WithY(Position(), LINE_HEIGHT), direction, LINE_WIDTH, _maxDistance, {}, MaskOf(Layer::WALL));
    co_await Seconds(LINE_TO_SHOT * _attackPerSecond);
    line->Hide();

    auto* arrow = dynamic_cast<StraightKnockBullet*>(BulletPool::Rent("ArrowTrapBullet", _firePos->Position()));
    if (!arrow) co_return;
    arrow->Init(AllianceType::Enemy, ActorManager::Instance()->GetPlayer(), _attackPower, _spec->ProjectileSpd,
                DefaultBullet::LIFETIME, _spec->Value1);
    arrow->_knockDist = _spec->Value1;
    arrow->Fire(direction);
}

}  // namespace drav
