#pragma once

namespace drav {

class Display;

/// Hands what has happened to the window since the last call to the running engine: input, pause, focus and quit.
void PumpWindowEvents(const Display& display);

}  // namespace drav
