#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace drav {

/// Plays clips: any number of one-shots and one loop. Fades take real seconds.
class AudioSource : public Component {
public:
    /// What `Play` plays.
    AudioClipPtr clip;

    void Play();
    void PlayOneShot(const AudioClip& sound, float volume);

    /// Replaces the running loop, and fades in from silence.
    void PlayLoop(const AudioClip& sound, float volume, float fadeSeconds);
    /// The source is free for another sound at once, while the loop still fades.
    void StopLoop(float fadeSeconds);
    void SetLoopVolume(float volume);

    float Pitch() const { return _pitch; }
    /// Applies to the running loop and to later sounds; 0 silences them.
    void SetPitch(float pitch);

private:
    void OnDisable() override { StopLoop(0); }

    float _pitch = 1;
    Mixer::VoiceId _loop = 0;
};

}  // namespace drav
