#pragma once

// Apart from util.h because it is slow to compile.

#include <optional>

#include "engine/serial/record.h"

namespace drav::Velmora::Util {

/// The config asset of that name, or none when there is none. A malformed one throws `AssetError`.
template <class Record>
std::optional<Record> LoadAsset(const std::string& name) {
    if (!Assets::TryRead(ConfigPath(name))) return std::nullopt;
    return LoadConfig<Record>(name);
}

}  // namespace drav::Velmora::Util
