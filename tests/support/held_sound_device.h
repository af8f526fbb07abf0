#pragma once

#include "engine/audio/mixer.h"

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace drav {

/// A sound device that takes as long to open as the test wants, as one behind a slow sound server does. It opens a
/// loopback device when let go, or after half a minute at the latest.
class HeldSoundDevice {
public:
    Mixer::Opener Opener() const {
        return [released = _released] {
            released.wait_for(std::chrono::seconds(30));
            return Mixer::LoopbackDevice();
        };
    }

    void Release() { _release.set_value(); }

private:
    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future().share();
};

/// Calls `step` until `done` holds; false if it still does not after ten seconds on the wall clock. A device opens
/// on a thread of its own, and headless frames take no time.
inline bool AwaitDevice(
    const std::function<bool()>& done, const std::function<void()>& step = [] {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace drav
