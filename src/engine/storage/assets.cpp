/*
 * Reads files and lists folders beneath one root, which is worked out once; `Read` turns an empty
 * answer of `TryRead` into an exception.
 */
#include "engine/storage/assets.h"

#include <algorithm>

#include "engine/storage/files.h"

namespace drav::Assets {

const std::filesystem::path& Root() {
    static const std::filesystem::path root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return root;
}

std::optional<std::string> TryRead(std::string_view path) {
    return ReadFile(Root() / path);
}

std::string Read(std::string_view path) {
    if (auto bytes = TryRead(path)) return *std::move(bytes);
    throw AssetError("cannot read " + (Root() / path).string());
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    // Taking the error here makes a folder that cannot be opened give an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / folder, missing)) {
        if (entry.is_regular_file()) names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace drav::Assets
