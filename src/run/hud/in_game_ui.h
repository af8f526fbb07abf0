#pragma once

#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "foundation/back_key_observer.h"
#include "player/player_records.h"
#include "tables/data/state_effect_type.h"

#include <deque>
#include <optional>

namespace drav {

class Actor;
class BuffSlotCell;
class Button;
class HpBar;
class RectTransform;
class Slider;
class StateUiCell;
class Text;
class UIChapterEndRetry;
class UINavigation;
class UIPause;
class UIResult;
class UIRevival;
enum class RequestFailure;
enum class GameState;

/// Runs the display of a run: the fever gauge, notices and banners, and the popups from pause to result. It sits on
/// the display's canvas.
class InGameUI : public MonoSingleton<InGameUI>, public IBackKeyReceiver {
public:
    /// The joystick's deflection; zero while it is let go or hidden.
    static Vec2 MovementAxes();
    static void ReleaseMovement();

    /// These two measure from the centre of the canvas.
    Vec2 WorldPosToUIPos(Vec3 worldPosition) const;
    Vec3 AbsoluteUIPosition(const RectTransform& rect) const;

    void CreateDamageText(Vec3 position, std::string_view text, float size, std::optional<Color> color = {});
    /// A new countdown cell; null for the two types that have none.
    StateUiCell* SetStateCell(StateEffectType type);
    /// A cell for an explanation, which fades out by itself.
    BuffSlotCell* CreateCell();
    /// Queues a notice for the oldest explanation that `SkillExplanationHandler` was given.
    void AddSkillExText();
    /// A line of that text key in front of the display, which takes no presses and fades by itself.
    void ShowNotice(RequestFailure failure);

    /// Offers a revival after each of the first two defeats, and otherwise ends the chapter.
    void GameOver(bool isVictory);

    void OnClickFever();
    void OnClickFeverAuto();
    void OnClickPause();
    void OnClickBackKey() override;
    void OnClickRestart();
    void OnOnClickLobby();
    /// Sends the run's end again, after it has failed more often than it is retried by itself.
    void OnClickRetryChapterEnd();

    /// Raised by the hero with the fever gauge of its health bar.
    Event<Slider&> OnFeverSettingHandler;
    /// Sets the fever points.
    Event<int> OnValueChangeFever;
    /// Starts the fever; raised with the points.
    Event<float> OnStartFeverHandler;
    Event<const std::string&> SkillExplanationHandler;

    bool _isFeverOn = false;
    /// The gauge is full and has not been used yet.
    bool _isMaxFever = false;
    bool _isAutoFever = false;
    /// The gauge on the hero's health bar.
    Ref<Slider> _sldFever;

    // Set by the scene.
    Ref<Object> _cameraTransfrom;
    Template _stateCell;
    Ref<Object> _trStateCellParent;
    /// A template of the effect pool.
    Template _buffUiCell;
    Ref<Object> _trCellParent;
    /// The layer of health bars and labels.
    Ref<Object> _trEnemyHpParent;
    Ref<UIResult> _resultUI;
    Ref<UIPause> _pauseUI;
    Ref<UIRevival> _revivalUI;
    Ref<UIChapterEndRetry> _endRetryUI;
    Ref<UINavigation> _uiNavigation;
    Ref<Object> _feverUiEffect, _txtFever;
    Ref<Object> _autoActiveImg, _autoFeverActiveImg;
    Ref<HpBar> _bossHp;
    Ref<Object> _bossNotification;
    Ref<Object> _joystic;
    Ref<Object> _skillExplanat;
    Ref<Text> _txtSkillExplanat;
    Ref<Object> _playerHitView;
    Ref<Object> _trWave;
    Ref<Text> _txtWave;
    Ref<Object> _pnLoading;
    /// A `UIRequestNotice`, clear of the popups' buttons.
    Template _uiNotice;

private:
    enum class Notice { FeverReady, Explanation };

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnChangeGameState(GameState state);

    void InitFever(Slider& slider);
    void OnValueChangeFeverUI(float value);
    void SetFever();
    void DrainFever();
    void EaseFeverGauge(float points);
    void TintFeverGauge(Color color) const;

    Routine ShowNotice(Notice notice);
    Routine ShowFor(Ref<Object> banner, float seconds);
    Routine FadeBuffCells();
    void UpdateWaveText(int wave);
    void OnSpawnMonster(Actor& monster);

    bool IsTutorialTalking() const;
    bool IsChoiceOrEndShown() const;
    void OnRevivalAnswer(bool revive);
    void EndChapter(bool isVictory);
    void SendChapterEnd();
    Routine SendChapterEndAfter(float realSeconds);
    void OnCompleteChapterEnd(bool success);
    void OnCompleteRestart(bool success);
    void LeaveFor(const char* scene);

    Ref<RectTransform> _canvasRect;
    std::deque<Ref<BuffSlotCell>> _cell;

    Tween _feverTween;
    /// In fever points: what is left of a running fever, what drains in a second, and a full gauge.
    float _currentFeverTime = 5;
    float _maxFeverTime = 5;
    float _maxFeverValue = 50;

    std::deque<Notice> _stackText;
    std::deque<std::string> _skillExlist;
    RoutineHandle _showText;
    RoutineHandle _showWaveText;

    int _revivalCount = 0;
    bool _gameResult = false;
    bool _isChapterEndSent = false;
    /// The loot that the end sends, the same each time it is sent.
    int _endCoins = 0;
    std::vector<DropItemData> _endItems;
    std::vector<DropStoneData> _endStones;
    int _failedEnds = 0;
    bool _isRestarting = false;
    bool _isLeaving = false;
};

}  // namespace drav
