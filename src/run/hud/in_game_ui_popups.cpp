// How `InGameUI` pauses a run, ends it and leaves it.

#include "combat/feedback/hp_bar.h"
#include "foundation/scene_change.h"
#include "foundation/ui_request_notice.h"
#include "player/drav_data.h"
#include "player/drav_network.h"
#include "player/game_user_data.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/hud/tutorial_manager.h"
#include "run/hud/ui_end_retry.h"
#include "run/hud/ui_pause.h"
#include "run/hud/ui_result.h"
#include "run/hud/ui_revival.h"
#include "run/ingame_bucket.h"
#include "run/select_manager.h"
#include "sdk/events/send_app_event.h"
#include "tables/local_data_reader.h"
#include "tables/ui_text_localization.h"

namespace drav {
namespace {

constexpr RevivalType REVIVAL_OFFERS[] = {RevivalType::AD, RevivalType::Jewel};
constexpr int REVIVAL_OFFER_SECONDS = 10;
/// How long a failed chapter end waits, in real seconds, before it is sent again by itself. When the last of these has
/// failed too, the player is asked.
constexpr float END_RETRY_SECONDS[] = {1, 2, 4};

}  // namespace

bool InGameUI::IsTutorialTalking() const {
    const auto& tutorial = TutorialManager::Instance();
    return tutorial && (tutorial->IsActiveDialogue() || tutorial->IsActiveFeverBG());
}

bool InGameUI::IsChoiceOrEndShown() const {
    return _resultUI->Self().IsActive() || _revivalUI->Self().IsActive() ||
           SelectManager::Instance()->_uiSelect->IsActive();
}

void InGameUI::OnClickPause() {
    // Once the run has ended, leaving it through the pause would give up the end that is under way.
    if (!IsTutorialTalking() && !_isChapterEndSent) _pauseUI->Show();
}

void InGameUI::OnClickBackKey() {
    if (!IsChoiceOrEndShown()) OnClickPause();
}

void InGameUI::OnApplicationPause(bool paused) {
    if (paused && !TutorialManager::Instance() && !IsChoiceOrEndShown() && !_isChapterEndSent) _pauseUI->Show();
}

void InGameUI::GameOver(bool isVictory) {
    if (_isChapterEndSent) return;
    if (!isVictory && _revivalCount < std::ssize(REVIVAL_OFFERS)) {
        return _revivalUI->Show(REVIVAL_OFFERS[_revivalCount++], REVIVAL_OFFER_SECONDS,
                                {this, &InGameUI::OnRevivalAnswer});
    }
    // The last monster can fall after the hero has, and there is nothing left to be revived for.
    if (_revivalUI->Self().IsActive()) _revivalUI->OnClose();
    EndChapter(isVictory);
}

void InGameUI::OnRevivalAnswer(bool revive) {
    if (_isChapterEndSent) return;
    if (!revive) return EndChapter(false);
    GameManager::Instance()->ResumeGame();
    ActorManager::Instance()->RevivalPlayer();
}

void InGameUI::EndChapter(bool isVictory) {
    _isChapterEndSent = true;
    _gameResult = isVictory;
    const IngameBucket& loot = *IngameBucket::Instance();
    _endCoins = loot._coins;
    _endItems = loot._equipments;
    _endStones = loot._stones;
    SendChapterEnd();
}

/// The server ends a run once, so an end whose reply was lost is answered with what the first one gave.
void InGameUI::SendChapterEnd() {
    DravNetwork::Instance()->ReqChapterEnd(DravData::Instance()->_selectedChapter, _endCoins, _endItems, _endStones,
                                           {this, &InGameUI::OnCompleteChapterEnd});
}

Routine InGameUI::SendChapterEndAfter(float realSeconds) {
    co_await RealSeconds(realSeconds);
    SendChapterEnd();
}

void InGameUI::OnClickRetryChapterEnd() {
    _endRetryUI->SetSending(true);
    SendChapterEnd();
}

void InGameUI::OnCompleteChapterEnd(bool success) {
    if (!success) {
        // A server that does not answer takes a while for each try, and the player must not face a still screen.
        const bool retries = _failedEnds < std::ssize(END_RETRY_SECONDS);
        if (!_endRetryUI->Self().IsActive()) _endRetryUI->Show();
        _endRetryUI->SetSending(retries);
        if (retries) StartRoutine(SendChapterEndAfter(END_RETRY_SECONDS[_failedEnds++]));
        return;
    }
    if (_endRetryUI->Self().IsActive()) _endRetryUI->OnClose();
    // The fight is over, and a boss that has just fallen would still show its empty bar behind the result.
    _bossHp->Self().SetActive(false);
    _resultUI->Show(_gameResult);
    if (_gameResult) DravData::Instance()->_lastClearChapter = DravData::Instance()->_selectedChapter;
    SendAppEvent::Instance()->CURRENCY_SINK_COIN(_endCoins, GameUserData::Instance()->_userData.coin - _endCoins,
                                                 "Coin Earned", "1-1. In Game Play", "1. In Game");
}

void InGameUI::ShowNotice(RequestFailure failure) {
    UIRequestNotice::Show(_uiNotice, Self(), failure);
}

void InGameUI::OnClickRestart() {
    const int chapter = DravData::Instance()->_selectedChapter;
    const ChapterSpec* row = LocalDataReader::GetChapterSpec(chapter);
    if (_isRestarting || _isLeaving || !row || GameUserData::Instance()->_energy.energy < row->EnergyCost) return;
    _isRestarting = true;
    DravNetwork::Instance()->ReqChapterStart(chapter, {this, &InGameUI::OnCompleteRestart});
}

void InGameUI::OnCompleteRestart(bool success) {
    _isRestarting = false;
    if (success) return LeaveFor("MainScene");
    // As after the lobby's start: the server may have started the run, and taken its energy, before its reply was lost.
    DravData::Instance()->RecoverFromFailedRequest();
}

void InGameUI::OnOnClickLobby() {
    LeaveFor("Lobby");
}

void InGameUI::LeaveFor(const char* scene) {
    _isLeaving = true;
    Time::SetScale(1);
    SceneChange::Instance()->LoadScene("MainScene", scene);
}

void InGameUI::OnLateUpdate() {
    // The run goes on behind the loading panel. A level-up or a lesson that stopped time there would stop the load.
    if (_isLeaving) Time::SetScale(1);
}

}  // namespace drav
