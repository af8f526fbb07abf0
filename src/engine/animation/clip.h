#pragma once

#include <glm/ext/vector_float4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace drav {

class WordLine;

/// A named moment of a clip, with the argument written after its name.
struct AnimationEvent {
    /// As a share of the clip's length, like every time in a clip.
    float time = 0;
    std::string name;
    std::string text;
    int number = 0;
};

/// How far a target is moved, turned (Euler angles) and scaled from where it rests.
struct Offset {
    Vec3 move = ZERO;
    Vec3 turn = ZERO;
    Vec3 scale = ONE;
};

/// The keyframes of one property of one target.
struct Track {
    enum class Channel { Move, Turn, Scale, Show, Tint, Fade };

    struct Key {
        float time;
        glm::vec4 value;
    };

    glm::vec4 Sample(float time) const;

    /// Index into `AnimatorController::targets`.
    int target = 0;
    Channel channel = Channel::Move;
    bool linear = false;
    /// Runs half a pass late, as the second leg of a walk does.
    bool alternate = false;
    std::vector<Key> keys;
};

/// One state of an animator.
struct Clip {
    /// Leaves for `state` while the bool `parameter` has `value`.
    struct Transition {
        std::string parameter;
        bool value = true;
        std::string state;
    };

    std::string name;
    /// Seconds.
    float length = 1;
    bool loop = false;
    /// The state that follows the last frame; without one, that frame stays.
    std::string next;
    std::vector<Transition> transitions;
    std::vector<Track> tracks;
    /// In the order of their times.
    std::vector<AnimationEvent> events;
};

/// The clips that an animator can play; it starts in the first. The format is described in assets/README.md.
struct AnimatorController {
    /// Reads "clips/NAME.clips"; throws `AssetError`.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);

    /// Takes in a line that belongs to a clip; false, with the line untouched, for any other.
    bool ReadLine(WordLine& line);

    /// None for an unknown name.
    const Clip* Find(std::string_view name) const;

    /// -1 for an unknown name.
    int FindTarget(std::string_view name) const;

    /// The names of the objects, or of the model's nodes, that the tracks move.
    std::vector<std::string> targets;
    std::vector<Clip> clips;
};

}  // namespace drav
