#pragma once

#include "engine/storage/text_asset.h"
#include "foundation/singleton.h"

namespace drav {

/// The monsters' baked animations by name.
class InstancedAnimationLoad : public MonoSingleton<InstancedAnimationLoad> {
public:
    /// The first asset stands in for an unknown name; null when there is none at all.
    const TextAsset* SetMonsterAnim(std::string_view name) const { return FindOrFirst(_actorAnimByte, name); }

    // Set by the scene.
    std::vector<TextAsset> _actorAnimByte;
};

}  // namespace drav
