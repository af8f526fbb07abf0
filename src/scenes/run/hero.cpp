/*
 * Turns a bare object into the player's hero. BuildHero adds the physics body and path agent, then
 * the PlayerActor, and hands that actor pointers to the child objects it builds for the model,
 * muzzle, hit point and effects. Sounds and abilities come last, as components on the same object
 * as the actor.
 */
#include "combat/actors/player_actor.h"
#include "combat/events/actor_sfx.h"
#include "combat/events/ani_event_sender.h"
#include "combat/skills/actor_active_ability.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "run/select_level_up.h"
#include "scenes/art/art.h"
#include "scenes/art/hero_model.h"
#include "scenes/run/templates.h"

namespace drav {
namespace {

// The collider, the path agent and the actor's `_bodyRadius` all take this value, so that
// collisions, paths and combat agree on the hero's width.
constexpr float RADIUS = 0.6f;
/// Heavy enough to shoulder through a crowd.
constexpr float MASS = 6;
/// The hero's shots start 0.75 above this.
constexpr float MUZZLE_HEIGHT = 0.3f;
constexpr float SHOT_SPEED = 13;

void AddSounds(Object& object) {
    auto& sounds = object.Add<ActorSFX>();
    sounds._hitSFX = {"Hit1", "Hit2", "Hit3"};
    sounds._criticalHitSFX = {"CriticalHit"};
    sounds._beAttackedSFX = {"PlayerHurt"};
    sounds._deathBeginSFX = {"PlayerDie"};
}

void AddAbilities(Object& object) {
    object.Add<SelectLevelUp>();
    auto& abilities = object.Add<ActorActiveAbility>();
    abilities._posionNobaProjectile = "VenomShot";
    abilities._posionNobaSFX = "PoisonNova";
    abilities._thunderStrokeSFX = "Thunder";
    abilities._shockWaveSFX = "ShockWave";
    abilities._throwWeponSFX = "WeaponThrow";
}

}  // namespace

PlayerActor& BuildHero(Object& object) {
    object.SetLayer(Layer::HERO);
    object.SetTag(Tag::PLAYER);
    object.Add<Rigidbody>().mass = MASS;
    object.Add<Collider>(Shape::Pillar(RADIUS, SOLID_HEIGHT));
    auto& agent = object.Add<PathAgent>();
    agent.radius = RADIUS;
    // Zero leaves the agent no turning of its own, so it steers the position without setting the
    // facing.
    agent.turnSpeed = 0;

    auto& hero = object.Add<PlayerActor>();
    hero._allianceType = AllianceType::Player;
    hero._unitType = UnitType::Hero;
    hero._bodyRadius = RADIUS;
    hero._hpBarOffset = UP * 4.9f;
    hero._hitVFX = "FX_Hit";
    hero._ciriticalVFX = "FX_Critical";
    hero._projectileName = "ThrownBlade";
    hero._prjSpeed = SHOT_SPEED;

    // The half turn about the vertical axis is on the child alone, so the hero's own axes stay as
    // they are.
    Object& model = Art::Child(object, "Model", ZERO, {0, 180, 0});
    BuildHeroModel(model);
    hero._goPlayerModel = &model;
    // Get only looks the renderer up, and nothing else here puts one on the model, so
    // BuildHeroModel has to run first.
    hero._renderer = model.Get<ModelRenderer>();
    hero._aniEventSender = &model.Add<AniEventSender>();
    hero._shadow = &Art::Shadow(object, 1.9f).Self();
    hero._muzzle = &Art::Child(object, "Muzzle", UP * MUZZLE_HEIGHT);
    hero._rangeHitTargets = {&Art::Child(object, "HitPoint", UP * 1.3f)};
    hero._effectPosParent = &object.AddChild("Effects");
    // The aura, like the reach picture below, is built at once and switched off, so the hero
    // starts without it and the actor holds a pointer to show it by.
    hero._attackPowerUpEffect = &Art::Effect(object, "FX_PowerAura").Self();
    hero._attackPowerUpEffect->SetActive(false);
    hero._sprSkillRange = &Art::Still(object.AddChild("Reach"), "reach").Self();
    hero._sprSkillRange->SetActive(false);

    AddSounds(object);
    AddAbilities(object);
    return hero;
}

}  // namespace drav
