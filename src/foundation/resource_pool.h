#pragma once

#include "engine/render/sprite.h"
#include "foundation/singleton.h"

#include <map>

namespace drav {

/// Hands out shared resources by name: the resource itself, never a copy.
template <class T>
class ResourcePool : public MonoSingleton<ResourcePool<T>> {
public:
    /// An unknown name is logged and gives null.
    const T* RentalObject(std::string_view name) const {
        const auto found = _originals.find(name);
        if (found != _originals.end()) return &found->second;
        Log::Error("{} is not existing.", name);
        return nullptr;
    }

    // Set by the scene.
    std::vector<T> _prefabs;

protected:
    void OnAwake() override {
        MonoSingleton<ResourcePool<T>>::OnAwake();
        for (const T& resource : _prefabs) {
            if (!_originals.emplace(resource.Name(), resource).second) {
                Log::Error("{} is already in originals.", resource.Name());
            }
        }
    }

private:
    std::map<std::string, T, std::less<>> _originals;
};

/// A whole picture. Every picture of the game is drawn from a sprite; the type only keeps the two pools apart.
class Texture : public Sprite {
public:
    using Sprite::Sprite;
};

class SpritePool : public ResourcePool<Sprite> {};
class TexturePool : public ResourcePool<Texture> {};

}  // namespace drav
