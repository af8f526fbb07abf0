#pragma once

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"

#include <string>
#include <string_view>

/// Works the running engine as a player does, through its real input. Each action steps the frames it takes.
namespace drav::Finger {

/// The frontmost active interface object of that name; null for none. "Popup/Close" looks for "Close" below "Popup".
Object* FindShown(std::string_view path);
/// Like `FindShown`, but throws when there is none.
Object& Shown(std::string_view path);
/// What the first text at or below a shown object says.
std::string TextOf(std::string_view path);

/// The screen point at the centre of an interface object.
Vec2 CenterOf(const Object& object);
/// Whether a press at the object's centre would land on it, rather than on something in front or off the screen.
bool CanReach(const Object& object);

void TapAt(Vec2 point);
/// These throw when the object cannot be reached.
void Tap(const Object& object);
void Tap(std::string_view path);

void Drag(Vec2 from, Vec2 to, int frames = 10);
void Press(Key key);

/// Draws the game as it stands, opening an offscreen display if need be. When the environment variable DRAV_CAPTURES
/// names a folder and `name` is given, the picture is also saved there as "<name>.png".
Bitmap Capture(std::string_view name = {});

}  // namespace drav::Finger
