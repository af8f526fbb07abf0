/*
 * Splits a text asset into lines and each line into words, and hands every line that holds words
 * to a callback that consumes them from the left. A cursor in the line moves with each reader, and
 * whatever the callback leaves unread is reported as an error. Lines that include another asset
 * are resolved here by recursion, so the callback never sees them.
 */
#include "engine/storage/word_file.h"

#include <fmt/core.h>

#include <optional>

#include "engine/serial/number_text.h"
#include "engine/storage/assets.h"

namespace drav {
namespace {

// The carriage return counts as a blank, so files with Windows line ends read the same.
constexpr std::string_view BLANKS = " \t\r";
constexpr int MAX_USE_DEPTH = 8;

void ReadLines(const std::string& path, const std::function<void(WordLine&)>& read, int depth) {
    // The words of a line are views into this string, and its path is a view too, so a callback
    // must copy what it wants to keep after it returns.
    const std::string file = Assets::Read(path);
    const std::string_view text = file;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // The number rises before blank lines are skipped, so that errors name the real line.
        WordLine line(path, ++number, text.substr(start, end - start));
        start = end + 1;
        if (line.AtEnd()) continue;

        if (line.Take("use")) {
            // The first file has depth 0, so eight nested levels are read and a `use` in the
            // deepest fails. This ends a cycle.
            if (depth == MAX_USE_DEPTH) line.Fail("the files use one another");
            ReadLines(std::string(line.Word()), read, depth + 1);
        } else {
            read(line);
        }
        if (!line.AtEnd()) line.Fail(fmt::format("unexpected \"{}\"", line.Word()));
    }
}

}  // namespace

WordLine::WordLine(std::string_view path, int number, std::string_view text) : _path(path), _number(number) {
    text = text.substr(0, text.find("//"));
    for (std::size_t start = text.find_first_not_of(BLANKS); start != std::string_view::npos;) {
        // For the last word this is `npos`; `substr` then stops at the end of the text and the
        // next search finds nothing.
        const std::size_t end = text.find_first_of(BLANKS, start);
        _words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(BLANKS, end);
    }
}

bool WordLine::AtNumber() const {
    return !AtEnd() && ParseFloat(_words[_next]);
}

bool WordLine::Take(std::string_view word) {
    if (AtEnd() || _words[_next] != word) return false;
    ++_next;
    return true;
}

std::string_view WordLine::Word() {
    if (AtEnd()) Fail("the line ends too early");
    return _words[_next++];
}

float WordLine::Number() {
    const std::string_view word = Word();
    const std::optional<float> number = ParseFloat(word);
    if (!number) Fail(fmt::format("\"{}\" is not a number", word));
    return *number;
}

int WordLine::Integer() {
    // A fraction is rounded, not refused: "2.6" gives 3.
    return RoundToInt(Number());
}

Vec3 WordLine::Vector() {
    // Braces guarantee evaluation from left to right, so the words fill x, y and z in that order;
    // a call with parentheses would not.
    return Vec3{Number(), Number(), Number()};
}

Color WordLine::Colour() {
    const std::string_view word = Word();
    const std::optional<Color> color = Color::Parse(word);
    if (!color) Fail(fmt::format("\"{}\" is not a colour", word));
    return *color;
}

void WordLine::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}, line {}: {}", _path, _number, problem));
}

void ReadWordFile(const std::string& path, const std::function<void(WordLine&)>& read) {
    ReadLines(path, read, 0);
}

}  // namespace drav
