/*
 * Runs the lessons as a state machine that Advance steps once a frame while the run is in play and
 * the hero lives. A stage that has to wait hands over to a routine, which moves the index on when
 * it is done. Explain stops time, so the stage after it has to set the scale back to 1 or the run
 * stays frozen. EndLesson stores a step number, from which OnStart picks the lesson to begin with
 * next time.
 */
#include "run/hud/tutorial_manager.h"

#include "combat/actors/player_actor.h"
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_tweens.h"
#include "player/drav_network.h"
#include "player/game_user_data.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"
#include "run/hud/in_game_top.h"
#include "run/hud/in_game_ui.h"
#include "run/select_manager.h"
#include "tables/localization_manager.h"

namespace drav {
namespace {

using enum TutorialIndex;

/// Where the tutorial goes on, by the saved step.
constexpr TutorialIndex RESUME_AT[] = {_1_1, _2_1, _3_1, _4_1, _5_1, _6_1};

constexpr const char* MOVE_TEXT = "228";
constexpr const char* REST_TEXT = "229";
constexpr const char* AUTO_BATTLE_TEXT = "231";
constexpr const char* AUTO_FEVER_TEXT = "232";

constexpr float TYPING_SECONDS = 0.6f;
constexpr float FINGER_SECONDS = 0.8f;
constexpr float MOVING_SECONDS = 3;
constexpr float REVEAL_SECONDS = 0.5f;
constexpr float POINTING_SECONDS = 2.7f;
constexpr float READING_SECONDS = 3.5f;
/// The hint about resting waits until the hero has no more than this share of its health.
constexpr float HURT_SHARE = 0.9f;

bool IsChoosingAbility() {
    return SelectManager::Instance()->_uiSelect->IsActiveSelf();
}

bool IsHurtBetweenRooms() {
    const ActorManager& actors = *ActorManager::Instance();
    const Actor& hero = *actors.GetPlayer();
    // A level-up that is due or a choice that is open holds the hint back, since the hint stops
    // time. With a maximum of 1000 health, 900 is already low enough.
    return actors._moveNextRoom && !InGameTop::Instance()->_reserveLevelUp && !IsChoosingAbility() &&
           hero._hp <= hero._hpMax * HURT_SHARE;
}

}  // namespace

void TutorialManager::OnStart() {
    _blocker->SetActive(false);
    HideFingerArrow();
    HideDialogue();

    // A negative saved step counts as 0, which keeps the index into `RESUME_AT` in range.
    const int step = std::max(GameUserData::Instance()->_userData.tutorial_step, 0);
    if (step >= std::ssize(RESUME_AT)) {
        _tutorialIndex = TutorialEnd;
        return Self().Destroy();
    }
    // The saved step counts finished lessons: 3 gives `_4_1`. A lesson that was broken off starts
    // again from its first stage.
    _tutorialIndex = RESUME_AT[step];
    // These comparisons rely on the order of the enum. At `_5_1` the battle button is already
    // earned and shown, while the fever button waits for its lesson.
    ShowAutoButtons(_tutorialIndex >= _5_1, _tutorialIndex >= _6_1);
    StartRoutine(ListenForFever());
}

// The display may not exist yet when this object starts, so the handler is added on the first
// frame that finds it.
Routine TutorialManager::ListenForFever() {
    while (!InGameUI::Instance()) co_await NextFrame();
    InGameUI::Instance()->OnStartFeverHandler.Add(this, &TutorialManager::StartFever);
}

void TutorialManager::OnUpdate() {
    if (GameManager::Instance()->GetState() != GameState::Play || ActorManager::Instance()->GetPlayer()->IsDead())
        return;
    Advance();
    if (Input::KeyWentDown(Key::Digit9)) {
        ShowDialogue("가나다라마바사!가나다라마바사!가나다라마바사!가나다라마바사!가나다라마바사!가나다라마바사");
    }
}

void TutorialManager::Advance() {
    switch (_tutorialIndex) {
        // The first lesson shows nothing and is saved as done on the first frame of play.
        case _1_1: return EndLesson(1, _2_1);

        case _2_1: return Explain(MOVE_TEXT, _2_2);
        case _2_2:
            // The index stays at `_2_2` until the routine ends, so without the running check a new
            // routine would start on every frame the stick is held.
            if (!_moving.IsRunning() && Joystick::Find("Movement")->DistanceFromCenter() > 0) {
                _moving = StartRoutine(LetPlayerMove());
            }
            return;

        case _3_1:
            // Closing the ability choice lets time run again, so the lesson cannot begin beneath it.
            if (!InGameUI::Instance()->_isMaxFever || IsChoosingAbility()) return;
            _feverBG->SetActive(true);
            _tutorialIndex = _3_2;
            return Time::SetScale(0);
        case _3_2:
            // Time stands still until the full fever has been used up or started, which clears the
            // flag.
            if (InGameUI::Instance()->_isMaxFever) return;
            Time::SetScale(1);
            // `_3_end` has no case here, so the tutorial rests until the next start, which resumes
            // at `_4_1` from the saved 3.
            return EndLesson(3, _3_end);

        case _4_1: _blocker->SetActive(true); return Explain(AUTO_BATTLE_TEXT, _4_2);
        case _4_2:
            // The index moves to a stage without a case before the routine starts; otherwise the
            // next frame would start a second one.
            _tutorialIndex = _4_3;
            StartRoutine(PointOut(_autoBattleBtn, 4, _5_1));
            return;

        case _5_1: _blocker->SetActive(true); return Explain(AUTO_FEVER_TEXT, _5_2);
        case _5_2:
            _tutorialIndex = _5_3;
            StartRoutine(PointOut(_autoFeverBtn, 5, _6_1));
            return;

        case _6_1:
            if (IsHurtBetweenRooms()) _tutorialIndex = _6_2;
            return;
        case _6_2: return Explain(REST_TEXT, _6_3);
        case _6_3:
            _tutorialIndex = _6_4;
            StartRoutine(LetPlayerRead());
            return;
        // The step was already saved by LetPlayerRead, so only the object is left to remove.
        case _6_end: _tutorialIndex = TutorialEnd; return Self().Destroy();

        default: return;
    }
}

void TutorialManager::ShowAutoButtons(bool battle, bool fever) {
    _autoBattleBtn->SetActive(battle);
    _autoFeverBtn->SetActive(fever);
}

void TutorialManager::Explain(const char* key, TutorialIndex next) {
    ShowDialogue(LocalizationManager::Instance()->GetText(key));
    _tutorialIndex = next;
    Time::SetScale(0);
}

void TutorialManager::EndLesson(int step, TutorialIndex next) {
    HideDialogue();
    HideFingerArrow();
    _tutorialIndex = next;
    // The request takes no step, so the new one has to be in the user data before it is made.
    GameUserData::Instance()->_userData.tutorial_step = step;
    DravNetwork::Instance()->ReqSaveTutorialStep();
}

Routine TutorialManager::LetPlayerMove() {
    Time::SetScale(1);
    co_await Seconds(MOVING_SECONDS);
    EndLesson(2, _3_1);
}

// Explain has stopped time, hence the waits in real seconds. The button appears after 0.5 seconds
// and the lesson ends 2.7 seconds later, when time runs again.
Routine TutorialManager::PointOut(Ref<Object> button, int step, TutorialIndex next) {
    co_await RealSeconds(REVEAL_SECONDS);
    button->SetActive(true);
    _blocker->SetActive(false);
    ShowFingerArrow(button->Position());
    co_await RealSeconds(POINTING_SECONDS);
    EndLesson(step, next);
    Time::SetScale(1);
}

Routine TutorialManager::LetPlayerRead() {
    co_await RealSeconds(READING_SECONDS);
    Time::SetScale(1);
    EndLesson(6, _6_end);
}

void TutorialManager::ShowDialogue(std::string text) {
    _dialogueRoot->SetActive(true);
    // Ends a typing that is still under way, so that two do not write to the same text. The new
    // one runs in real time because Explain stops the game's.
    Tweens::Kill(*_dialogueText);
    _dialogueText->SetText("");
    Tweens::TypeText(*_dialogueText, std::move(text), TYPING_SECONDS).RealTime();
}

void TutorialManager::ShowFingerArrow(Vec3 position) {
    Tweens::Kill(*_fingerArrow);
    _fingerArrow->SetActive(true);
    // The arrow starts one unit above its target and glides down to it, over and over.
    _fingerArrow->SetPosition(position + UP);
    Tweens::Move(*_fingerArrow, position, FINGER_SECONDS).SetLoops(Tween::FOREVER).RealTime();
}

void TutorialManager::HideFingerArrow() {
    // The loop has no end of its own and would go on moving the hidden arrow.
    Tweens::Kill(*_fingerArrow);
    _fingerArrow->SetActive(false);
}

}  // namespace drav
