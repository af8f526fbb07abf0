/*
 * Sets up the lobby's home screen and starts a run from it. On arrival it offers the survey or
 * reports a progress step, depending on the scene the player came from, and shows the start button
 * after a short delay. A click waits for the player's records, passes the energy and inventory
 * checks and sends a request; the next scene loads only when that succeeds. The _isStarting flag
 * keeps a second request from going out meanwhile.
 */
#include "screens/lobby/ui_lobby.h"

#include "foundation/scene_change.h"
#include "player/drav_network.h"
#include "screens/lobby/drav_ui.h"
#include "screens/lobby/lobby_common.h"
#include "screens/lobby/survey_popup.h"
#include "sdk/analytics/zorv_event.h"

namespace drav {
namespace {

constexpr int CHAPTER = FIRST_CHAPTER;
constexpr float MAP_RISE = 10;
constexpr float MAP_RISE_SECONDS = 1;
constexpr float START_BUTTON_DELAY = 0.5f;
constexpr int FUNNEL_STEP_LOBBY = 0;
/// What the analytics are told a run costs, whatever the chapter's row says.
constexpr int REPORTED_ENERGY_COST = 2;

}  // namespace

void UILobby::OnAwake() {
    if (!LocalDataReader::IsInitialized() && !LocalDataReader::ReadLocalData()) return;

    _initPos = _mapImg->LocalPosition();
    _seq = SequenceEx::Create();
    _seq->SetLoops(Tween::FOREVER);
    // Both targets are absolute heights taken from the stored position, so the endless loop does
    // not drift: up by 10 in one second, back in the next.
    _seq->Append(Tweens::LocalMoveY(*_mapImg, _initPos.y + MAP_RISE, MAP_RISE_SECONDS));
    _seq->Append(Tweens::LocalMoveY(*_mapImg, _initPos.y, MAP_RISE_SECONDS));
    _seq->Play();
    _startButton->SetActive(false);
}

void UILobby::OnStart() {
    BackKeyObserver::Instance()->AddPopupObserable(Self());
    SoundManager::Instance()->PlayBGM("LobbyBGM");
    _uid->SetText(fmt::format("UID:{}", GameUserData::Instance()->UID()));
    if (const ChapterSpec* chapter = LocalDataReader::GetChapterSpec(CHAPTER)) {
        _energyCost->SetText(fmt::format("x{}", chapter->EnergyCost));
    }

    const DravData& data = *DravData::Instance();
    if (data._lastScene == "MainScene") {
        // Offered after a run only if the record shows no survey yet and this chapter was the last
        // one cleared.
        if (UserRecord().survey == 0 && data._lastClearChapter == CHAPTER) _surveyPopup->Show();
    } else if (data._lastScene.empty()) {
        // An empty last scene means that no other scene came before, so returning to the lobby
        // does not report the step again.
        Velmora::ZorvEvent::ReportProgress(FUNNEL_STEP_LOBBY);
    }
    StartRoutine(ShowStartButton());
}

void UILobby::OnDestroy() {
    // The observer may be destroyed before the lobby is.
    if (const auto& observer = BackKeyObserver::Instance()) observer->RemovePopupObserable(Self());
}

Routine UILobby::ShowStartButton() {
    co_await Seconds(START_BUTTON_DELAY);
    _startButton->SetActive(true);
}

void UILobby::OnClickStartGame() {
    if (_isStarting) return;
    // The callback may run later, when the lobby is gone; the Ref lets it notice that.
    DravData::Instance()->WhenRecordsKnown([lobby = Ref(this)] {
        if (lobby) lobby->StartGame();
    });
}

void UILobby::StartGame() {
    const ChapterSpec* chapter = LocalDataReader::GetChapterSpec(CHAPTER);
    // Tested again because several clicks may have been waiting for the records; the first to get
    // through blocks the others.
    if (_isStarting || !chapter) return;
    // Read before the request goes out, so the report below carries the amount from before the
    // run.
    const int energy = EnergyRecord().energy;
    if (energy < chapter->EnergyCost) return DravUi::Instance()->OnViewPopupEnergyandler(true);
    DravData& data = *DravData::Instance();
    if (data.CheckInventoryMaxCount(false)) return;

    _isStarting = true;
    // An item changed now would get its reply when the screens that apply it are gone.
    data.NetworkLoading(true);
    data._selectedChapter = CHAPTER;
    DravNetwork::Instance()->ReqChapterStart(CHAPTER, {this, &UILobby::ResposeStartGame});
    SendAppEvent::Instance()->CURRENCY_SINK_ENERGY(-REPORTED_ENERGY_COST, energy, "Energy Consumed",
                                                   "2-1. Normal Stage Enter", "2. Lobby");
}

void UILobby::ResposeStartGame(bool success) {
    DravData::Instance()->NetworkLoading(false);
    // Stays set after a success, so the button does nothing while the scene changes. A failure
    // clears it for another try.
    _isStarting = success;
    if (!success) return DravData::Instance()->RecoverFromFailedRequest();
    DravData::Instance()->UpdateEnergy();
    SceneChange::Instance()->LoadScene("LobbyScene", "MainScene");
}

}  // namespace drav
