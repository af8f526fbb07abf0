/*
 * Supplies the templates from which the run's display elements are made. A template's builder gets
 * a bare root object, adds the component that will run the element, and stores in its fields the
 * pictures and labels it will drive. The lists pair each template with a number of copies to make
 * in advance. World elements, fly-in icons and the state cell are handed out by Hud, while the
 * buff cell and the arrival effect go to the effect pool through DisplayEffects.
 */
#include "combat/feedback/attack_alarm.h"
#include "combat/feedback/hp_bar.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/render/world/world_text.h"
#include "run/hud/buff_slot_cell.h"
#include "run/hud/in_game_item_name.h"
#include "run/hud/state_ui_cell.h"
#include "run/hud/txt_damage.h"
#include "run/hud/ui_drop_item.h"
#include "scenes/run/hud.h"
#include "scenes/run/hud_parts.h"

namespace drav {
namespace {

using namespace Kit;

// The fly-in icons ask for the effect by this name and DisplayEffects registers it under the same
// one, so both must keep using the constant.
constexpr const char* ARRIVAL_EFFECT = "UIArrive";

// Returns the component so that the hero's bar can add its fever gauge and text; the enemy's bar
// drops the result and goes without them.
HpBar& AddHealthBar(Object& root, Vec2 size, Color color) {
    Put(root, Sized(size.x, size.y));
    auto& bar = root.Add<HpBar>();
    bar._slide = Bar(root, Fill(), color);
    return bar;
}

void BuildHeroBar(Object& root) {
    HpBar& bar = AddHealthBar(root, {116, 22}, LIME);
    bar._feverSlide = Bar(root, At(0, -15, 104, 13), FLAME);
    // The gauge itself keeps the fever's orange; the display lights this lamp green, or yellow when it is full.
    bar._imgFever = Picture(Picture(bar._feverSlide, At(Anchor::LEFT, 0, 0, 16, 16), "ui/circle", INK), Fill(3),
                            "ui/circle", GREEN);
    bar._text = Label(root, At(0, 9, 116, 30), "", 22);
}

void BuildAttackAlarm(Object& root) {
    Put(root, Sized(0, 0));
    // At the end of the health bar, since the damage numbers rise from its middle.
    root.Add<AttackAlarm>()._effect = Picture(root, At(48, 14, 52, 52), "icons/alarm");
}

void BuildItemName(Object& root) {
    Put(root, Sized(0, 0));
    root.Add<InGameItemName>()._name = Label(root, Sized(280, 32), "", 22);
}

// The number is a WorldText on the root itself, so there is no size to set and no child label.
void BuildDamageText(Object& root) {
    auto& text = root.Add<WorldText>();
    root.Add<TxtDamage>()._txtDamagePro = &text;
}

// The builder may run after this call has returned, so it holds copies of the sprite, size and
// sound.
Template FlyIn(const char* name, std::string sprite, float size, std::string arrivalSound) {
    return Template(name, [=](Object& root) {
        Put(root, Sized(size, size));
        auto& icon = root.Add<UIDropItem>();
        icon._image = Picture(root, Fill(), sprite);
        icon._endVFX = ARRIVAL_EFFECT;
        icon._endSFX = arrivalSound;
    });
}

}  // namespace

std::vector<ObjectInfo> Hud::WorldElements() {
    return {{Template("UIPlayerHp", BuildHeroBar), 1},
            {Template("UIEnemyHp",
                      [](Object& root) {
                          AddHealthBar(root, {68, 14}, CRIMSON);
                      }),
             16},
            {Template("UIAttkAlarm", BuildAttackAlarm), 8},
            {Template("UIItemName", BuildItemName), 2},
            {Template("TxtDamage", BuildDamageText), 40}};
}

std::vector<ObjectInfo> Hud::FlyInIcons() {
    return {{FlyIn("UICoinPrefab", "icons/coin", 46, "GetCoinEnd"), 12},
            {FlyIn("EquipmentPrefab", "icons/bag", 76, "GetItem"), 2},
            {FlyIn("StonePrefab", "items/WeaponStone", 54, "DropStone"), 4},
            {FlyIn("ExpPrefab", "icons/exp", 40, "GetExp"), 16}};
}

Template Hud::StateCell() {
    return Template("StateCell", [](Object& root) {
        Put(root, Sized(76, 92));
        auto& cell = root.Add<StateUiCell>();
        cell._imgBg = Picture(Card(root, At(Anchor::TOP, 0, -36, 72, 72)), Fill(8, 6, 8, 10), "");
        cell._txtTimer = Label(root, At(Anchor::BOTTOM, 0, 12, 84, 26), "", 22);
    });
}

Template Hud::BuffCell() {
    return Template("BuffCell", [](Object& root) {
        Put(root, Sized(600, 76));
        // The cell is kept in the effect pool, hence the VfxEffect. Endless, because a set
        // duration like the arrival effect's 0.4 would end it by itself.
        root.Add<VfxEffect>().duration = VfxEffect::ENDLESS;
        auto& cell = root.Add<BuffSlotCell>();
        cell._imgCell = Card(root, Fill());
        cell._imgIcon = Picture(root, At(Anchor::LEFT, 44, 2, 56, 56), "");
        // The left margin of 84 leaves room for the icon on that side.
        cell._txtExplan = Paragraph(root, Fill(84, 4, 16, 8), "", 26, WHITE, Anchor::LEFT);
    });
}

// BuildPools appends these to EffectTemplates, so their names share one pool with the combat
// effects.
std::vector<ObjectInfo> DisplayEffects() {
    const Template arrival(ARRIVAL_EFFECT, [](Object& root) {
        Put(root, Sized(0, 0));
        root.Add<VfxEffect>().duration = 0.4f;
        Effect(root, 0, 0, "FX_Arrive");
    });
    return {{Hud::BuffCell(), 1}, {arrival, 16}};
}

}  // namespace drav
