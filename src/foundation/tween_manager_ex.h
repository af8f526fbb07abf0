#pragma once

#include "foundation/singleton.h"

namespace drav {

class SequenceEx;

/// Counts down the waits of every `SequenceEx` in the scene, on scaled time.
class TweenManagerEx : public MonoSingleton<TweenManagerEx> {
public:
    /// Makes one in the scene when there is none.
    static const Ref<TweenManagerEx>& Instance();

    void RegisterInterval(SequenceEx& sequence, float seconds);
    void UnRegisterInterval(const SequenceEx& sequence);

private:
    struct IntervalSchedule {
        Ref<SequenceEx> _sequence;
        float _interval;
    };

    void OnAwake() override;
    void OnUpdate() override;

    std::vector<IntervalSchedule> _doingIntervalShedule;
};

}  // namespace drav
