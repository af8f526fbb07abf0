#pragma once

#include "engine/core/object.h"

#include <functional>
#include <random>

namespace drav {

/// Plays a run through the pointer alone: it switches both auto buttons on, picks cards, and answers the tutorial and
/// the revival offers. On the roads that it is asked to take it holds the stick, and lets auto-play go on afterwards.
class Bot {
public:
    explicit Bot(unsigned seed = 1) : _random(seed) {}

    /// The ways that auto-play never goes.
    struct Roads {
        /// Breaks each chest as soon as the hero can walk to it.
        bool chests = false;
        /// Steps through each gate or portal the moment it opens.
        bool gates = false;
        /// Now and then walks to a shrine that the hero can get to, whatever else is going on.
        bool shrines = false;
        /// Sometimes turns back through a door that the hero has just gone through.
        bool doorsBack = false;

        /// Of each road.
        struct Count {
            int chests = 0, gates = 0, shrines = 0, doorsBack = 0;
        };
    };

    /// Whether it takes the revivals that are offered.
    bool revives = false;
    Roads roads;
    /// The roads walked to their end, and those that were still open but could not be walked in a good while.
    Roads::Count walked, givenUp;

    /// Makes the tap that the screen asks for, or walks a frame of a road; false when there was nothing to do.
    bool Act();
    /// Acts and steps until `done` holds; false if it does not within that many seconds.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, float seconds);
    /// Plays until the result is shown; false if that takes longer than any chapter should, or if the run stands
    /// still: no room, wave or monster changes for minutes.
    [[nodiscard]] bool PlayToResult();

    static bool IsResultShown();

private:
    enum class Road { None, Chest, Gate, Shrine, DoorBack };
    /// A road that the hero can no longer take, as a chest in a room that it has left, is dropped.
    enum class Progress { Going, Walked, Dropped };

    bool PickCard();
    bool AnswerRevival() const;
    static bool FollowLesson();
    bool SwitchAutoOn();

    bool WalkRoad();
    void ChooseRoad();
    void ThinkOfAShrine();
    Progress RoadProgress() const;
    /// Heads for the goal's spot.
    void TakeRoad(Road road, Object& goal);
    int& Tally(Roads::Count& count) const;
    void WatchGates();
    void WatchDoors();
    void SteerTo(Vec3 spot);
    void LetGo();

    std::minstd_rand _random;
    Road _road = Road::None;
    Ref<Object> _goal;
    /// Where the road ends.
    Vec3 _spot{0};
    double _giveUpAt = 0;
    bool _holding = false;
    /// The gates and doors that were open in the last frame.
    std::vector<Ref<Object>> _openGates, _openDoors;
    /// The gates that have opened and are still open, to be stepped through.
    std::vector<Ref<Object>> _gatesToTake;
    /// A door that the hero has opened, and where the hero stood then.
    Ref<Object> _openedDoor;
    Vec3 _openedFrom{0};
    /// Whether the hero goes back through that door once it is through.
    bool _turnsBack = false;
};

}  // namespace drav
