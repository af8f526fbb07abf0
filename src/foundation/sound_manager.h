#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/singleton.h"

#include <deque>
#include <map>

namespace drav {

struct SoundPrefab {
    std::string _name;
    AudioClipPtr _clip;
};

/// The game's one sound player. Of the audio sources on and below its object the last plays the music, and the
/// others one effect each. A name that is not in its lists, the empty one included, plays nothing.
class SoundManager : public DontMonoSingleton<SoundManager> {
public:
    static constexpr int NO_LOOP = -1;

    std::vector<SoundPrefab> _sfxClips;
    std::vector<SoundPrefab> _bgmClips;

    /// The flag has no effect: when all sources are busy the effect is dropped with a warning.
    void PlaySFX(std::string_view name, float volume = 1, float pitch = 1, bool ignoreMaxCountCheck = false);

    /// Returns an id that is never used again, or `NO_LOOP`. A loop ends with the scene at the latest.
    int PlaySFXLoop(std::string_view name, float volume = 1, float pitch = 1);
    void SetPitchLoopSFX(int id, float pitch);
    void StopSFXLoop(int id);
    void PauseLoopSFX();
    void ResumeSFX();

    /// The track that already plays goes on undisturbed.
    void PlayBGM(std::string_view name, float volume = 1, float fadeSeconds = 1);
    void StopBGM();

    /// Whether each volume is above 0 is saved, and restored as 1 or 0 at the next start.
    float SoundVolume() const { return _soundVolume; }
    float MusicVolume() const { return _musicVolume; }
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

    void OnAwake() override;

private:
    using Clips = std::map<std::string, AudioClipPtr, std::less<>>;

    struct OneShot {
        Ref<AudioSource> source;
        double endsAt;
    };

    struct Loop {
        Ref<AudioSource> source;
        float volume;
    };

    void OnUpdate() override;

    static Clips Index(const std::vector<SoundPrefab>& list);
    AudioSource* TakeSource(std::string_view name, float pitch);
    void StopAllLoops();

    std::deque<Ref<AudioSource>> _audioSources;
    std::vector<OneShot> _usingOneShotAudio;
    std::map<int, Loop> _usingLoopingAudio;
    std::map<int, float> _oldLoopingPitch;
    Loop _usingBgm{};
    Clips _sfxClipsByName;
    Clips _bgmClipsByName;
    std::string _oldBgmName;
    int _loopingSoundID = 0;
    float _soundVolume = 1;
    float _musicVolume = 1;
};

}  // namespace drav
