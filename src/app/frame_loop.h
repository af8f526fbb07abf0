#pragma once

namespace drav {

class Display;
class Engine;

/// Runs the game in real time until it quits, sleeping through whatever a frame leaves of its sixtieth of a second.
void RunFrames(Engine& engine, Display& display);

}  // namespace drav
