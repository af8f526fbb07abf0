/*
 * Builds the templates from which the actor pool makes the monsters and bosses of a run.
 * MonsterTemplates turns the rows of MONSTERS into templates, and each template calls its row's
 * function on a new object. That function lets Monster assemble the parts common to all kinds,
 * then adds weapons, a muzzle or boss settings through the helpers. Order matters: the helpers
 * look up the sounds, the rigidbody and the radius that Monster has set, and a kind's own
 * exceptions must follow the helper whose values they replace. Champion changes come last, on the
 * finished monster.
 */
#include "combat/actors/around_range_actor.h"
#include "combat/actors/dash_actor.h"
#include "combat/actors/melee_actor.h"
#include "combat/actors/range_actor.h"
#include "combat/actors/red_dragon.h"
#include "combat/actors/reflect_actor.h"
#include "combat/actors/skeleton_king_actor.h"
#include "combat/actors/slime_king_actor.h"
#include "combat/actors/turtle_king_actor.h"
#include "combat/events/actor_sfx.h"
#include "combat/events/ani_event_sender.h"
#include "combat/events/weapon.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "scenes/art/art.h"
#include "scenes/run/templates.h"

namespace drav {
namespace {

/// A lunge or a knock-back carries a monster about a tenth of its starting speed in units.
constexpr float WALKER_DRAG = 10;
constexpr float BOSS_MASS = 60;

struct Body {
    std::string_view model;
    float radius;
    // Places the health bar and the hit point only; the collider is SOLID_HEIGHT tall for every
    // kind.
    float height;
    /// For a kind that neither attacks nor walks by a path.
    bool rolls = false;
};

// Derives the measures from the body: a GraveHound of radius 0.7 and height 2 gets its health bar
// at 3.2, its hit point at 1.2 and a shadow of 1.89. What it sets are defaults, which the caller
// may overwrite afterwards.
template <class Kind>
Kind& Monster(Object& object, const Body& body) {
    object.SetLayer(Layer::MONSTER);
    // Without drag a roller keeps its speed between bounces.
    object.Add<Rigidbody>().drag = body.rolls ? 0 : WALKER_DRAG;
    object.Add<Collider>(Shape::Pillar(body.radius, SOLID_HEIGHT));
    if (!body.rolls) object.Add<PathAgent>().radius = body.radius;

    auto& monster = object.Add<Kind>();
    monster._allianceType = AllianceType::Enemy;
    monster._bodyRadius = body.radius;
    monster._hpBarOffset = UP * (body.height + 1.2f);
    monster._hitVFX = "FX_HeroHit";
    monster._deadVFX = "FX_Death";
    monster._workingRange = 5;

    Object& model = object.AddChild("Model");
    const std::string name = fmt::format("monsters/{}", body.model);
    monster._renderer = body.rolls ? &Art::Baked(model, name) : &Art::Animated(model, name);
    monster._aniEventSender = &model.Add<AniEventSender>();
    monster._shadow = &Art::Shadow(object, body.radius * 2.7f).Self();
    monster._rangeHitTargets = {&Art::Child(object, "HitPoint", UP * (body.height * 0.6f))};
    object.Add<ActorSFX>();
    return monster;
}

// Works only on an actor that Monster has built, since the ActorSFX found is dereferenced at once.
ActorSFX& SoundsOf(const Actor& actor) {
    return *actor.Self().Get<ActorSFX>();
}

/// The volume in which its blows land, `ahead` of its middle.
Weapon& AddWeapon(Actor& actor, float radius, float ahead, LayerMask senses = MaskOf(Layer::HERO)) {
    Object& object = Art::Child(actor.Self(), "Weapon", FORWARD * ahead);
    // A trigger senses without pushing, so the volume may overlap the hero while the body's own
    // collider does the blocking.
    object.Add<Collider>(Shape::Pillar(radius, SOLID_HEIGHT), Collider::Trigger, senses);
    return object.Add<Weapon>();
}

void MakeBrawler(EnemyActor& monster, float reach) {
    AddWeapon(monster, reach, monster._bodyRadius);
    SoundsOf(monster)._attackDoSFX = {"MonsterAttack"};
}

// Besides marking the monster as ranged, this sets `_muzzle`, which MonsterTemplates later lowers
// for a champion. The muzzle is a child, so its position is relative to the monster and turns with
// it.
void MakeShooter(EnemyActor& monster, std::string shot, int shots, std::string sound, Vec3 muzzle = {0, 1.2f, 0.4f}) {
    monster._attackRangeType = AttackRangeType::Range;
    monster._projectileName = std::move(shot);
    monster._shootNum = shots;
    monster._muzzle = &Art::Child(monster.Self(), "Muzzle", muzzle);
    SoundsOf(monster)._attackDoSFX = {std::move(sound)};
}

// Call it right after Monster: it needs the rigidbody, and it replaces `_deadVFX`, which SlimeKing
// then replaces again with its own.
void MakeBoss(EnemyActor& boss) {
    boss._unitType = UnitType::Boss;
    boss._stateType = StateType::Super;
    boss._trackingType = TrackingType::Infinity;
    boss._deadVFX = "FX_BossDeath";
    boss._hiteffectSize = 1.7f;
    boss.Self().Get<Rigidbody>()->mass = BOSS_MASS;
}

EnemyActor& Mushling(Object& object) {
    auto& monster = Monster<MeleeActor>(object, {"Mushling", 0.7f, 2});
    monster._trackingType = TrackingType::Infinity;
    MakeBrawler(monster, 0.8f);
    return monster;
}

EnemyActor& HexMage(Object& object) {
    auto& monster = Monster<RangeActor>(object, {"HexMage", 0.65f, 2.6f});
    monster._trackingType = TrackingType::Infinity;
    MakeShooter(monster, "HexShot", 3, "MonsterShot");
    return monster;
}

EnemyActor& Pillbug(Object& object) {
    auto& monster = Monster<ReflectActor>(object, {"Pillbug", 0.85f, 1.6f, /*rolls=*/true});
    // Nothing else would stop it rolling on while it is stunned or frozen.
    object.Get<Rigidbody>()->drag = WALKER_DRAG / 2;
    // Centred on the body and 0.2 wider than its hull of 0.85, so it touches the hero from
    // whichever side it rolls in.
    AddWeapon(monster, 1.05f, 0);
    return monster;
}

EnemyActor& CaveBat(Object& object) {
    auto& monster = Monster<AroundActor>(object, {"CaveBat", 0.6f, 2.3f});
    monster.type = AttackType::Moving;
    MakeBrawler(monster, 0.8f);
    return monster;
}

EnemyActor& BombGoblin(Object& object) {
    auto& monster = Monster<AroundRangeActor>(object, {"BombGoblin", 0.6f, 2});
    monster.type = AttackType::Moving;
    MakeShooter(monster, "Bomb", 1, "MonsterLob", {0.6f, 1.6f, 0.3f});
    return monster;
}

EnemyActor& TuskBoar(Object& object) {
    auto& monster = Monster<DashActor>(object, {"TuskBoar", 0.85f, 1.8f});
    monster.type = AttackType::Moving;
    // Covers 0.1 to 1.7 ahead of the middle, so the tusks strike only what is in front.
    Weapon& tusks = AddWeapon(monster, 0.8f, 0.9f);
    tusks._hasKnockback = true;
    tusks._knockbackPower = 2;
    SoundsOf(monster)._attackDoSFX = {"MonsterDash"};
    SoundsOf(monster)._deathBeginSFX = {"MonsterDie"};
    return monster;
}

EnemyActor& GraveHound(Object& object) {
    auto& monster = Monster<TraceActor>(object, {"GraveHound", 0.7f, 2});
    monster.type = AttackType::Moving;
    MakeBrawler(monster, 0.85f);
    return monster;
}

EnemyActor& CrystalEye(Object& object) {
    auto& monster = Monster<RangeActor>(object, {"CrystalEye", 0.7f, 2.5f});
    monster._trackingType = TrackingType::Infinity;
    MakeShooter(monster, "CrystalShot", 1, "MonsterShot", UP * 1.2f);
    return monster;
}

EnemyActor& SlimeKing(Object& object) {
    // Being a roller, it gets no PathAgent and no drag, unlike the other bosses.
    auto& boss = Monster<SlimeKingActor>(object, {"SlimeKing", 2.3f, 5, /*rolls=*/true});
    MakeBoss(boss);
    boss._deadVFX = "FX_SlimeDeath";
    boss._separationMax = 2;
    boss._broCount = 2;
    boss._separationSFX = "SlimeSplit";
    boss._dieSFX = "SlimeDie";
    boss._weapon = &AddWeapon(boss, 2.5f, 0);
    // A piece is smaller in every way: its hull, its touch and its shadow too.
    boss._body = &object;
    return boss;
}

EnemyActor& TurtleKing(Object& object) {
    auto& boss = Monster<TurtleKingActor>(object, {"TurtleKing", 2.3f, 4.5f});
    MakeBoss(boss);
    // Less than a walker's 10, so a push carries it about a quarter of its starting speed in units
    // instead of a tenth.
    object.Get<Rigidbody>()->drag = 4;
    boss._workingRange = 8;
    // Surrounds the body, 0.45 beyond its hull, and unlike the other weapons here it senses the
    // hard walls as well as the hero.
    boss._spikeBody = &AddWeapon(boss, 2.75f, 0, MaskOf(Layer::HERO) | Layer::HARD_WALLS);
    boss._spikeBody->_hasKnockback = true;
    boss._spikeBody->_knockbackPower = 3;
    // Starts inactive, so the spikes neither hit nor knock back until they are switched on.
    boss._spikeBody->Self().SetActive(false);
    SoundsOf(boss)._skillStartSFX = {"TurtleSpin"};
    return boss;
}

EnemyActor& SkeletonKing(Object& object) {
    auto& boss = Monster<SkeletonKingActor>(object, {"SkeletonKing", 1.6f, 7});
    MakeBoss(boss);
    // Reaches from 0.5 to 3.9 ahead, which matches the sword tip at 4 where the attack effect is
    // placed.
    AddWeapon(boss, 1.7f, 2.2f);
    boss._beginAttackVFX = "FX_Gather";
    boss._attackVFX = "FX_Slam";
    boss._skillVFX = "FX_Charge";
    boss._attackEffectPos = &Art::Child(object, "SwordTip", FORWARD * 4.0f);
    ActorSFX& sounds = SoundsOf(boss);
    sounds._attackDoSFX = {"BossAttack"};
    sounds._skillStartSFX = {"BoneRattle"};
    sounds._skillDoSFX = {"BossDash"};
    sounds._deathBeginSFX = {"BossDie"};
    return boss;
}

// The one boss without a Weapon volume; it is set up as a shooter instead.
EnemyActor& Dragon(Object& object) {
    auto& boss = Monster<RedDragon>(object, {"RedDragon", 2, 7});
    MakeBoss(boss);
    MakeShooter(boss, "Fireball", 5, "BossAttack", DRAGON_MUZZLE);
    SoundsOf(boss)._skillStartSFX = {"BossRoar"};
    SoundsOf(boss)._skillDoSFX = {"FlameBreath"};
    SoundsOf(boss)._deathBeginSFX = {"BossDie"};
    return boss;
}

// One template. A champion has a row of its own but shares the build function of its plain kind.
struct Row {
    // Becomes the monster's `_idx`. A champion's is its plain kind's plus 20, as with TuskBoar's 6
    // and 26.
    int index;
    const char* name;
    EnemyActor& (*build)(Object&);
    /// Copies made in advance.
    int count;
    bool champion = false;
};

// The builders keep references to these rows, so the table must outlive every template; at
// namespace scope it lasts as long as the program.
constexpr Row MONSTERS[] = {
    {1, "Mushling", Mushling, 10},
    {2, "HexMage", HexMage, 3},
    {3, "Pillbug", Pillbug, 4},
    {4, "CaveBat", CaveBat, 8},
    {5, "BombGoblin", BombGoblin, 3},
    {6, "TuskBoar", TuskBoar, 4},
    {7, "GraveHound", GraveHound, 7},
    {8, "CrystalEye", CrystalEye, 3},
    {21, "MushlingChampion", Mushling, 1, true},
    {22, "HexMageChampion", HexMage, 1, true},
    {26, "TuskBoarChampion", TuskBoar, 1, true},
    {27, "GraveHoundChampion", GraveHound, 1, true},
    {101, "SlimeKing", SlimeKing, 5},
    {102, "TurtleKing", TurtleKing, 1},
    {103, "SkeletonKing", SkeletonKing, 1},
    {104, "RedDragon", Dragon, 1},
};

}  // namespace

std::vector<ObjectInfo> MonsterTemplates() {
    std::vector<ObjectInfo> templates;
    for (const Row& row : MONSTERS) {
        const auto build = [&row](Object& object) {
            EnemyActor& monster = row.build(object);
            // Set here and not in the build function, which cannot tell a champion's row from the
            // plain one.
            monster._idx = row.index;
            if (!row.champion) return;
            // HexMage's muzzle at 1.2 drops to 0.6, which the doubled size brings back to 1.2.
            // Kinds without a muzzle skip that step.
            monster._unitType = UnitType::Champion;
            // A champion is twice the size, and its shots must still fly low enough to hit.
            if (Object* muzzle = monster._muzzle) muzzle->SetLocalPosition(muzzle->LocalPosition() * Vec3(1, 0.5f, 1));
        };
        templates.push_back({{row.name, build}, row.count});
    }
    return templates;
}

}  // namespace drav
