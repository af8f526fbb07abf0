/*
 * Supplies the obstacle manager with templates for its two shrines and the fountain, and turns the
 * buff table into the list of shrine blessings. The three templates come from ShrineOf, which
 * differs only in component type, name, glow and sound.
 */
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "run/obstacle_manager.h"
#include "run/shrine.h"
#include "scenes/art/art.h"
#include "scenes/run/templates.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

/// Auto-play counts a shrine as reached at 2 units, so it must be touched by then.
constexpr float TOUCH_RADIUS = 1.8f;

template <class Kind>
Template ShrineOf(std::string name, ShrineType type, std::string_view glow, const char* sound) {
    // The builder runs after this call has returned, so it captures copies. For `glow` and `sound`
    // only the view and the pointer are copied: pass string literals or other text that outlives
    // the template.
    return {std::move(name), [=](Object& object) {
                auto& shrine = object.Add<Kind>();
                shrine._sharineType = type;
                shrine._activationSFX = sound;
                shrine._trigger = &object.Add<Collider>(Shape::Pillar(TOUCH_RADIUS, SOLID_HEIGHT), Collider::Trigger,
                                                        MaskOf(Layer::HERO));
                // The object's name also picks its model: "BuffShrine" loads "props/BuffShrine",
                // so renaming a template changes the picture it asks for.
                Art::Still(object, "props/" + object.Name());
                Art::Shadow(object, 3.6f);
                shrine._effectRoot = &Art::Effect(object, glow).Self();
                shrine._head = &Art::Billboard(*shrine._effectRoot, {}, 1.7f, UP * 3.8f);
                // Over the glow, whichever of the two came first.
                shrine._head->stage = DrawStage::Text;
            }};
}

}  // namespace

void SetShrineTemplates(ObstacleManager& manager) {
    manager._buffShrine =
        ShrineOf<ShrineRandomBuff>("BuffShrine", ShrineType::BuffShrine, "FX_ShrineGlow", "ShrineActivate");
    manager._summonShrine =
        ShrineOf<ShrineSummon>("SummonShrine", ShrineType::SummonShrine, "FX_SummonGlow", "ShrineSummon");
    manager._fountain = ShrineOf<Shrine>("Fountain", ShrineType::LiefFountain, "FX_FountainGlow", "");
}

std::vector<StateEffectInfo> ShrineBlessings() {
    std::vector<StateEffectInfo> blessings;
    for (const BuffSpec& row : LocalDataReader::Tables().Buff) {
        // A row whose SkillName is "X" yields the sprite "abilities/X" and the name "X_Ex", in
        // table order.
        blessings.push_back({row.SkillType, Sprite("abilities/" + row.SkillName), row.SkillName + "_Ex"});
    }
    return blessings;
}

}  // namespace drav
