#pragma once

#include "engine/core/event.h"

namespace drav {

class Engine;

/// While one lives, SIGINT and SIGTERM end the game as a Quit does: the frame loop ends after the frame that follows,
/// and the engine's end saves what it always saves. A frame that does not end within a second of the signal, and a
/// second signal, end the process at once, as the signal does without a handler. The handlers in place before are put
/// back when it goes.
class QuitSignals : public Tracked {
public:
    explicit QuitSignals(Engine& engine);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void Check();

    Engine& _engine;
};

}  // namespace drav
