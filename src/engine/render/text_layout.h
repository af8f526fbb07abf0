#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace drav {

class Font;

/// A "<color=#RRGGBB>" (the value may be quoted and may have an alpha) or "</color>" tag.
struct ColorTag {
    std::optional<Color> color;  ///< None for the closing tag.
};

/// Takes a colour tag off the front of `text` when one stands there. Any other "<" is ordinary text.
std::optional<ColorTag> TakeColorTag(std::string_view& text);

/// Breaks a text into lines and places its characters. Building again reuses the memory.
class TextLayout {
public:
    struct Character {
        char32_t code;
        Vec2 pen;                    ///< On the baseline, from the block's top-left corner; Y is up, so negative.
        std::optional<Color> color;  ///< Set inside a colour tag.
    };

    struct Style {
        float fontSize = 1;
        float wrapWidth = 0;  ///< Lines break at spaces to stay within it, inside a word if they must; 0 for never.
        float alignment = 0;  ///< Where a short line stands in the block: 0 left, 0.5 centre, 1 right.
    };

    void Build(Font& font, std::string_view text, const Style& style);

    /// Without spaces and line breaks.
    const std::vector<Character>& Characters() const { return _characters; }
    Vec2 Size() const { return _size; }
    /// Whether a line had to be broken inside a word.
    bool SplitsAWord() const { return _splitsAWord; }

private:
    struct Line {
        std::size_t end;
        float width;
    };

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    std::vector<Color> _colors;
    Vec2 _size{0};
    bool _splitsAWord = false;
};

}  // namespace drav
