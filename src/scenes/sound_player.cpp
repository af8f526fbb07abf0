#include "scenes/sound_player.h"

#include "engine/storage/assets.h"
#include "foundation/sound_manager.h"

namespace drav {
namespace {

/// Every orb and coin of a cleared wave asks for its sound within the same moment.
constexpr int EFFECT_SOURCES = 128;

std::vector<SoundPrefab> ListClips(const std::string& folder) {
    std::vector<SoundPrefab> clips;
    for (const std::string& name : Assets::List("sounds/" + folder)) {
        clips.push_back({name, std::make_shared<AudioClip>(folder + "/" + name)});
    }
    return clips;
}

}  // namespace

void BuildSoundPlayer() {
    Template("SoundManager", [](Object& root) {
        SoundManager& player = root.Add<SoundManager>();
        player._sfxClips = ListClips("effects");
        player._bgmClips = ListClips("tunes");
        Object& effects = root.AddChild("Effects");
        for (int i = 0; i < EFFECT_SOURCES; ++i) effects.Add<AudioSource>();
        root.AddChild("Music").Add<AudioSource>();
    }).Instantiate();
}

}  // namespace drav
