#pragma once

namespace drav {

class Display;
class Engine;

/// Runs the game in real time until it quits, sleeping through whatever a frame leaves of its sixtieth of a second. A
/// `QuitSignals` of the caller's lets SIGINT and SIGTERM end it.
void RunFrames(Engine& engine, Display& display);

}  // namespace drav
