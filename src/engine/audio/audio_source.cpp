/*
 * Passes each request to the shared mixer together with this source's pitch, and remembers the id
 * of at most one loop.
 */
#include "engine/audio/audio_source.h"

namespace drav {

void AudioSource::Play() {
    if (clip) PlayOneShot(*clip, 1);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volume) {
    Mixer::Instance().PlayOnce(sound, volume, _pitch);
}

void AudioSource::PlayLoop(const AudioClip& sound, float volume, float fadeSeconds) {
    StopLoop(0);
    _loop = Mixer::Instance().PlayLoop(sound, volume, _pitch, fadeSeconds);
}

void AudioSource::StopLoop(float fadeSeconds) {
    // The id is cleared at once, so later volume and pitch changes miss the loop that is fading.
    Mixer::Instance().Stop(std::exchange(_loop, 0), fadeSeconds);
}

void AudioSource::SetLoopVolume(float volume) {
    Mixer::Instance().SetVolume(_loop, volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Mixer::Instance().SetPitch(_loop, pitch);
}

}  // namespace drav
