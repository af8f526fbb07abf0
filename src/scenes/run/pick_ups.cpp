/*
 * Builds the templates of everything the hero can pick up: four modelled kinds listed in code, and
 * a pictured one for each item and each stone in the tables. Both sorts start from PickUp, which
 * adds the component and the trigger that senses the hero, and then hang their looks on its body.
 * The tables must be loaded first, which BuildMainScene sees to.
 */
#include "engine/physics/physics.h"
#include "foundation/layers.h"
#include "run/drops.h"
#include "scenes/art/art.h"
#include "scenes/run/templates.h"
#include "tables/data/item_rules.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

/// Wide enough that a chasing pick-up cannot pass the hero between two physics steps.
constexpr float TOUCH_RADIUS = 0.9f;

// The looks go on a child, apart from the trigger and the shadow, which belong to the object
// itself.
template <class Kind>
Kind& PickUp(Object& object, ItemCategory category, const char* dropSound, const char* getSound) {
    auto& item = object.Add<Kind>();
    item._itemCategory = category;
    item._dropSFX = dropSound;
    item._getSFX = getSound;
    item._body = &object.AddChild("Body");
    item._trigger = &object.Add<Collider>(Shape::Sphere(TOUCH_RADIUS), Collider::Trigger, MaskOf(Layer::HERO));
    return item;
}

// The builder keeps `model` and the sounds as views and pointers, not copies, so pass literals or
// other text that outlives the template.
template <class Kind>
Template Modelled(std::string name, std::string_view model, ItemCategory category, const char* dropSound,
                  const char* getSound) {
    return {std::move(name), [=](Object& object) {
                Art::Baked(*PickUp<Kind>(object, category, dropSound, getSound)._body, model);
                Art::Shadow(object, 0.8f);
            }};
}

// The name is also the sprite's file name under "items/". The builder holds its own copy of it,
// although it arrives by reference.
template <class Kind>
Template Pictured(const std::string& name, int id, ItemCategory category, float size, const char* dropSound) {
    return {name, [=](Object& object) {
                Kind& item = PickUp<Kind>(object, category, dropSound, "GetItem");
                item._id = id;
                // Raised by half its size so that its lower edge meets the floor: at size 1.6 the
                // middle is at 0.8, and the name floats at 3.6.
                item._renderer = &Art::Billboard(*item._body, Sprite("items/" + name), size, UP * (size / 2));
                item._nameOffset = UP * (size + 2);
                Art::Shadow(object, size * 0.7f);
            }};
}

}  // namespace

std::vector<ObjectInfo> PickUpTemplates() {
    std::vector<ObjectInfo> templates{
        {Modelled<Coin>("Coin", "pickups/Coin", ItemCategory::Coin, "DropCoin", "GetCoin"), 16},
        {Modelled<DropExp>("DropExpPoint", "pickups/Exp", ItemCategory::Exp, "", "GetExp"), 24},
        {Modelled<DropFeverPoint>("DropFeverPoint", "pickups/Fever", ItemCategory::FeverPoint, "", "GetFever"), 12},
        {Modelled<DropHp>("DropHp", "pickups/Heart", ItemCategory::Consumable, "", ""), 0},
    };
    // With 0 copies in advance, every row has a template but costs no object up front.
    for (const ItemList& row : LocalDataReader::Tables().ItemList) {
        templates.push_back(
            {Pictured<DropEquipment>(row.Name, row.Index, ItemCategory::Equipment, 1.6f, "DropItem"), 0});
    }
    for (const auto& row : LocalDataReader::Tables().Currency) {
        // Zero means the currency is not a stone, so it gets no template.
        if (ItemKindOfStone(row.Index) == 0) continue;
        templates.push_back({Pictured<EnhanceStone>(row.Name, row.Index, ItemCategory::Stone, 1.1f, "DropStone"), 0});
    }
    return templates;
}

// A colour's place in the list is what ties it to a grade, so inserting one shifts all that
// follow.
std::vector<Color> GradeColors() {
    return {WHITE, Color::Hex(0x5cf07a), Color::Hex(0x4fb4ff), Color::Hex(0xc46bff), Color::Hex(0xffc93c)};
}

}  // namespace drav
