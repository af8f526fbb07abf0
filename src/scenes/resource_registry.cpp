/*
 * Fills one `DravRes` component from the fixed name tables below, turning each name into a sprite
 * path such as "items/WolfAxe". Items get a model as well, while stones and abilities are stored
 * with a number beside their sprite. The lists keep the order of the tables.
 */
#include "scenes/resource_registry.h"

#include "scenes/art/hero_model.h"
#include "tables/drav_res.h"

namespace drav {
namespace {

// One name serves as the item's key, its model's name and its icon's file name, so it cannot be
// changed for one use alone.
constexpr const char* ITEMS[] = {"SquireSword", "WolfAxe",     "StormHammer", "ReaperScythe",
                                 "IronHelm",    "HornedHelm",  "RangerVest",  "KnightPlate",
                                 "SwiftBoots",  "IronGreaves", "RubyRing",    "SapphireRing"};

constexpr std::pair<int, const char*> STONES[] = {
    {11, "WeaponStone"}, {12, "HelmetStone"}, {13, "ArmorStone"}, {14, "ShoesStone"}, {15, "RingStone"}};

/// By the buff table's `Index`.
constexpr std::pair<int, const char*> ABILITIES[] = {
    {1, "AttackSpeeUp"},    {2, "AttackRangeUp"}, {3, "AttackPowerUp"}, {4, "MoveSpeedUp"}, {5, "CriticalPercentUp"},
    {6, "CriticalPowerUp"}, {7, "HpUp"},          {8, "MaxHpUp"},       {9, "Luck"},        {10, "WeaponThrow"},
    {11, "ThunderStroke"},  {12, "ShockWave"},    {13, "IceWave"},      {14, "PoisonFire"}, {15, "FireWalk"},
    {16, "TimerReset"},     {17, "LevelUp"},
};

constexpr int GRADES = 5;

Sprite ItemIcon(const char* name) {
    return Sprite(fmt::format("items/{}", name));
}

}  // namespace

void BuildResourceRegistry() {
    auto& art = Object::Create("DravRes").Add<DravRes>();
    for (const char* name : ITEMS) art._item.push_back({name, ItemModel(name), ItemIcon(name)});
    for (const auto& [type, name] : STONES) art._reinForce.push_back({type, ItemIcon(name)});
    for (const auto& [index, name] : ABILITIES) art._buff.push_back({index, Sprite(fmt::format("abilities/{}", name))});
    // Grades count from 1: "ui/grade_1" is appended first and "ui/grade_5" last, so grade g lies g
    // - 1 places after the first.
    for (int grade = 1; grade <= GRADES; ++grade) art._sprGrade.emplace_back(fmt::format("ui/grade_{}", grade));
}

}  // namespace drav
