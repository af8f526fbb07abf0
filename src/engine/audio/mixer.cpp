#include "engine/audio/mixer.h"

#include "engine/audio/synthesiser.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/device/quiet_drivers.h"
#include "engine/math/math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <map>

namespace drav {
namespace {

constexpr std::size_t VOICES = 48;
/// Makes up for what a mono clip loses when it is spread over two speakers.
constexpr float MASTER_GAIN = 1.7f;
/// Copies of a clip that start closer together than this would only add up to one loud one.
constexpr double SHORTEST_REPEAT = 0.03;
/// Even a sound stopped at once takes this long, since a cut wave clicks.
constexpr float SHORTEST_FADE = 0.03f;

ALCdevice* OpenDeviceQuietly() {
    const QuietDrivers quiet;
    return alcOpenDevice(nullptr);
}

}  // namespace

struct Mixer::Voice {
    ALuint source = 0;
    VoiceId id = 0;
    float volume = 1;
    float pitch = 1;
    float fade = 1;
    /// Per second; negative while it fades out.
    float fadeRate = 0;

    bool IsIn(ALint state) const {
        ALint present = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &present);
        return present == state;
    }

    void Apply() const {
        alSourcef(source, AL_GAIN, pitch > 0 ? volume * fade : 0);
        if (pitch > 0) alSourcef(source, AL_PITCH, pitch);
    }
};

struct Mixer::Device {
    struct Buffer {
        ALuint name = 0;
        double lastStarted = -1;
    };

    /// Null when the device cannot play. Takes over `device`.
    static std::unique_ptr<Device> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (context) return std::make_unique<Device>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    Device(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        alListenerf(AL_GAIN, MASTER_GAIN);
        for (Voice& voice : voices) alGenSources(1, &voice.source);
    }

    ~Device() {
        for (Voice& voice : voices) alDeleteSources(1, &voice.source);
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    Buffer& BufferOf(const AudioClip& clip) {
        Buffer& buffer = buffers[clip.Name()];
        if (buffer.name == 0) {
            const std::vector<int16_t> samples = Synthesise(clip.GetPatch());
            const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(int16_t));
            alGenBuffers(1, &buffer.name);
            alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(), bytes, SAMPLE_RATE);
        }
        return buffer;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::array<Voice, VOICES> voices;
    std::map<std::string, Buffer> buffers;
    bool focused = true;
};

Mixer& Mixer::Instance() {
    return Engine::Local<Mixer>();
}

Mixer::Mixer() {
    Engine::Current().On(Phase::Services).Add(this, &Mixer::Fade);
    Engine::Current().FocusChanged.Add(this, &Mixer::OnFocusChanged);
}

Mixer::~Mixer() = default;

void Mixer::Open() {
    _device = Device::Open(OpenDeviceQuietly(), nullptr);
    if (!_device) Log::Warning("No sound device could be opened; the game runs silent.");
}

void Mixer::OpenLoopback() {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SAMPLE_RATE, 0};
    _device = Device::Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::vector<float> Mixer::Listen(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * SAMPLE_RATE));
    if (_device) alcRenderSamplesSOFT(_device->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void Mixer::PlayOnce(const AudioClip& clip, float volume, float pitch) {
    if (!_device || !_device->focused || volume <= 0 || pitch <= 0) return;
    double& lastStarted = _device->BufferOf(clip).lastStarted;
    if (Time::RealNow() - lastStarted < SHORTEST_REPEAT) return;
    lastStarted = Time::RealNow();
    Start(clip, volume, pitch, false);
}

Mixer::VoiceId Mixer::PlayLoop(const AudioClip& clip, float volume, float pitch, float fadeSeconds) {
    Voice* voice = _device ? Start(clip, volume, pitch, true) : nullptr;
    if (!voice) return 0;
    voice->fadeRate = 1 / std::max(fadeSeconds, SHORTEST_FADE);
    return voice->id;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) {
        voice->volume = volume;
        voice->Apply();
    }
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    if (Voice* voice = Find(id)) {
        voice->pitch = pitch;
        voice->Apply();
    }
}

void Mixer::Stop(VoiceId id, float fadeSeconds) {
    if (Voice* voice = Find(id)) voice->fadeRate = -1 / std::max(fadeSeconds, SHORTEST_FADE);
}

Mixer::Voice* Mixer::Start(const AudioClip& clip, float volume, float pitch, bool loop) {
    for (Voice& voice : _device->voices) {
        if (!voice.IsIn(AL_INITIAL) && !voice.IsIn(AL_STOPPED)) continue;
        voice = {.source = voice.source, .id = ++_lastId, .volume = volume, .pitch = pitch, .fade = loop ? 0.0f : 1.0f};
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(_device->BufferOf(clip).name));
        alSourcei(voice.source, AL_LOOPING, loop);
        voice.Apply();
        alSourcePlay(voice.source);
        if (!_device->focused) alSourcePause(voice.source);
        return &voice;
    }
    return nullptr;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    if (!_device || id == 0) return nullptr;
    const auto found = std::ranges::find(_device->voices, id, &Voice::id);
    return found == _device->voices.end() ? nullptr : &*found;
}

void Mixer::Fade() {
    if (!_device) return;
    for (Voice& voice : _device->voices) {
        if (voice.fadeRate == 0) continue;
        // The device eases to each new gain, so the source stops only a frame after it reached silence.
        if (voice.fadeRate < 0 && voice.fade == 0) {
            alSourceStop(voice.source);
            voice.fadeRate = 0;
            continue;
        }
        voice.fade = Clamp01(voice.fade + voice.fadeRate * Time::RealDelta());
        if (voice.fade == 1 && voice.fadeRate > 0) voice.fadeRate = 0;
        voice.Apply();
    }
}

void Mixer::OnFocusChanged(bool focused) {
    if (!_device) return;
    _device->focused = focused;
    for (const Voice& voice : _device->voices) {
        if (focused && voice.IsIn(AL_PAUSED)) alSourcePlay(voice.source);
        if (!focused && voice.IsIn(AL_PLAYING)) alSourcePause(voice.source);
    }
}

}  // namespace drav
