#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "run/obstacle.h"
#include "scenes/art/art.h"
#include "scenes/run/templates.h"
#include "tables/data/table_checks.h"

namespace drav {
namespace {

struct Prop {
    char cell;
    /// The row of the object table.
    int index;
    const char* name;
    ObstacleMaterial material;
    float radius;
};

constexpr Prop PROPS[] = {
    {'c', 1, "Crate", ObstacleMaterial::Wood, 0.85f},
    {'b', 2, "Barrel", ObstacleMaterial::Wood, 0.75f},
    {'k', 3, "Bookshelf", ObstacleMaterial::Bookshelf, 0.8f},
    {'r', 4, "Boulder", ObstacleMaterial::Stone, 0.85f},
    {'u', 5, "Urn", ObstacleMaterial::Pot, 0.65f},
    {'g', 6, "IronCage", ObstacleMaterial::Steel, 0.8f},
    {'f', 7, "Brazier", ObstacleMaterial::None, 0.65f},
};
constexpr Prop CHEST{'T', 8, "TreasureChest", ObstacleMaterial::None, 1};
// A table file is refused unless it holds the rows of every prop.
static_assert(CHEST.index == SCENE_OBJECTS && std::size(PROPS) + 1 == SCENE_OBJECTS);

template <class Kind>
Kind& Place(Object& room, const Prop& prop, Vec3 position) {
    // A small turn that differs from cell to cell keeps a pile from looking stacked by a machine.
    const float yaw = 14 * std::sin(position.x * 2.3f + position.z * 1.7f);
    Object& object = Art::Child(room, prop.name, position, UP * yaw);
    object.SetLayer(Layer::OBSTACLE);
    object.SetTag(Tag::OBSTACLE);
    object.Add<Collider>(Shape::Pillar(prop.radius, SOLID_HEIGHT));

    auto& obstacle = object.Add<Kind>();
    obstacle._idx = prop.index;
    obstacle._materialType = prop.material;
    obstacle._rangeHitTargets = {&Art::Child(object, "HitPoint", UP)};
    obstacle._shadow = &Art::Shadow(object, prop.radius * 2.9f).Self();
    return obstacle;
}

Obstacle& BuildChest(Object& room, Vec3 position) {
    auto& chest = Place<TreasureChest>(room, CHEST, position);
    const ModelRenderer& model = Art::Animated(chest.Self(), "props/TreasureChest");
    chest._obstacleType = "TreasureChest";
    chest._anim = chest.Self().Get<Animator>();
    chest._body = &model.Part("body");
    chest._top = &model.Part("top");
    chest._glow = &Art::Effect(chest.Self(), "FX_ChestGlow").Self();
    chest._glow->SetActive(false);
    return chest;
}

}  // namespace

Obstacle* BuildProp(Object& room, char cell, Vec3 position) {
    if (cell == CHEST.cell) return &BuildChest(room, position);
    const Prop* prop = std::ranges::find(PROPS, cell, &Prop::cell);
    if (prop == std::end(PROPS)) return nullptr;

    auto& obstacle = Place<Obstacle>(room, *prop, position);
    Art::Still(obstacle.Self(), fmt::format("props/{}", prop->name));
    // A broken brazier stays, but loses its shadow, and its fire with it.
    if (prop->material == ObstacleMaterial::None)
        Art::Effect(*obstacle._shadow, "FX_Torch", UP * 1.5f).Self().SetLocalScale(1.4f);
    return &obstacle;
}

}  // namespace drav
