#pragma once

#include <functional>
#include <random>

namespace drav {

/// Plays a run through the pointer alone: it switches both auto buttons on, picks cards, and answers the tutorial and
/// the revival offers.
class Bot {
public:
    explicit Bot(unsigned seed = 1) : _random(seed) {}

    /// Whether it takes the revivals that are offered.
    bool revives = false;

    /// Makes the tap that the screen asks for, which steps a few frames; false when there was nothing to do.
    bool Act();
    /// Acts and steps until `done` holds; false if it does not within that many seconds.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, float seconds);
    /// Plays until the result is shown; false if that takes longer than any chapter should.
    [[nodiscard]] bool PlayToResult();

    static bool IsResultShown();

private:
    bool PickCard();
    bool AnswerRevival() const;
    static bool FollowLesson();
    static bool SwitchAutoOn();

    std::minstd_rand _random;
};

}  // namespace drav
