#pragma once

#include "engine/render/display.h"

/// The running engine's display, which shows the world with the interface over it.
namespace drav::Screen {

/// Opens it unless it is open; it closes with the engine. Throws as `Display` does.
Display& Open(Display::Kind kind, const std::string& title = "");

/// Null while the game runs without one.
Display* Current();

}  // namespace drav::Screen
