#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <vector>

namespace drav {

/// The sound output. Until it is opened every operation does nothing and no clip is synthesised.
/// All sound pauses while the application is out of focus.
class Mixer : public Tracked {
public:
    /// Names one playing sound; 0 names none.
    using VoiceId = std::uint64_t;

    static Mixer& Instance();
    Mixer();
    ~Mixer();

    /// Opens the system's sound device. Without one it logs a warning and the game stays silent.
    void Open();
    /// Opens a device that plays only into `Listen`.
    void OpenLoopback();
    /// The next stretch of the loopback device's mix, mono at `SAMPLE_RATE`.
    std::vector<float> Listen(float seconds);

    void PlayOnce(const AudioClip& clip, float volume, float pitch);
    VoiceId PlayLoop(const AudioClip& clip, float volume, float pitch, float fadeSeconds);
    void SetVolume(VoiceId id, float volume);
    /// Pitch 0 silences the loop.
    void SetPitch(VoiceId id, float pitch);
    void Stop(VoiceId id, float fadeSeconds);

private:
    struct Device;
    struct Voice;

    Voice* Start(const AudioClip& clip, float volume, float pitch, bool loop);
    Voice* Find(VoiceId id);
    void Fade();
    void OnFocusChanged(bool focused);

    std::unique_ptr<Device> _device;
    VoiceId _lastId = 0;
};

}  // namespace drav
