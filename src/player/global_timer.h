#pragma once

#include <chrono>

#include "foundation/singleton.h"

namespace drav {

/// Counts down to the next energy refill and the two free chests, once a second of scaled time, and asks the server
/// for the new state when a wait is over.
class GlobalTimer : public DontMonoSingleton<GlobalTimer> {
public:
    Event<std::chrono::seconds> EnergyTimeChangeHandler;
    /// The energy after each reply that the timer asked for, since any of them may bring a refill.
    Event<int> EnergeyChangeHandler;
    Event<std::chrono::seconds> NomalBoxTimeChangeHandler;
    /// The free chests that are waiting.
    Event<int> NomalBoxKeyChangeHandler;
    Event<std::chrono::seconds> EpicBoxTimeChangeHandler;
    Event<int> EpicBoxKeyChangeHandler;

    /// Each restarts its wait from the player's records and publishes it.
    void ResetEnergyTime();
    void ResetNomalBoxTime();
    void ResetEpicBoxTime();

private:
    void ResetChestTimes();
    void OnStart() override;
    void OnUpdate() override;

    float _oneSecTimer = 0;
    std::chrono::seconds _nextEnergyTime{};
    std::chrono::seconds _nextNomalBoxTime{};
    std::chrono::seconds _nextEpicBoxTime{};
};

}  // namespace drav
