#include "engine/animation/clip_player.h"

#include "engine/core/engine.h"

#include <cmath>
#include <limits>

namespace drav {
namespace {

/// A frame raises the events of this many passes of a looping clip at most. More would only repeat them, and a speed
/// that a table set too high must not hold up the frame; the clip's time still moves on by the whole frame.
constexpr int MOST_PASSES_A_FRAME = 16;

Vec3* ChannelOf(Offset& offset, Track::Channel channel) {
    switch (channel) {
        case Track::Channel::Move: return &offset.move;
        case Track::Channel::Turn: return &offset.turn;
        case Track::Channel::Scale: return &offset.scale;
        default: return nullptr;
    }
}

void SampleClip(const Clip& clip, float time, std::span<Offset> offsets) {
    std::ranges::fill(offsets, Offset{});
    for (const Track& track : clip.tracks) {
        if (Vec3* value = ChannelOf(offsets[track.target], track.channel)) *value = Vec3(track.Sample(time));
    }
}

Vec3 LerpAngles(Vec3 from, Vec3 to, float t) {
    for (int axis = 0; axis < 3; ++axis) from[axis] += std::remainder(to[axis] - from[axis], 360.0f) * t;
    return from;
}

}  // namespace

struct ClipPlayer::System {
    System() {
        Engine::Current().On(Phase::Animation).Add(nullptr, [this] {
            players.ForEach([](ClipPlayer& player) { Guarded([&] { player.Advance(); }); });
        });
    }

    Roster<ClipPlayer> players;
    std::vector<Offset> leftPose;
};

ClipPlayer::ClipPlayer(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {
    Restart();
}

void ClipPlayer::OnEnable() {
    Engine::Local<System>().players.Add(*this);
}

void ClipPlayer::OnDisable() {
    Engine::Local<System>().players.Remove(*this);
    Restart();
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const Clip* clip = _controller ? _controller->Find(name) : nullptr;
    return clip ? clip->length : 0;
}

void ClipPlayer::Restart() {
    _left = {};
    Enter(_controller && !_controller->clips.empty() ? &_controller->clips.front() : nullptr);
}

void ClipPlayer::Enter(const Clip* clip) {
    _now = {clip, 0};
    _nextEvent = 0;
    ++_entries;
}

void ClipPlayer::FadeTo(std::string_view state, float seconds) {
    if (state == CurrentState()) return;
    const Clip* clip = _controller ? _controller->Find(state) : nullptr;
    if (!clip) return Log::Error("{} has no animation state \"{}\".", Self().Name(), state);

    _left = seconds > 0 ? _now : Position{};
    _fadeSeconds = seconds;
    _fadeElapsed = 0;
    Enter(clip);
}

void ClipPlayer::Advance() {
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    // Also false for a speed that is not a number.
    if (!_now.clip || !(seconds > 0)) return;
    _fadeElapsed += seconds;
    if (_fadeElapsed >= _fadeSeconds) _left = {};

    const Clip& clip = *_now.clip;
    // A clip of no length, or one met at an endless speed, is played through in this frame.
    double share = static_cast<double>(seconds) / clip.length;
    if (!(clip.length > 0) || std::isnan(share)) share = std::numeric_limits<double>::infinity();
    double time = _now.time + share;
    if (clip.loop && time >= 1) {
        const double passes = std::floor(time);
        const double raised = std::min(passes, static_cast<double>(MOST_PASSES_A_FRAME));
        for (int pass = 0; pass < raised; ++pass) {
            if (!RaiseEventsUpTo(1)) return;
            _nextEvent = 0;
        }
        time = std::isfinite(time) ? time - passes : 0;
    }
    _now.time = static_cast<float>(std::min(time, 1.0));
    if (RaiseEventsUpTo(_now.time) && time >= 1 && !clip.next.empty()) Play(clip.next);
}

bool ClipPlayer::RaiseEventsUpTo(float time) {
    const std::vector<AnimationEvent>& events = _now.clip->events;
    const std::uint32_t entries = _entries;
    while (_nextEvent < events.size() && events[_nextEvent].time <= time) {
        // A listener may replace the controller, which owns the event.
        const auto controller = _controller;
        EventHandler(events[_nextEvent++]);
        if (entries != _entries) return false;
    }
    return true;
}

void ClipPlayer::Sample(std::span<Offset> offsets) const {
    if (!_now.clip) return;
    SampleClip(*_now.clip, _now.time, offsets);
    if (!_left.clip) return;

    std::vector<Offset>& from = Engine::Local<System>().leftPose;
    from.resize(offsets.size());
    SampleClip(*_left.clip, _left.time, from);
    const float t = _fadeElapsed / _fadeSeconds;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        Offset& to = offsets[i];
        to = {Lerp(from[i].move, to.move, t), LerpAngles(from[i].turn, to.turn, t), Lerp(from[i].scale, to.scale, t)};
    }
}

}  // namespace drav
