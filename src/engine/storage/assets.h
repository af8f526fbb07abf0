#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drav {

/// A missing or malformed asset. The message names the file, and the field where there is one.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The read-only files of the game. Paths are relative to the folder "assets" beside the executable.
namespace Assets {

const std::filesystem::path& Root();

/// The file's bytes; none when it cannot be read.
std::optional<std::string> TryRead(std::string_view path);

/// The file's bytes; throws `AssetError` when it cannot be read.
std::string Read(std::string_view path);

/// The sorted names, without extension, of the files in one folder.
std::vector<std::string> List(std::string_view folder);

}  // namespace Assets
}  // namespace drav
