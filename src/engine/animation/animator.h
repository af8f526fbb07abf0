#pragma once

#include "engine/animation/clip_player.h"
#include "engine/math/color.h"

namespace drav {

/// A state machine of clips that also moves the objects below it which the tracks name ("self" is its own).
/// Whatever a state has changed goes back to rest when the state is left.
class Animator : public ClipPlayer {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr)
        : ClipPlayer(std::move(controller)) {}

    /// `transition` is a share of the length of the state that is left.
    void CrossFade(std::string_view state, float transition);

    /// A parameter that was never set is false.
    void SetBool(std::string_view parameter, bool value);

    /// Starts the first clip of `controller`, which may be null.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    /// Puts everything back to rest, clears the parameters and starts the first clip again.
    void Rebind();

protected:
    void OnEnable() override;
    void Advance() override;

private:
    /// An object that tracks move, and how it rests.
    struct Binding {
        Ref<Object> object;
        Vec3 position = ZERO;
        Quat rotation = NO_ROTATION;
        Vec3 scale = ONE;
        Color tint;
        bool active = true;
    };

    void Bind();
    void FollowTransitions();
    void Apply();
    void Rest();
    void Write(const Track& track, const Offset& offset, glm::vec4 value) const;

    std::vector<std::string> _trueParameters;
    std::vector<Binding> _bindings;
    std::vector<Offset> _offsets;
    bool _movesObjects = false;
    /// What the objects show now.
    Position _applied;
};

}  // namespace drav
