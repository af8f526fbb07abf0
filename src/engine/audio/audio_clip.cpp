/*
 * Reads a sound's JSON patch when first asked for it, and keeps the patch and its length for later
 * calls.
 */
#include "engine/audio/audio_clip.h"

#include "engine/storage/assets.h"

namespace drav {

float AudioClip::Length() const {
    if (_length == 0) _length = GetPatch().Length();
    return _length;
}

const Patch& AudioClip::GetPatch() const {
    if (!_patch) {
        const std::string file = "sounds/" + _name + ".json";
        _patch = Patch::Parse(Assets::Read(file), file);
    }
    return *_patch;
}

}  // namespace drav
