#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace drav {

/// "drav" in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

/// A path inside the running game's data folder; empty when the game was given none.
std::filesystem::path DataPath(std::string_view name);

/// The file's bytes; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file, readable by its owner alone, so that a kill at any moment leaves the old or the new contents.
/// Makes the folder when it is missing. Logs and returns false on failure.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// A random identifier of 32 hexadecimal digits that is made once and then kept in a file of its own. An empty path
/// keeps nothing. Throws when the file is there but cannot be opened.
std::string ReadOrMakeIdentifier(const std::filesystem::path& path);

}  // namespace drav
