/*
 * Dresses an object as the hero and tells `PlayerEquip` which parts of the model hold weapons and
 * headgear, the right hand before the left. For an item it gives a template that shows the item's
 * model, or an empty one if no such model is listed.
 */
#include "scenes/art/hero_model.h"

#include "engine/render/world/trail_renderer.h"
#include "engine/storage/assets.h"
#include "scenes/art/art.h"

namespace drav {

PlayerEquip& BuildHeroModel(Object& object) {
    const ModelRenderer& model = Art::Animated(object, "hero");
    auto& equip = object.Add<PlayerEquip>();
    equip._weaponSlot = {&model.Part("weaponSlotR"), &model.Part("weaponSlotL")};
    equip._twoHandSlot = &model.Part("twoHandSlot");
    equip._headSlot = &model.Part("headSlot");
    return equip;
}

Template ItemModel(const std::string& name) {
    // A binary search needs the list to be sorted by name.
    if (!std::ranges::binary_search(Assets::List("models/items"), name)) return {};
    return {name, [](Object& item) {
                Art::Still(item, "items/" + item.Origin().Name());
                Object* tip = item.Find("tip");
                // Only a model with a part called "tip" leaves a trail.
                if (!tip) return;
                auto& trail = tip->Add<TrailRenderer>();
                trail.color = WHITE.WithAlpha(0.6f);
                trail.seconds = 0.12f;
            }};
}

}  // namespace drav
