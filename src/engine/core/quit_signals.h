#pragma once

#include "engine/core/event.h"

namespace drav {

class Engine;

/// While one lives, SIGINT and SIGTERM end the game as a Quit does: the frame loop ends after the frame that follows,
/// and the engine's end saves what it always saves. A second signal, which a game stuck in a frame would never answer,
/// ends the process at once. The handlers in place before are put back when it goes.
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
