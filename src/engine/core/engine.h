#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drav {

class World;

struct EngineOptions {
    /// The folder for everything stored on the device.
    std::string dataDir;
    /// When not empty, replaces every server address of the config assets.
    std::string serverUrl;
    std::uint32_t seed = 1;
    /// When set, the wall clock starts here and follows the frames instead of the system's clock.
    std::optional<std::chrono::system_clock::time_point> wallClockStart;
};

/// The places in a frame where the engine's systems work, in order. docs/architecture.md shows the whole frame.
enum class Phase {
    Input,
    Services,
    PhysicsTweens,  ///< Each physics step, after the components' step callbacks.
    Physics,        ///< Each physics step.
    AfterPhysics,   ///< Each frame, whether or not it had a step.
    Pointer,
    Tweens,
    Animation,
    Layout,  ///< After the components' late callbacks.
    Drawing,
    COUNT
};

/// One running game. Only one exists at a time, and everything in the game ends with it.
class Engine {
public:
    /// The length of a frame when there is no window to keep time for.
    static constexpr float FIXED_FRAME = 1.0f / 60;

    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current() { return *_current; }

    /// The one `T` of the running engine, made on first use: the home of systems, singletons and class-wide state.
    /// They are destroyed after all objects, the newest first.
    template <class T>
    static T& Local() {
        static const std::size_t slot = NewSlot();
        if (slot >= _current->_slots.size() || !_current->_slots[slot]) {
            _current->Install(slot, new T(), [](void* local) { delete static_cast<T*>(local); });
        }
        return *static_cast<T*>(_current->_slots[slot]);
    }

    /// Runs one frame that lasted that many real seconds.
    void Step(float realSeconds = FIXED_FRAME);

    /// Raised at that place in every frame. A system adds itself when it is made.
    Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// The application went to the background or came back; tells the components and then `PauseChanged`.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;

    /// Asks the frame loop to end after this frame.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    const EngineOptions& Options() const { return _options; }
    World& GetWorld() { return *_world; }

    /// What `Time` reads.
    struct Clock {
        float scale = 1;
        float delta = 0;
        float realDelta = 0;
        float smoothDelta = FIXED_FRAME;
        double now = 0;
        double realNow = 0;
        double physicsDebt = 0;
        std::int64_t frame = 0;
    } clock;

private:
    struct OwnedLocal {
        std::size_t slot;
        void (*destroy)(void*);
    };

    static std::size_t NewSlot();
    void Install(std::size_t slot, void* local, void (*destroy)(void*));
    void Run(Phase phase);
    void RunPhysicsSteps();

    static inline Engine* _current = nullptr;

    EngineOptions _options;
    std::unique_ptr<World> _world;
    std::vector<void*> _slots;
    std::vector<OwnedLocal> _locals;
    std::array<Event<>, static_cast<std::size_t>(Phase::COUNT)> _phases;
    bool _paused = false;
    bool _focused = true;
    bool _quitting = false;
};

/// Calls into game code: an exception is logged as an error and goes no further.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
    }
}

}  // namespace drav
