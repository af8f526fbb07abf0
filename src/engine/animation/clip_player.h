#pragma once

#include <span>

#include "engine/animation/clip.h"
#include "engine/core/component.h"
#include "engine/core/roster.h"

namespace drav {

/// Keeps the time of a controller's clips and raises their events. It starts in the first clip, and is back there
/// after its object was switched off. A model on the same object is posed by it when drawn.
class ClipPlayer : public Component {
public:
    /// Raised once a pass for each event of the playing clip, at any speed and frame length, for at most 16 passes a
    /// frame.
    Event<const AnimationEvent&> EventHandler;
    /// A speed that is not above 0 (or not a number) holds the clip where it is.
    float speed = 1;
    /// Plays on while the time scale is 0.
    bool realTime = false;

    /// Asking for the state that already plays does not restart it. An unknown state is logged as an error.
    void Play(std::string_view state) { FadeTo(state, 0); }

    /// Empty without a controller.
    std::string_view CurrentState() const { return _now.clip ? std::string_view(_now.clip->name) : ""; }

    /// In seconds; 0 for an unknown clip.
    float ClipLength(std::string_view name) const;

    /// Writes the present offset of each of the controller's targets.
    void Sample(std::span<Offset> offsets) const;

protected:
    struct Position {
        const Clip* clip = nullptr;
        /// A share of the clip's length.
        float time = 0;
    };

    explicit ClipPlayer(std::shared_ptr<const AnimatorController> controller);

    void OnEnable() override;
    void OnDisable() override;

    void FadeTo(std::string_view state, float seconds);
    /// Goes to the start of the first clip.
    void Restart();
    /// Once a frame while it is live.
    virtual void Advance();

    std::shared_ptr<const AnimatorController> _controller;
    Position _now;
    /// The pose that a cross-fade is leaving; no clip otherwise.
    Position _left;

private:
    friend class Roster<ClipPlayer>;
    struct System;

    void Enter(const Clip* clip);
    /// False when a listener changed the state.
    bool RaiseEventsUpTo(float time);

    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    std::size_t _nextEvent = 0;
    std::uint32_t _entries = 0;
    std::size_t _rosterIndex = 0;
};

}  // namespace drav
