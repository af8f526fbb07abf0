#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace drav {

/// The sound output. Until it is opened every operation does nothing and no clip is synthesised.
/// All sound pauses while the application is out of focus.
class Mixer : public Tracked {
public:
    /// Names one playing sound; 0 names none.
    using VoiceId = std::uint64_t;

    /// A device that is open and not yet in use; null stands for none.
    struct Output;
    struct CloseOutput {
        void operator()(Output* output) const;
    };
    using OutputPtr = std::unique_ptr<Output, CloseOutput>;
    /// Finds and opens a device. Asking a sound server can take many seconds, so `Open` runs this on a thread of its
    /// own, where it may touch nothing but the sound library.
    using Opener = std::function<OutputPtr()>;

    /// The system's sound device.
    static OutputPtr SystemDevice();
    /// A device that plays only into `Listen`.
    static OutputPtr LoopbackDevice();

    static Mixer& Instance();
    Mixer();
    ~Mixer();

    /// Opens a device away from the frame loop; the first frame after it is open takes it into use. Until then the
    /// game is silent: a one-shot is not heard, since it would come too late, while a loop waits for the device, as
    /// it still belongs to what is shown. Without a device it logs a warning and the game stays silent; a device still
    /// opening after 5 s of real time is logged once.
    void Open(Opener opener = SystemDevice);
    /// Opens a loopback device at once.
    void OpenLoopback();
    /// Whether this mixer still waits for its device.
    bool IsOpening() const;
    /// Whether a device is still being opened anywhere, also for a mixer that has gone since.
    static bool IsAnyOpening();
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
    struct Handover;
    struct Voice;
    /// A loop asked for while the device was still opening.
    struct Waiting {
        VoiceId id;
        AudioClip clip;
        float volume;
        float pitch;
        float fadeSeconds;
    };

    void TakeDevice();
    Voice* Start(const AudioClip& clip, float volume, float pitch, bool loop, VoiceId id);
    Voice* StartLoop(const Waiting& loop);
    Voice* Find(VoiceId id);
    Waiting* FindWaiting(VoiceId id);
    void Update();
    void OnFocusChanged(bool focused);

    std::unique_ptr<Device> _device;
    std::shared_ptr<Handover> _handover;
    std::vector<Waiting> _waiting;
    VoiceId _lastId = 0;
    bool _focused = true;
    /// When the device began to open, in real time, and whether its slowness has been logged.
    double _openedAt = 0;
    bool _saidSlowOpen = false;
};

}  // namespace drav
