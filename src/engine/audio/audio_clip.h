#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/patch.h"

namespace drav {

/// A sound under assets/sounds/. Its file is read on first use, and throws `AssetError` then if it is bad.
class AudioClip {
public:
    /// `name` is the path without extension, such as "effects/Click".
    explicit AudioClip(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// In seconds, at pitch 1.
    float Length() const;

    const Patch& GetPatch() const;

private:
    std::string _name;
    mutable std::optional<Patch> _patch;
    mutable float _length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace drav
