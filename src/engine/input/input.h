#pragma once

#include "engine/math/math.h"

#include <string>
#include <string_view>

namespace drav {

/// The keys that the game reads, by their ASCII codes. `Escape` stands for the phone's back key.
enum class Key : char {
    Backspace = '\b',
    Return = '\r',
    Escape = 27,
    Digit0 = '0',
    Digit1 = '1',
    Digit9 = '9',
    C = 'c',
    Z = 'z',
};

/// What the player does in this frame. Positions are screen points: canvas pixels from the bottom-left corner.
namespace Input {

Vec2 PointerPosition();
bool IsPointerHeld();
bool PointerWentDown();
bool PointerWentUp();
/// Notches of the mouse wheel; positive away from the player.
float WheelTurn();

bool KeyWentDown(Key key);
/// As `KeyWentDown`, and hides the press from everyone who asks later.
bool TakeKey(Key key);
/// UTF-8, with a '\b' for each backspace and a '\r' for each return.
const std::string& TypedText();

// The window, the tests and the bot feed input here. It shows from the next frame on, in order, with at most one
// press or release a frame, so that even the quickest tap is seen as both.

void MovePointer(Vec2 position);
void PressPointer(Vec2 position);
void ReleasePointer(Vec2 position);
void TurnWheel(float notches);
void PressKey(Key key);
void TypeText(std::string_view text);

}  // namespace Input
}  // namespace drav
