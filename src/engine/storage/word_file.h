#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace drav {

/// One line of an art file, read word by word from the left. Every reader throws `AssetError`, naming the file
/// and the line, when the next word is missing or is not what it reads.
class WordLine {
public:
    WordLine(std::string_view path, int number, std::string_view text);

    bool AtEnd() const { return _next == _words.size(); }
    bool AtNumber() const;

    /// Skips the next word if it is `word`.
    bool Take(std::string_view word);

    std::string_view Word();
    float Number();
    int Integer();
    Vec3 Vector();
    Color Colour();

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string_view _path;
    int _number;
    std::vector<std::string_view> _words;
    std::size_t _next = 0;
};

/// Hands each line of an asset to `read`, which must use all its words. Blank lines and everything after "//" are
/// skipped, and the line "use PATH" stands for the lines of that asset.
void ReadWordFile(const std::string& path, const std::function<void(WordLine&)>& read);

}  // namespace drav
