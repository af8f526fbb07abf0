#include "scenes/run/main_scene.h"

#include "combat/actors/player_actor.h"
#include "combat/effects/state_effect_manager.h"
#include "combat/feedback/guide_2d.h"
#include "combat/feedback/vfx_effect.h"
#include "combat/projectiles/default_bullet.h"
#include "combat/skills/skill_manager.h"
#include "engine/navigation/pathfinder.h"
#include "engine/physics/physics.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/camera_rig.h"
#include "foundation/layers.h"
#include "run/actor_manager.h"
#include "run/drop_item_manager.h"
#include "run/game_manager.h"
#include "run/ingame_bucket.h"
#include "run/item.h"
#include "run/map_markers.h"
#include "run/obstacle_manager.h"
#include "scenes/run/hud.h"
#include "scenes/run/templates.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr float CAMERA_PITCH = 55, CAMERA_DISTANCE = 56;
/// It looks this far past the hero, since the display covers the top of the picture and the way leads there.
constexpr float CAMERA_LEAD = 1.8f;
/// The camera stops this far from a room's middle, where the side wall has come into view.
constexpr float CAMERA_SIDE_LIMIT = 5;

template <class T>
T& Manager(std::string name) {
    return Object::Create(std::move(name)).Add<T>();
}

Camera& BuildCamera(Object& hero) {
    Object& object = Object::Create("Camera");
    object.SetLocalRotation(Euler({CAMERA_PITCH, 0, 0}));
    auto& rig = object.Add<CameraRig>();
    rig.follow = &hero;
    rig.offset = FORWARD * CAMERA_LEAD - object.Forward() * CAMERA_DISTANCE;
    rig.sideLimit = CAMERA_SIDE_LIMIT;
    object.SetLocalPosition(hero.Position() + rig.offset);
    return object.Add<Camera>();
}

void BuildPools() {
    Manager<ActorPool>("ActorPool")._prefabInfos = MonsterTemplates();
    Manager<BulletPool>("BulletPool")._prefabInfos = ShotTemplates();
    Manager<GuidePool>("GuidePool")._prefabInfos = GuideTemplates();
    Manager<ItemPool>("ItemPool")._prefabInfos = PickUpTemplates();
    auto& effects = Manager<EffectPool>("EffectPool");
    effects._prefabInfos = EffectTemplates();
    for (const ObjectInfo& effect : DisplayEffects()) effects._prefabInfos.push_back(effect);
}

}  // namespace

void BuildMainScene() {
    // The pick-ups and shrines are made from the tables, which only the title would have loaded.
    if (!LocalDataReader::IsInitialized()) LocalDataReader::ReadLocalData();
    Physics::SetLayersMeet(Layer::MONSTER_LIMIT, MaskOf(Layer::HERO, Layer::SHOT), false);

    // Woken first, because it ends whatever tweens the last scene left.
    auto& game = Manager<GameManager>("GameManager");
    BuildPools();
    Manager<SkillManager>("SkillManager")._skillOrigin = SkillTemplates();
    Manager<StateEffectManager>("StateEffectManager")._effectInfo = ShrineBlessings();
    Manager<IngameBucket>("IngameBucket");
    Manager<DropItemManager>("DropItemManager")._itemGradeColor = GradeColors();

    auto& chapter = Object::Create("Chapter").Add<Chapter>();
    const std::vector<Ref<Room>> rooms = BuildRooms(chapter.Self());
    chapter._orderedRooms = rooms;
    auto& obstacles = Manager<ObstacleManager>("ObstacleManager");
    obstacles._room = rooms;
    SetShrineTemplates(obstacles);

    PlayerActor& hero = BuildHero(Object::Create("Hero"));
    auto& actors = Manager<ActorManager>("ActorManager");
    actors._room = rooms;
    actors._player = {&hero};
    actors._enemyPatrolRoot = &Object::Create("PatrolPoints");

    auto& pathfinder = Manager<Pathfinder>("Pathfinder");
    pathfinder.obstacleLayers = Layer::HARD_WALLS;
    Camera& camera = BuildCamera(hero.Self());
    game._pathfinder = &pathfinder;
    game._camera = &camera;
    game._cameraRig = camera.Self().Get<CameraRig>();

    BuildRunDisplay(game, camera);
}

}  // namespace drav
