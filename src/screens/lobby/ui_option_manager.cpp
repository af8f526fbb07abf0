/*
 * Fills the options panel and carries out its taps. The sound and music switches hold no state
 * here: a tap flips the volume kept by SoundManager, and the switch is then redrawn from that
 * volume. The language label is written once at the start and afterwards follows
 * OnChangeLanguageTextHandler.
 */
#include "screens/lobby/ui_option_manager.h"

#include "engine/device/device.h"
#include "online/client/game_server_info.h"
#include "screens/lobby/lobby_common.h"

namespace drav {
namespace {

// Only a volume of exactly zero (or below) counts as off, so 0.2 still shows the on look.
void ShowSwitch(Object& onLook, Object& offLook, float volume) {
    onLook.SetActive(volume > 0);
    offLook.SetActive(volume <= 0);
}

// A partial level is not remembered: 0.4 becomes 0, and the next tap gives 1.
float Flipped(float volume) {
    return volume > 0 ? 0 : 1;
}

void OpenPolicyPage(const char* path) {
    Device::OpenUrl(Velmora::GameServerInfo::Instance()->GetPolicyHost() + path);
}

}  // namespace

void UIOptionManager::OnStart() {
    _uid->SetText(fmt::format("Play UID : {}", GameUserData::Instance()->UID()));
    _version->SetText("Ver " + Device::AppVersion());
    // The handler reports later choices only, so the current name is written by hand first.
    ChangeLanguage(LocalizationManager::Instance()->CurrentLanguageName());
    OnChangeLanguageTextHandler.Set(this, &UIOptionManager::ChangeLanguage);
    UpdateSoundBtn();
    UpdateBGMBtn();
}

void UIOptionManager::UpdateSoundBtn() {
    ShowSwitch(*_soundOn, *_soundOff, SoundManager::Instance()->SoundVolume());
}

void UIOptionManager::UpdateBGMBtn() {
    ShowSwitch(*_bgmOn, *_bgmOff, SoundManager::Instance()->MusicVolume());
}

void UIOptionManager::OnClickSound() {
    SoundManager::Instance()->SetSoundVolume(Flipped(SoundManager::Instance()->SoundVolume()));
    UpdateSoundBtn();
}

void UIOptionManager::OnClickBGM() {
    SoundManager::Instance()->SetMusicVolume(Flipped(SoundManager::Instance()->MusicVolume()));
    UpdateBGMBtn();
}

void UIOptionManager::OnClickService() {
    OpenPolicyPage("/ts.html/");
}

void UIOptionManager::OnClickPrivacy() {
    OpenPolicyPage("/pp.html");
}

void UIOptionManager::ChangeLanguage(const std::string& name) {
    _txtLanguage->SetText(name);
}

}  // namespace drav
