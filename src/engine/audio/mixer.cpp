#include "engine/audio/mixer.h"

#include "engine/audio/synthesiser.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/math/math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace drav {
namespace {

constexpr std::size_t VOICES = 48;
/// Makes up for what a mono clip loses when it is spread over two speakers.
constexpr float MASTER_GAIN = 1.7f;
/// Copies of a clip that start closer together than this would only add up to one loud one.
constexpr double SHORTEST_REPEAT = 0.03;
/// Even a sound stopped at once takes this long, since a cut wave clicks.
constexpr float SHORTEST_FADE = 0.03f;
/// A device that takes longer than this to open is waiting on a sound server, which may never answer: a silent game
/// then gives its reason in the log.
constexpr double SLOW_OPEN_SECONDS = 5;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Sound libraries write lines to standard error for each driver that they try in vain, which would bury the one line
/// that says the game runs silent. Standard error itself must stay open: the game goes on logging while a device
/// opens. The variable is set before the thread that reads it starts; ALSA is looked up, as it may not be there.
void QuietSoundLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (const auto setHandler =
                reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
            setHandler(&IgnoreAlsaError);
        }
    });
}

}  // namespace

struct Mixer::Output {
    ALCdevice* device;
    ALCcontext* context;

    /// Null when the device cannot play. Takes over `device`.
    static OutputPtr Of(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes)) return OutputPtr(new Output{device, context});
        alcCloseDevice(device);
        return nullptr;
    }
};

void Mixer::CloseOutput::operator()(Output* output) const {
    alcDestroyContext(output->context);
    alcCloseDevice(output->device);
    delete output;
}

Mixer::OutputPtr Mixer::SystemDevice() {
    return Output::Of(alcOpenDevice(nullptr), nullptr);
}

Mixer::OutputPtr Mixer::LoopbackDevice() {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SAMPLE_RATE, 0};
    return Output::Of(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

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

    explicit Device(OutputPtr opened) : output(std::move(opened)) {
        alcMakeContextCurrent(output->context);
        alListenerf(AL_GAIN, MASTER_GAIN);
        for (Voice& voice : voices) alGenSources(1, &voice.source);
    }

    ~Device() {
        for (Voice& voice : voices) alDeleteSources(1, &voice.source);
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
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

    OutputPtr output;
    std::array<Voice, VOICES> voices;
    std::map<std::string, Buffer> buffers;
};

/// Between the frame loop and the thread that opens a device. Either may be gone first: the mixer when the game ends
/// while a sound server keeps the device waiting, and then the thread closes the device itself.
struct Mixer::Handover {
    /// Threads that have not ended yet, for any mixer of the process.
    static inline std::atomic<int> underWay = 0;

    static void Run(std::shared_ptr<Handover> handover, Opener opener) {
        OutputPtr output;
        try {
            output = opener();
        } catch (...) {
            // A device that cannot be opened is no device; the frame loop says so.
        }
        opener = nullptr;
        {
            const std::lock_guard lock(handover->mutex);
            handover->done = true;
            if (!handover->abandoned) handover->output = std::move(output);
        }
        output.reset();
        handover.reset();
        --underWay;
    }

    std::mutex mutex;
    bool done = false;
    bool abandoned = false;
    OutputPtr output;
};

Mixer& Mixer::Instance() {
    return Engine::Local<Mixer>();
}

Mixer::Mixer() {
    Engine::Current().On(Phase::Services).Add(this, &Mixer::Update);
    Engine::Current().FocusChanged.Add(this, &Mixer::OnFocusChanged);
}

Mixer::~Mixer() {
    if (!_handover) return;
    OutputPtr untaken;
    const std::lock_guard lock(_handover->mutex);
    _handover->abandoned = true;
    untaken = std::move(_handover->output);
}

void Mixer::Open(Opener opener) {
    if (_handover) return;
    QuietSoundLibraries();
    auto handover = std::make_shared<Handover>();
    ++Handover::underWay;
    try {
        std::thread(&Handover::Run, handover, std::move(opener)).detach();
    } catch (const std::system_error&) {
        --Handover::underWay;
        handover->done = true;
    }
    _handover = std::move(handover);
    _openedAt = Time::RealNow();
    _saidSlowOpen = false;
}

void Mixer::OpenLoopback() {
    if (OutputPtr output = LoopbackDevice()) _device = std::make_unique<Device>(std::move(output));
}

bool Mixer::IsOpening() const {
    return _handover != nullptr;
}

bool Mixer::IsAnyOpening() {
    return Handover::underWay > 0;
}

void Mixer::TakeDevice() {
    OutputPtr output;
    {
        const std::lock_guard lock(_handover->mutex);
        if (!_handover->done) {
            if (!_saidSlowOpen && Time::RealNow() - _openedAt >= SLOW_OPEN_SECONDS) {
                _saidSlowOpen = true;
                Log::Warning("The sound device has not opened after {} s; the game stays silent until it does.",
                             SLOW_OPEN_SECONDS);
            }
            return;
        }
        output = std::move(_handover->output);
    }
    _handover.reset();
    const std::vector<Waiting> waiting = std::exchange(_waiting, {});
    if (!output) return Log::Warning("No sound device could be opened; the game runs silent.");
    _device = std::make_unique<Device>(std::move(output));
    for (const Waiting& loop : waiting) StartLoop(loop);
}

std::vector<float> Mixer::Listen(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * SAMPLE_RATE));
    if (_device) alcRenderSamplesSOFT(_device->output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void Mixer::PlayOnce(const AudioClip& clip, float volume, float pitch) {
    if (!_device || !_focused || volume <= 0 || pitch <= 0) return;
    double& lastStarted = _device->BufferOf(clip).lastStarted;
    if (Time::RealNow() - lastStarted < SHORTEST_REPEAT) return;
    lastStarted = Time::RealNow();
    Start(clip, volume, pitch, false, ++_lastId);
}

Mixer::VoiceId Mixer::PlayLoop(const AudioClip& clip, float volume, float pitch, float fadeSeconds) {
    Waiting loop{.id = ++_lastId, .clip = clip, .volume = volume, .pitch = pitch, .fadeSeconds = fadeSeconds};
    if (_device) return StartLoop(loop) ? loop.id : 0;
    if (!_handover || _waiting.size() == VOICES) return 0;
    _waiting.push_back(std::move(loop));
    return _waiting.back().id;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) {
        voice->volume = volume;
        voice->Apply();
    } else if (Waiting* loop = FindWaiting(id)) {
        loop->volume = volume;
    }
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    if (Voice* voice = Find(id)) {
        voice->pitch = pitch;
        voice->Apply();
    } else if (Waiting* loop = FindWaiting(id)) {
        loop->pitch = pitch;
    }
}

void Mixer::Stop(VoiceId id, float fadeSeconds) {
    if (Voice* voice = Find(id)) voice->fadeRate = -1 / std::max(fadeSeconds, SHORTEST_FADE);
    std::erase_if(_waiting, [id](const Waiting& loop) { return loop.id == id; });
}

Mixer::Voice* Mixer::Start(const AudioClip& clip, float volume, float pitch, bool loop, VoiceId id) {
    for (Voice& voice : _device->voices) {
        if (!voice.IsIn(AL_INITIAL) && !voice.IsIn(AL_STOPPED)) continue;
        voice = {.source = voice.source, .id = id, .volume = volume, .pitch = pitch, .fade = loop ? 0.0f : 1.0f};
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(_device->BufferOf(clip).name));
        alSourcei(voice.source, AL_LOOPING, loop);
        voice.Apply();
        alSourcePlay(voice.source);
        if (!_focused) alSourcePause(voice.source);
        return &voice;
    }
    return nullptr;
}

Mixer::Voice* Mixer::StartLoop(const Waiting& loop) {
    Voice* voice = Start(loop.clip, loop.volume, loop.pitch, true, loop.id);
    if (voice) voice->fadeRate = 1 / std::max(loop.fadeSeconds, SHORTEST_FADE);
    return voice;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    if (!_device || id == 0) return nullptr;
    const auto found = std::ranges::find(_device->voices, id, &Voice::id);
    return found == _device->voices.end() ? nullptr : &*found;
}

Mixer::Waiting* Mixer::FindWaiting(VoiceId id) {
    const auto found = std::ranges::find(_waiting, id, &Waiting::id);
    return found == _waiting.end() ? nullptr : &*found;
}

void Mixer::Update() {
    if (_handover) TakeDevice();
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
    _focused = focused;
    if (!_device) return;
    for (const Voice& voice : _device->voices) {
        if (focused && voice.IsIn(AL_PAUSED)) alSourcePlay(voice.source);
        if (!focused && voice.IsIn(AL_PLAYING)) alSourcePause(voice.source);
    }
}

}  // namespace drav
