/*
 * Counts down the waits of sequences and calls `FinishStep` when one is over. A wait whose
 * `_sequence` is null is finished or cancelled, and is erased at the end of the pass.
 */
#include "foundation/tween_manager_ex.h"

#include "foundation/sequence_ex.h"

namespace drav {
namespace {

constexpr std::size_t RESERVED_WAITS = 50;
/// Waits begun during a pass are visited in it too, which a looping sequence of short waits would keep up for ever.
constexpr std::size_t MOST_WAITS_BEGUN_IN_A_PASS = 1000;

}  // namespace

const Ref<TweenManagerEx>& TweenManagerEx::Instance() {
    Ref<TweenManagerEx>& slot = SingletonSlot<TweenManagerEx>();
    if (!slot) slot = &Object::Create("[TweenManagerEx]").Add<TweenManagerEx>();
    return slot;
}

void TweenManagerEx::OnAwake() {
    MonoSingleton::OnAwake();
    _doingIntervalShedule.reserve(RESERVED_WAITS);
}

void TweenManagerEx::RegisterInterval(SequenceEx& sequence, float seconds) {
    _doingIntervalShedule.push_back({&sequence, seconds});
}

void TweenManagerEx::UnRegisterInterval(const SequenceEx& sequence) {
    for (IntervalSchedule& wait : _doingIntervalShedule) {
        // Only marked, not erased: a step run by `OnUpdate` may stop its sequence, and erasing
        // here would shift the entries that the pass is walking over.
        if (wait._sequence == &sequence) wait._sequence = nullptr;
    }
}

void TweenManagerEx::OnUpdate() {
    const std::size_t limit = _doingIntervalShedule.size() + MOST_WAITS_BEGUN_IN_A_PASS;
    for (std::size_t i = 0; i < std::min(_doingIntervalShedule.size(), limit); ++i) {
        IntervalSchedule& wait = _doingIntervalShedule[i];
        wait._interval -= Time::Delta();
        // Emptied before the call, and `wait` is not used after it, as the next step may register
        // a wait and move the whole vector.
        if (wait._interval <= 0 && wait._sequence) std::exchange(wait._sequence, nullptr)->FinishStep();
    }
    std::erase_if(_doingIntervalShedule, [](const IntervalSchedule& wait) { return !wait._sequence; });
}

}  // namespace drav
