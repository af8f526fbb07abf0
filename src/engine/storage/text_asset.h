#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace drav {

/// Named bytes that a scene hands to a component.
struct TextAsset {
    std::string name;
    std::string bytes;
};

/// The asset of that name, or else the first one; null for an empty list.
inline const TextAsset* FindOrFirst(const std::vector<TextAsset>& assets, std::string_view name) {
    if (assets.empty()) return nullptr;
    const auto found = std::ranges::find(assets, name, &TextAsset::name);
    return found == assets.end() ? &assets.front() : &*found;
}

}  // namespace drav
