/*
 * Plays effects, loops and music on a fixed set of audio sources. `_audioSources` is the queue of
 * free ones: `TakeSource` takes from its front, and a source comes back at its end when `OnUpdate`
 * finds its one-shot over or `StopSFXLoop` ends its loop. The music source is taken out of the
 * queue on waking and stays out. What a source is given is the sound's own volume times the sound
 * or music volume.
 */
#include "foundation/sound_manager.h"

#include "engine/core/scenes.h"
#include "engine/storage/preferences.h"

namespace drav {
namespace {

constexpr std::string_view SOUND_KEY = "soundOnOff";
constexpr std::string_view MUSIC_KEY = "bgmOnOff";
constexpr float LOOP_FADE_SECONDS = 1;

float LoadSwitch(std::string_view key) {
    return Prefs().GetInt(key, 1) == 1 ? 1 : 0;
}

void SaveSwitch(std::string_view key, float volume) {
    Prefs().SetInt(key, volume != 0 ? 1 : 0);
    Prefs().Save();
}

}  // namespace

void SoundManager::OnAwake() {
    DontMonoSingleton::OnAwake();
    // A second copy has just been destroyed by the base and must not go on to gather sources or
    // listen for scene changes.
    if (!IsAlive()) return;

    Self().ForEachInChildren<AudioSource>([this](AudioSource& source) {
        if (source.Self().IsActive()) _audioSources.emplace_back(&source);
    });
    if (!_audioSources.empty()) {
        _usingBgm.source = _audioSources.back();
        _audioSources.pop_back();
    }
    _sfxClipsByName = Index(_sfxClips);
    _bgmClipsByName = Index(_bgmClips);
    _soundVolume = LoadSwitch(SOUND_KEY);
    _musicVolume = LoadSwitch(MUSIC_KEY);
    Scenes::Instance().SceneChanging.Add(this, &SoundManager::StopAllLoops);
}

void SoundManager::OnUpdate() {
    std::erase_if(_usingOneShotAudio, [this](const OneShot& shot) {
        if (Time::RealNow() < shot.endsAt) return false;
        _audioSources.push_back(shot.source);
        return true;
    });
}

void SoundManager::PlaySFX(std::string_view name, float volume, float pitch, bool) {
    const auto clip = _sfxClipsByName.find(name);
    AudioSource* source = clip == _sfxClipsByName.end() ? nullptr : TakeSource(name, pitch);
    if (!source) return;
    _usingOneShotAudio.push_back({source, Time::RealNow() + clip->second->Length()});
    source->PlayOneShot(*clip->second, volume * _soundVolume);
}

int SoundManager::PlaySFXLoop(std::string_view name, float volume, float pitch) {
    const auto clip = _sfxClipsByName.find(name);
    AudioSource* source = clip == _sfxClipsByName.end() ? nullptr : TakeSource(name, pitch);
    if (!source) return NO_LOOP;
    // Ids start at 1, so none equals `NO_LOOP`. The volume is stored without `_soundVolume`: a
    // loop at 0.5 that is muted can be set back to 0.5 later.
    _usingLoopingAudio[++_loopingSoundID] = {source, volume};
    source->PlayLoop(*clip->second, volume * _soundVolume, LOOP_FADE_SECONDS);
    return _loopingSoundID;
}

void SoundManager::SetPitchLoopSFX(int id, float pitch) {
    const auto loop = _usingLoopingAudio.find(id);
    if (loop != _usingLoopingAudio.end()) loop->second.source->SetPitch(pitch);
}

void SoundManager::StopSFXLoop(int id) {
    // Removes the entry as well, so an id that is unknown or already stopped, `NO_LOOP` included,
    // does nothing.
    const auto loop = _usingLoopingAudio.extract(id);
    if (!loop) return;
    loop.mapped().source->StopLoop(LOOP_FADE_SECONDS);
    _audioSources.push_back(loop.mapped().source);
}

void SoundManager::PauseLoopSFX() {
    for (const auto& [id, loop] : _usingLoopingAudio) {
        // Keeps the first pitch on record: a second pause would otherwise store the 0 set by the
        // first, and resuming would leave the loop at 0.
        _oldLoopingPitch.try_emplace(id, loop.source->Pitch());
        loop.source->SetPitch(0);
    }
}

void SoundManager::ResumeSFX() {
    for (const auto& [id, pitch] : _oldLoopingPitch) SetPitchLoopSFX(id, pitch);
    _oldLoopingPitch.clear();
}

void SoundManager::PlayBGM(std::string_view name, float volume, float fadeSeconds) {
    const auto clip = _bgmClipsByName.find(name);
    if (name == _oldBgmName || clip == _bgmClipsByName.end()) return;
    _oldBgmName = name;
    _usingBgm.volume = volume;
    _usingBgm.source->PlayLoop(*clip->second, volume * _musicVolume, fadeSeconds);
}

void SoundManager::StopBGM() {
    // Forgets the name, or `PlayBGM` would take the same track for one still playing and not start
    // it.
    _oldBgmName.clear();
    if (_usingBgm.source) _usingBgm.source->StopLoop(LOOP_FADE_SECONDS);
}

void SoundManager::SetSoundVolume(float volume) {
    if (std::exchange(_soundVolume, volume) == volume) return;
    for (const auto& [id, loop] : _usingLoopingAudio) loop.source->SetLoopVolume(loop.volume * volume);
    SaveSwitch(SOUND_KEY, volume);
}

void SoundManager::SetMusicVolume(float volume) {
    if (std::exchange(_musicVolume, volume) == volume) return;
    if (_usingBgm.source) _usingBgm.source->SetLoopVolume(_usingBgm.volume * volume);
    SaveSwitch(MUSIC_KEY, volume);
}

SoundManager::Clips SoundManager::Index(const std::vector<SoundPrefab>& list) {
    Clips clips;
    for (const SoundPrefab& sound : list) {
        // The first entry of a name stays; later ones are only logged.
        if (!clips.emplace(sound._name, sound._clip).second)
            Log::Error("사운드가 두 번 등록되었습니다. name : {}", sound._name);
    }
    return clips;
}

AudioSource* SoundManager::TakeSource(std::string_view name, float pitch) {
    if (_audioSources.empty()) {
        Log::Warning("Not enought AudioSoruce. SFX name : {}", name);
        return nullptr;
    }
    AudioSource& source = *_audioSources.front();
    _audioSources.pop_front();
    // Set on each use, since the last user may have left another pitch, such as the 0 of a loop
    // stopped while paused.
    source.SetPitch(pitch);
    return &source;
}

// `StopSFXLoop` erases the entry, so the first one is looked up afresh each round instead of
// iterating over the map.
void SoundManager::StopAllLoops() {
    while (!_usingLoopingAudio.empty()) StopSFXLoop(_usingLoopingAudio.begin()->first);
}

}  // namespace drav
