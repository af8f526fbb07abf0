#pragma once

// How the lobby's screens put items, grades and stones into words and pictures.

#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace drav {

class ItemData;

/// Reaching this level needs neither stones nor coins in hand.
constexpr int FREE_LEVEL = 1;

struct GradeStyle {
    Color front, back;
    const char* nameKey;
};

/// Null outside the grades 1 to 5.
const GradeStyle* StyleOfGrade(int grade);
/// Empty for a grade that has none.
Sprite GradeBackground(int grade);

bool IsRingPosition(int position);
bool AreBothRingsWorn();

/// The stones that the user record holds for one kind of item.
int GetReinForceCountData(int itemKind);
/// The picture of those stones; empty for a kind that has none.
Sprite StoneSprite(int itemKind);

std::string MainValueText(float base, float increment, int level);

/// With its line break; empty for an option that the table lacks.
std::string SubOptionLine(int option);
/// The three main options and then the three sub options.
std::string OptionLines(const ItemData& cell);

}  // namespace drav
