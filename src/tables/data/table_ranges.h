#pragma once

// A table file may come from a server that is wrong or hostile. Its numbers are read into ranges that the game's
// sums, products, loops and conversions can take; a value that no game could use (a negative speed, time, count or
// health) refuses the file instead. The bounds lie far beyond anything the shipped tables hold, which pass unchanged.

#include "tables/data/table_file.h"

namespace drav {

/// Speeds (units, hits or animation passes a second) and the seconds of timers.
constexpr float MOST_SPEED = 50;
constexpr float MOST_SECONDS = 600;
/// Ranges, knock-backs and areas, in world units.
constexpr float MOST_DISTANCE = 100;
/// Attack and health of the hero, a monster at level 1 or a prop. A monster at `MOST_LEVEL` with the equipment's
/// bonuses and a critical hit still deals and takes a damage that 32 bits hold.
constexpr float MOST_POWER = 100'000;
constexpr float MOST_HEALTH = 1'000'000;
/// Levels of monsters, abilities, the whirl and items.
constexpr int MOST_LEVEL = 99;
/// Monsters of one row of a wave, or summoned by a shrine.
constexpr int MOST_MONSTERS = 50;
/// Drops, abilities and strikes that one event makes.
constexpr int MOST_DROPS = 20;
/// A percentage that scales a value (critical damage, per-level steps, ability values).
constexpr float MOST_PERCENT = 1000;
/// Coins, experience or fever that one monster, prop, shrine or wave gives.
constexpr int MOST_GAIN = 100'000;
/// Weights of the random picks, whose sums stay exact.
constexpr int MOST_WEIGHT = 1'000'000;

/// Whether the column names a row or a kind of thing, which no range changes.
bool IsKeyColumn(std::string_view table, std::string_view column);

/// Throws `TableError`, naming table, row and column, for a value that no game could use; clamps the others.
void KeepInRange(ReadSeverData& tables);

}  // namespace drav
