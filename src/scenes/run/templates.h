#pragma once

#include <vector>

#include "combat/effects/state_effect_manager.h"
#include "combat/scenery.h"
#include "engine/math/color.h"
#include "foundation/object_pool.h"

// The pieces of the run's world. Each is defined in the file of its subject.

namespace drav {

class Actor;
class Gimmick;
class Obstacle;
class ObstacleManager;
class PlayerActor;
class Room;

/// Walls, props and actors are solid up to this height, and every shot flies below it.
inline constexpr float SOLID_HEIGHT = 2.4f;

/// Whatever is this colour on the floor will hurt.
inline constexpr Color DANGER = Color::Hex(0xff1f1f, 0.85f);

/// Where the dragon's shots start, from its feet.
inline constexpr Vec3 DRAGON_MUZZLE{0, 1.8f, 1.5f};

PlayerActor& BuildHero(Object& object);

/// One for each row of the monster table, under the row's name.
std::vector<ObjectInfo> MonsterTemplates();
std::vector<ObjectInfo> ShotTemplates();
std::vector<ObjectInfo> GuideTemplates();
std::vector<ObjectInfo> EffectTemplates();
std::vector<ObjectInfo> PickUpTemplates();
std::vector<Color> GradeColors();
std::vector<Template> SkillTemplates();

void SetShrineTemplates(ObstacleManager& manager);
std::vector<StateEffectInfo> ShrineBlessings();

/// These two make a child of `room` for a character of its plan; null for a character that is not theirs.
Obstacle* BuildProp(Object& room, char cell, Vec3 position);
Gimmick* BuildTrap(Object& room, char cell, Vec3 position);

/// The chapter's rooms in a row along +Z, in the order in which they are played.
std::vector<Ref<Room>> BuildRooms(Object& chapter);

}  // namespace drav
