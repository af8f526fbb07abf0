// The fever gauge of `InGameUI`.

#include "combat/feedback/hp_bar.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "run/actor_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/ingame_bucket.h"
#include "run/select_level_up.h"

namespace drav {
namespace {

constexpr float GAUGE_EASE_SECONDS = 0.3f;
constexpr float EFFECT_DELAY_SECONDS = 1;
constexpr Color FULL_GAUGE = Color::Hex(0xFFF600);

SelectLevelUp& HeroLevels() {
    return *Ref(ActorManager::Instance()->GetPlayer()->Self().Get<SelectLevelUp>());
}

float FeverPoints() {
    return static_cast<float>(IngameBucket::Instance()->_feverPoint);
}

}  // namespace

void InGameUI::InitFever(Slider& slider) {
    const PlayerActor& hero = *ActorManager::Instance()->GetPlayer();
    // A hero without a maximum keeps the gauge size already set, which also avoids a division by
    // zero.
    if (hero._feverMax != 0) _maxFeverValue = hero._feverMax;
    _maxFeverTime = hero._feverMinus;
    _sldFever = &slider;
    // The old tween still drives the previous slider, so it is replaced and not retargeted.
    _feverTween.Kill();
    _feverTween = Tweens::SliderValue(slider, 0, GAUGE_EASE_SECONDS).Keep();
    // After a revival the bar may be another one from the pool.
    EaseFeverGauge(FeverPoints());
    // The full colour belongs to the bar, so a new bar has to be given it again.
    if (_isMaxFever) TintFeverGauge(FULL_GAUGE);
}

void InGameUI::EaseFeverGauge(float points) {
    // Starts from what the slider shows now, so a change during an ease causes no jump: 25 points
    // of 50 lead to 0.5. InitFever must have run first.
    _feverTween.ChangeValues(_sldFever->Value(), points / _maxFeverValue).Restart();
}

void InGameUI::TintFeverGauge(Color color) const {
    if (const HpBar* bar = _sldFever->Self().GetInParents<HpBar>()) bar->_imgFever->color = color;
}

void InGameUI::OnValueChangeFeverUI(float value) {
    // During a fever the drain owns the slider.
    if (_isFeverOn) return;
    EaseFeverGauge(value);
    if (value < _maxFeverValue) return;
    // The exchange lets only the first update at a full gauge tint it and queue the notice.
    if (!std::exchange(_isMaxFever, true)) {
        TintFeverGauge(FULL_GAUGE);
        _stackText.push_back(Notice::FeverReady);
    }
    if (_isAutoFever) OnStartFeverHandler(FeverPoints());
}

void InGameUI::OnClickFever() {
    if (_isMaxFever) OnStartFeverHandler(FeverPoints());
}

void InGameUI::OnClickFeverAuto() {
    _isAutoFever = !_isAutoFever;
    _autoFeverActiveImg->SetActive(_isAutoFever);
}

void InGameUI::SetFever() {
    // Button, double tap and automatic start all end here, so a second start during a fever is
    // ignored.
    if (_isFeverOn || ActorManager::Instance()->GetPlayer()->IsDead()) return;
    _isFeverOn = true;
    _isMaxFever = false;
    // The drain starts from a full gauge, whatever points the event carried.
    _currentFeverTime = _maxFeverValue;
    // A running ease would write to the slider against the drain.
    _feverTween.Pause();
    HeroLevels().SetFeverSpeedUp();
    OnValueChangeFever(0);
    // Reads the flag when the delay is over, so a fever that ended sooner does not leave its
    // effect on.
    CallLater(EFFECT_DELAY_SECONDS, {this, [this] { _feverUiEffect->SetActive(_isFeverOn); }});
}

void InGameUI::DrainFever() {
    // The rate is in points per second: a gauge of 50 drained by 5 lasts ten seconds.
    _currentFeverTime -= _maxFeverTime * Time::Delta();
    _sldFever->SetValue(_currentFeverTime / _maxFeverValue);
    if (_currentFeverTime > 0) return;
    TintFeverGauge(GREEN);
    _feverUiEffect->SetActive(false);
    HeroLevels().SetFeverEnd();
    _isFeverOn = false;
    // Changes of the points were ignored during the fever, so the gauge catches up with them here.
    EaseFeverGauge(FeverPoints());
}

}  // namespace drav
