/*
 * Parses clip files into `Clip` and `Track` data and samples a track at a given time. `ReadLine`
 * takes one line at a time: a heading opens a clip, and the track, event and transition lines
 * after it go to the clip opened last. Reading brings the keys into the form that `Track::Sample`
 * relies on: at least one key, the first at time 0, and times that strictly rise.
 */
#include "engine/animation/clip.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <utility>

#include "engine/storage/word_file.h"

namespace drav {
namespace {

using Channel = Track::Channel;

std::optional<Channel> TakeChannel(WordLine& line) {
    constexpr std::pair<std::string_view, Channel> CHANNELS[] = {
        {"move", Channel::Move}, {"turn", Channel::Turn}, {"scale", Channel::Scale},
        {"show", Channel::Show}, {"tint", Channel::Tint}, {"fade", Channel::Fade},
    };
    for (const auto& [word, channel] : CHANNELS) {
        if (line.Take(word)) return channel;
    }
    return std::nullopt;
}

Track::Key ReadKey(WordLine& line, Channel channel) {
    Track::Key key{};
    const std::string_view time = line.Word();
    const char* colon = time.data() + time.size() - 1;
    if (*colon != ':' || std::from_chars(time.data(), colon, key.time).ptr != colon || key.time < 0 || key.time > 1) {
        line.Fail(fmt::format("\"{}\" is not a key time from 0: to 1:", time));
    }
    if (channel == Channel::Tint) {
        const Color color = line.Colour();
        key.value = {color.r, color.g, color.b, color.a};
        return key;
    }
    // One number fills all components, so "0: 2" scales evenly by 2; three give x, y and z.
    key.value = glm::vec4(line.Number());
    if (line.AtNumber()) {
        key.value.y = line.Number();
        key.value.z = line.Number();
    }
    return key;
}

Track ReadKeys(WordLine& line, Channel channel, bool loop) {
    Track track{.channel = channel};
    track.linear = line.Take("linear");
    do {
        const Track::Key key = ReadKey(line, channel);
        // Equal times are refused too, as `Sample` divides by the gap between two keys.
        if (!track.keys.empty() && key.time <= track.keys.back().time) line.Fail("the keys are out of order");
        track.keys.push_back(key);
    } while (!line.AtEnd());

    const glm::vec4 rest(channel == Channel::Move || channel == Channel::Turn ? 0.0f : 1.0f);
    // Fills in the ends: a looping turn with the one key "0.5: 10" gets 0 at time 0 and, to close
    // the loop, 0 again at time 1.
    if (track.keys.front().time > 0) track.keys.insert(track.keys.begin(), {0, rest});
    if (loop && track.keys.back().time < 1) track.keys.push_back({1, track.keys.front().value});
    return track;
}

// Reflects across the plane x = 0: a move flips its x, and a turn of (10, 20, 30) becomes (10,
// -20, -30).
Track Mirrored(Track track) {
    for (Track::Key& key : track.keys) {
        if (track.channel == Channel::Move) key.value *= glm::vec4(-1, 1, 1, 1);
        if (track.channel == Channel::Turn) key.value *= glm::vec4(1, -1, -1, 1);
    }
    return track;
}

void ReadTrack(WordLine& line, Channel channel, AnimatorController& controller, Clip& clip) {
    const std::string name(line.Word());
    const bool alternate = line.Take("alternate");
    Track track = ReadKeys(line, channel, clip.loop);

    const int right = controller.FindTarget(name + "R");
    const int left = controller.FindTarget(name + "L");
    if (right >= 0 && left >= 0) {
        track.target = left;
        // Copied before `track` goes on to the right side. Only the left copy can alternate, which
        // sets the two sides half a pass apart.
        clip.tracks.push_back(Mirrored(track));
        clip.tracks.back().alternate = alternate;
        track.target = right;
    } else {
        if (controller.FindTarget(name) < 0) controller.targets.push_back(name);
        track.target = controller.FindTarget(name);
    }
    clip.tracks.push_back(std::move(track));
}

void ReadEvent(WordLine& line, Clip& clip) {
    AnimationEvent event{.time = line.Number(), .name = std::string(line.Word())};
    if (event.time < 0 || event.time > 1) line.Fail("an event's time is a share of the clip, from 0 to 1");
    // Equal times are fine and keep their written order. The player stops at the first event that
    // is not yet due, so a late one in front would hold back those behind it.
    if (!clip.events.empty() && event.time < clip.events.back().time) line.Fail("the events are out of order");
    if (line.AtNumber()) {
        event.number = line.Integer();
    } else if (!line.AtEnd()) {
        event.text = line.Word();
    }
    clip.events.push_back(std::move(event));
}

Clip ReadHeading(WordLine& line) {
    Clip clip{.name = std::string(line.Word()), .length = line.Number()};
    if (clip.length <= 0) line.Fail("a clip needs a length");
    clip.loop = line.Take("loop");
    if (line.Take("then")) clip.next = line.Word();
    return clip;
}

}  // namespace

glm::vec4 Track::Sample(float time) const {
    // Shifts by half a pass within the clip: 0.25 reads 0.75, and 0.75 reads 0.25.
    if (alternate) time += time < 0.5f ? 0.5f : -0.5f;
    std::size_t to = 1;
    while (to < keys.size() && keys[to].time <= time) ++to;
    const Key& from = keys[to - 1];
    // The last key's value holds to the end, and a show track switches at its keys without
    // blending.
    if (to == keys.size() || channel == Channel::Show) return from.value;

    const float t = (time - from.time) / (keys[to].time - from.time);
    // Eases in and out unless linear: between 0 and 8, a quarter of the way gives 1.25 instead of
    // 2.
    return Lerp(from.value, keys[to].value, linear ? t : t * t * (3 - 2 * t));
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    auto controller = std::make_shared<AnimatorController>();
    ReadWordFile(fmt::format("clips/{}.clips", name), [&](WordLine& line) { controller->ReadLine(line); });
    return controller;
}

bool AnimatorController::ReadLine(WordLine& line) {
    if (line.Take("clip")) {
        clips.push_back(ReadHeading(line));
        return true;
    }
    if (clips.empty()) return false;

    Clip& clip = clips.back();
    if (const std::optional<Channel> channel = TakeChannel(line)) {
        ReadTrack(line, *channel, *this, clip);
    } else if (line.Take("event")) {
        ReadEvent(line, clip);
    } else if (line.Take("when")) {
        const bool value = !line.Take("not");
        // Braces evaluate from left to right, so the parameter is read before the state, as in
        // "when not walk idle".
        clip.transitions.push_back({std::string(line.Word()), value, std::string(line.Word())});
    } else {
        return false;
    }
    return true;
}

const Clip* AnimatorController::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    // Points into `clips`, so that vector must not change while the result is in use.
    return found == clips.end() ? nullptr : &*found;
}

int AnimatorController::FindTarget(std::string_view name) const {
    const auto found = std::ranges::find(targets, name);
    return found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
}

}  // namespace drav
