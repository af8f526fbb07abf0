/*
 * Plays clips on live objects by writing each track's value relative to the pose the object had
 * when it was bound. A frame first follows the transitions, then moves the clip's time and raises
 * its events, and last applies the pose. `_now` is the position to show and `_applied` the one
 * last written; comparing the two skips repeated writes and tells which clip to undo on a change.
 */
#include "engine/animation/animator.h"

#include "engine/ui/rect_transform.h"

namespace drav {

void Animator::CrossFade(std::string_view state, float transition) {
    FadeTo(state, _now.clip ? transition * _now.clip->length : 0);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    std::erase(_trueParameters, parameter);
    if (value) _trueParameters.emplace_back(parameter);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // This has to come first: it needs the old clip and its bindings, and the next `Bind` takes
    // whatever pose it finds as the rest pose.
    Rest();
    _bindings.clear();
    _controller = std::move(controller);
    Restart();
}

void Animator::Rebind() {
    _trueParameters.clear();
    SetController(_controller);
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    // Forces a fresh pose, should the last life have ended on the same frame of the same clip.
    _applied.time = -1;
}

void Animator::Advance() {
    if (!_now.clip) return;
    FollowTransitions();
    ClipPlayer::Advance();
    // The events raised above may have removed the clip or switched this player off, so both are
    // checked again.
    if (_now.clip && IsLive()) Apply();
}

void Animator::FollowTransitions() {
    for (const Clip::Transition& transition : _now.clip->transitions) {
        const bool value = std::ranges::find(_trueParameters, transition.parameter) != _trueParameters.end();
        // The first match wins, so the order of the transitions in the clip is their priority.
        if (value == transition.value) return Play(transition.state);
    }
}

void Animator::Bind() {
    _movesObjects = false;
    for (const std::string& name : _controller->targets) {
        // A target gets its entry even when its object is missing, because tracks index
        // `_bindings` by target number.
        Binding& binding = _bindings.emplace_back();
        Object* object = name == "self" ? &Self() : Self().Find(name);
        if (!object) continue;
        const auto* rect = object->Get<RectTransform>();
        binding = {object,
                   object->LocalPosition(),
                   object->LocalRotation(),
                   object->LocalScale(),
                   rect ? rect->tint : WHITE,
                   object->IsActiveSelf()};
    }
    for (const Clip& clip : _controller->clips) {
        for (const Track& track : clip.tracks) _movesObjects |= _bindings[track.target].object != nullptr;
    }
    _offsets.resize(_bindings.size());
}

void Animator::Apply() {
    if (_bindings.empty()) Bind();
    if (!_movesObjects || (_applied.clip == _now.clip && _applied.time == _now.time)) return;
    if (_applied.clip != _now.clip) Rest();
    _applied = _now;

    // Switching an object on runs game code, which may replace the controller.
    const auto controller = _controller;
    Sample(_offsets);
    for (const Track& track : _applied.clip->tracks) {
        if (_bindings.empty()) return;
        // A cross-fade blends only move, turn and scale, through `_offsets`; show, tint and fade
        // follow the new clip alone.
        Write(track, _offsets[track.target], track.Sample(_applied.time));
    }
}

void Animator::Rest() {
    const Clip* clip = std::exchange(_applied, {}).clip;
    if (!clip) return;
    for (const Track& track : clip->tracks) {
        // With an empty offset, a value of 1 is neutral for the other channels, but here it would
        // switch on an object that rests hidden.
        const bool hidden = track.channel == Track::Channel::Show && !_bindings[track.target].active;
        Write(track, {}, glm::vec4(hidden ? 0.0f : 1.0f));
    }
}

void Animator::Write(const Track& track, const Offset& offset, glm::vec4 value) const {
    const Binding& rest = _bindings[track.target];
    Object* object = rest.object;
    if (!object) return;
    switch (track.channel) {
        case Track::Channel::Move: return object->SetLocalPosition(rest.position + offset.move);
        case Track::Channel::Turn: return object->SetLocalRotation(Euler(offset.turn) * rest.rotation);
        case Track::Channel::Scale: return object->SetLocalScale(rest.scale * offset.scale);
        case Track::Channel::Show: return object->SetActive(value.x != 0);
        case Track::Channel::Tint:
            // This writes alpha too, so of a tint and a fade on one object, the later track
            // decides it.
            RectTransform::Of(*object).tint = rest.tint * Color{value.x, value.y, value.z, value.w};
            return;
        case Track::Channel::Fade: RectTransform::Of(*object).tint.a = rest.tint.a * value.x; return;
    }
}

}  // namespace drav
