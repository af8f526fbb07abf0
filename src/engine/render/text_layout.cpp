/*
 * Places characters on one endless line and breaks it whenever the next one would pass the wrap
 * width. Spaces move the pen but are not stored, and a line's width ends at its last visible
 * character. Alignment and baselines come in a second pass, since they need the width of the
 * widest line.
 */
#include "engine/render/text_layout.h"

#include "engine/render/font.h"
#include "engine/serial/text.h"

namespace drav {

std::optional<ColorTag> TakeColorTag(std::string_view& text) {
    constexpr std::string_view OPEN = "<color=", CLOSE = "</color>";
    constexpr std::size_t LONGEST_TAG = OPEN.size() + std::string_view("'#RRGGBBAA'>").size();
    if (text.starts_with(CLOSE)) {
        text.remove_prefix(CLOSE.size());
        return ColorTag{};
    }
    if (!text.starts_with(OPEN)) return {};
    // The search covers 19 characters at most, so a stray opening does not scan a long text. On
    // failure `text` is untouched, and the caller reads the "<" as a character.
    const std::size_t end = text.substr(0, LONGEST_TAG).find('>');
    if (end == text.npos) return {};

    std::string_view value = text.substr(OPEN.size(), end - OPEN.size());
    const bool quoted = value.size() >= 2 && (value[0] == '\'' || value[0] == '"') && value.back() == value[0];
    if (quoted) value = value.substr(1, value.size() - 2);
    const std::optional<Color> color = Color::Parse(value);
    if (!color) return {};
    text.remove_prefix(end + 1);
    return ColorTag{color};
}

void TextLayout::Build(Font& font, std::string_view text, const Style& style) {
    // These scripts may be broken between any two characters.
    constexpr char32_t FIRST_EAST_ASIAN_CHARACTER = 0x2E80;

    _characters.clear();
    _lines.clear();
    _colors.clear();
    _splitsAWord = false;

    float pen = 0, inkEnd = 0;
    // The word being placed: its first character, where it starts, and where the line's ink ended before it.
    std::size_t wordIndex = 0;
    float wordStart = 0, inkBeforeWord = 0;
    const auto startWord = [&] { wordIndex = _characters.size(), wordStart = pen, inkBeforeWord = inkEnd; };
    const auto breakHere = [&] {
        _lines.push_back({_characters.size(), inkEnd});
        pen = inkEnd = 0;
        startWord();
    };
    // Moves the unfinished word to a new line. With advances of 2, a space of 1 and a wrap width
    // of 8, "ab cde" overflows at "d": the first line ends at width 4, "c" shifts from 5 to 0, and
    // "d" lands at 2.
    const auto breakBeforeWord = [&] {
        _lines.push_back({wordIndex, inkBeforeWord});
        for (std::size_t i = wordIndex; i < _characters.size(); ++i) _characters[i].pen.x -= wordStart;
        pen = inkEnd = pen - wordStart;
        wordStart = inkBeforeWord = 0;
    };

    while (!text.empty()) {
        if (const auto tag = TakeColorTag(text)) {
            // Tags nest, and a closing tag with nothing open is dropped.
            if (tag->color) {
                _colors.push_back(*tag->color);
            } else if (!_colors.empty()) {
                _colors.pop_back();
            }
            continue;
        }
        const char32_t code = TakeCharacter(text);
        // An empty line is recorded too, so it keeps its height.
        if (code == '\n') breakHere();
        if (code < ' ') continue;

        const float advance = font.Advance(code) * style.fontSize;
        if (code == ' ') {
            pen += advance;
            startWord();
            continue;
        }
        const auto overflows = [&] { return style.wrapWidth > 0 && pen + advance > style.wrapWidth; };
        if (overflows() && inkBeforeWord > 0) breakBeforeWord();
        // Checked afresh, as the word may be too long even for a line of its own. A line takes at
        // least one character, however narrow the wrap width.
        if (overflows() && inkEnd > 0) {
            breakHere();
            _splitsAWord |= code < FIRST_EAST_ASIAN_CHARACTER;
        }
        _characters.push_back({code, {pen, 0}, _colors.empty() ? std::nullopt : std::optional(_colors.back())});
        inkEnd = pen += advance;
    }
    // A final line break leaves the pen at 0 and adds no further line.
    if (pen > 0) breakHere();

    _size = {0, _lines.size() * Font::LINE_HEIGHT * style.fontSize};
    for (const Line& line : _lines) _size.x = std::max(_size.x, line.width);
    std::size_t next = 0;
    float baseline = -Font::BASELINE * style.fontSize;
    for (const Line& line : _lines) {
        const Vec2 shift((_size.x - line.width) * style.alignment, baseline);
        for (; next < line.end; ++next) _characters[next].pen += shift;
        baseline -= Font::LINE_HEIGHT * style.fontSize;
    }
}

}  // namespace drav
