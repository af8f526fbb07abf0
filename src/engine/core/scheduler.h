#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <vector>

namespace drav {

class Component;

/// Runs the routines and delayed calls of all components. Game code reaches it through `Component`.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static bool IsRunning(const RoutineHandle::State& state);

    void CallLater(float seconds, Callback<> call);

    void RunDueCalls();
    void ResumeTimed();
    void ResumeAtEndOfFrame();
    void Clear();

private:
    struct DelayedCall {
        double due;
        Callback<> call;
    };

    static void Resume(RoutineHandle::State& state);

    std::vector<std::shared_ptr<RoutineHandle::State>> _routines;
    std::vector<RoutineHandle::State*> _ending;
    std::vector<DelayedCall> _calls;
};

}  // namespace drav
