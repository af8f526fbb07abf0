/*
 * Announces and fires a fan of shots in two steps. Aim stores one guide and one rotation per shot
 * at matching indices, and Fire later launches along exactly these, so without a preceding Aim
 * nothing is shot. Both end with or begin from HideGuides, which leaves no guides behind for the
 * next round.
 */
#include "combat/actors/volley.h"

#include "combat/actors/actor.h"
#include "combat/feedback/guide_2d.h"
#include "foundation/layers.h"

namespace drav {
namespace {

/// The fan starts this many degrees further left for each shot after the first.
constexpr float START_OFFSET_PER_SHOT = 15;
constexpr float LINE_HEIGHT = 0.1f;
constexpr float LINE_WIDTH = 1;
constexpr float LINE_LENGTH = 200;

}  // namespace

void Volley::Load(const Actor& shooter) {
    // An unknown projectile leaves the kind as it was, which is straight at first.
    if (const DefaultBullet* bullet = BulletPool::Instance()->Peek(shooter._projectileName)) {
        _bulletType = bullet->GetBulletType();
    }
}

void Volley::Aim(const Actor& shooter, float circleDiameter) {
    HideGuides();
    _shotAnges.clear();
    const Quat facing = shooter.Self().Rotation();
    const Vec3 up = facing * UP;
    // Three shots with a _spreadAngle of 30 point at -30, 0 and 30 degrees; other spreads shift
    // the fan off centre.
    Quat rotation = AngleAxis(-START_OFFSET_PER_SHOT * static_cast<float>(shooter._shootNum - 1), up) * facing;
    for (int i = 0; i < shooter._shootNum; ++i) {
        const bool arcs = _bulletType == BulletType::ParabolaBullet;
        const Ref<Guide2D> guide = GuidePool::Instance()->RentalObject(arcs ? "CircleGuide" : "LineGuide");
        if (arcs) {
            guide->ShowGuide(shooter._goTarget->Position(), circleDiameter);
        } else {
            guide->ShowGuide(WithY(shooter._muzzle->Position(), LINE_HEIGHT), rotation, LINE_WIDTH, LINE_LENGTH, {},
                             Layer::ALL_WALLS);
        }
        _guides.push_back(guide);
        _shotAnges.push_back(rotation);
        rotation = AngleAxis(static_cast<float>(shooter._spreadAngle), up) * rotation;
    }
}

void Volley::Fire(Actor& shooter, std::optional<float> arcHeight) {
    for (std::size_t i = 0; i < _guides.size(); ++i) {
        DefaultBullet* bullet = BulletPool::Rent(shooter._projectileName, shooter._muzzle->Position(), _shotAnges[i]);
        if (!bullet) break;
        const bool arcs = _bulletType == BulletType::ParabolaBullet;
        // The circle passes to the bullet and leaves an empty slot, so the HideGuides below does
        // not take it away in mid-flight.
        const Ref<Guide2D> circle = arcs ? std::exchange(_guides[i], nullptr) : Ref<Guide2D>();
        if (arcs && arcHeight) bullet->_height = *arcHeight;
        bullet->Init(shooter, shooter._goTarget, shooter._attackPower, shooter._prjSpeed, DefaultBullet::LIFETIME,
                     shooter._prjArea, circle);
        // An arcing shot lands where its circle was placed during Aim, even if the target has
        // moved since.
        bullet->Fire(arcs ? circle->Position() : bullet->Self().Forward());
    }
    HideGuides();
}

void Volley::HideGuides() {
    for (const Ref<Guide2D>& guide : _guides) {
        if (guide) guide->Hide();
    }
    _guides.clear();
}

}  // namespace drav
