/*
 * Fits out empty objects as the run's projectiles, plus a burning wall. Apart from FireWall, each
 * builder hands a Look and a layer mask to Shot, which adds the parts that flying shots share and
 * the bullet component the builder names. ShotTemplates pairs the builders with the names they go
 * by, which can differ from the function names.
 */
#include "combat/projectiles/inside_damage_bullet.h"
#include "combat/projectiles/parabola_bullet.h"
#include "combat/projectiles/reflect_bullet.h"
#include "combat/projectiles/straight_bullet.h"
#include "engine/physics/physics.h"
#include "engine/render/world/trail_renderer.h"
#include "foundation/layers.h"
#include "scenes/art/art.h"
#include "scenes/run/templates.h"

namespace drav {
namespace {

// What a shot's trigger senses: hard walls and the other side, so a monster's shot does not react
// to monsters, nor the hero's to the hero.
constexpr LayerMask MONSTER_SHOT = MaskOf(Layer::HERO) | Layer::HARD_WALLS;
constexpr LayerMask HERO_SHOT = MaskOf(Layer::MONSTER) | Layer::HARD_WALLS;

struct Look {
    std::string_view model;
    float radius;
    Color trail;
    const char* hitEffect;
    const char* hitSound = "";
};

// `Kind` must have _hitEffectName and _hitSFX. It is added last, when the body, sensor and trail
// are already on the object, and returned for further settings.
template <class Kind>
Kind& Shot(Object& object, const Look& look, LayerMask senses) {
    object.SetLayer(Layer::SHOT);
    object.Add<Rigidbody>();
    object.Add<Collider>(Shape::Sphere(look.radius), Collider::Trigger, senses);
    Art::Baked(object, look.model);
    auto& trail = object.Add<TrailRenderer>();
    trail.color = look.trail;
    // A little narrower than the ball: radius 0.35 gives a width of 0.56 against a diameter of
    // 0.7.
    trail.width = look.radius * 1.6f;

    auto& shot = object.Add<Kind>();
    shot._hitEffectName = look.hitEffect;
    shot._hitSFX = look.hitSound;
    return shot;
}

void HexShot(Object& object) {
    Shot<StraightBullet>(object, {"shots/hex", 0.35f, Color::Hex(0xff6ce0), "FX_ShotHit", "BulletHit"}, MONSTER_SHOT);
}

void Fireball(Object& object) {
    Shot<StraightBullet>(object, {"shots/fireball", 0.5f, Color::Hex(0xff9a1f), "FX_FireHit", "BulletHit"},
                         MONSTER_SHOT);
}

void Bomb(Object& object) {
    // It flies over walls and props, so that it always lands on its telegraph.
    Shot<ParabolaShell>(object, {"shots/bomb", 0.3f, Color::Hex(0xfff0d0, 0.7f), "FX_Explosion", "Explosion"},
                        MaskOf(Layer::FLOOR));
}

void CrystalShot(Object& object) {
    const Look look{"shots/crystal", 0.4f, Color::Hex(0xff4f7b), "FX_ShotHit", "BulletHit"};
    Shot<ReflectBullet>(object, look, MaskOf(Layer::HERO));
    // The trigger from Shot senses only the hero. Hard walls are left to this second, solid
    // collider of the same size, so they are met as a contact and not as a trigger event.
    object.Add<Collider>(Shape::Sphere(look.radius), Collider::Solid, Layer::HARD_WALLS);
}

void TrapArrow(Object& object) {
    Shot<StraightKnockBullet>(object, {"shots/arrow", 0.3f, WHITE.WithAlpha(0.7f), "FX_HeroHit"}, MONSTER_SHOT);
}

void Stone(Object& object) {
    // Walls are not in this mask, so unlike the other straight shots a stone does not sense them.
    Shot<StraightBullet>(object, {"props/Boulder", 0.8f, CLEAR, ""}, MaskOf(Layer::HERO));
}

void ThrownBlade(Object& object) {
    Shot<PlayerBullet>(object, {"shots/blade", 0.7f, Color::Hex(0xc8f0ff, 0.6f), "FX_Hit", "Hit2"}, HERO_SHOT);
}

void VenomShot(Object& object) {
    Shot<DotDamageBullet>(object, {"shots/venom", 0.4f, Color::Hex(0x3fbf2a, 0.8f), "FX_VenomHit"}, HERO_SHOT);
}

void FireWall(Object& object) {
    object.SetLayer(Layer::SHOT);
    object.Add<Collider>(Shape::Pillar(0.6f, 1), Collider::Trigger, MaskOf(Layer::MONSTER));
    object.Add<ParticleSystem>("FX_FireWall");
    object.Add<InsideDamageBullet>()._hitSFX = "FireLoop";
}

}  // namespace

std::vector<ObjectInfo> ShotTemplates() {
    return {
        {{"HexShot", HexShot}, 12},        {{"Fireball", Fireball}, 10},        {{"Bomb", Bomb}, 4},
        {{"CrystalShot", CrystalShot}, 6}, {{"ArrowTrapBullet", TrapArrow}, 4}, {{"Stone", Stone}, 0},
        {{"ThrownBlade", ThrownBlade}, 6}, {{"VenomShot", VenomShot}, 20},      {{"FX_FireWall", FireWall}, 12},
    };
}

}  // namespace drav
