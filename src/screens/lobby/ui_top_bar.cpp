/*
 * Keeps the energy, coin and jewel counters in step with the announced values and flies icons
 * towards them. Announcements of a value go through ShowValue, which writes the first one directly
 * and plays each later difference as a wait, a rising change text and a rolling counter. OnStart
 * subscribes before it asks for the current values, so those first answers already reach the bar.
 * MoveCurrency stands apart from this: it launches icons and changes no number.
 */
#include "screens/lobby/ui_top_bar.h"

#include "engine/core/random.h"
#include "engine/ui/ui_tweens.h"
#include "player/global_timer.h"
#include "screens/lobby/drav_ui.h"
#include "screens/lobby/lobby_common.h"

namespace drav {
namespace {

constexpr float CHANGE_DELAY = 1;
constexpr float CHANGE_HEIGHT = 10;
constexpr float CHANGE_RISE_SECONDS = 1;
constexpr float ROLL_SECONDS = 0.5f;

/// In world units.
constexpr float ICON_SCATTER = 1.5f;
constexpr float ICON_START_SCALE = 1.5f;
constexpr float ICON_SHRINK_SECONDS = 0.36f;
constexpr float ICON_FLIGHT_SECONDS = 1;

/// `restHeight` is where the change text waits between rises; each rise starts there.
void ShowChange(Text& counter, Text& changeText, int change, int value, float restHeight) {
    Object& object = changeText.Self();
    object.SetActive(true);
    // A rise still under way has to stop before the text is put back, or it would go on moving the
    // text away from its rest height.
    Tweens::Kill(object);
    object.SetLocalPosition(WithY(object.LocalPosition(), restHeight));
    // The sign is always written: 5 becomes "+5" and -5 stays "-5".
    changeText.SetText(fmt::format("{:+}", change));
    const auto roll = [&counter, &object, value] {
        object.SetActive(false);
        Tweens::TypeText(counter, std::to_string(value), ROLL_SECONDS, Tweens::Scramble::Digits);
    };
    Tweens::LocalMoveY(object, CHANGE_HEIGHT, CHANGE_RISE_SECONDS).OnComplete({&counter, roll});
}

void LaunchIcon(const Template& icon, Object& counter) {
    // The button may be gone by now, as an ad's is; the icons then set out from the middle of the screen.
    const Object* pressed = PointerRouter::Instance().LastPressed();
    // The copy is a child of the counter, so the local move to ZERO below ends on the counter
    // wherever that stands on the screen.
    Object& copy = icon.Instantiate(&counter);
    copy.SetPosition((pressed ? pressed->Position() : ZERO) + Random::InsideUnitSphere() * ICON_SCATTER);
    copy.SetLocalScale(ICON_START_SCALE);
    // Shrinking and flight start together; the flight is the longer one, so the copy is destroyed
    // after 1 second, not after 0.36.
    Sequence(copy)
        .Append(Tweens::Scale(copy, ONE, ICON_SHRINK_SECONDS))
        .Join(Tweens::LocalMove(copy, ZERO, ICON_FLIGHT_SECONDS))
        .OnComplete({&copy, &Object::Destroy});
}

}  // namespace

void UITopBar::OnStart() {
    GlobalTimer::Instance()->EnergeyChangeHandler.Add(this, &UITopBar::OnUpdateEnergyCount);
    GlobalTimer::Instance()->EnergyTimeChangeHandler.Add(this, &UITopBar::OnUpdateEnergyTime);
    for (const Text* change : {_addedEnergyText, _addedCoinText, _addedJewelText}) {
        // ShowValue looks these heights up with at(), which throws on a missing key, so all three
        // must be stored before a second value arrives.
        _changeRestHeights[&change->Self()] = change->Self().LocalPosition().y;
    }
    DravData& data = *DravData::Instance();
    data.OnEnergyUpdateHandler.Add(this, &UITopBar::OnUpdateEnergyCount);
    data.OnCoinUpdateHandler.Add(this, &UITopBar::UpdateCoin);
    data.OnJewelUpdateHandler.Add(this, &UITopBar::UpdateJewel);

    // Numbers that may not be the server's are not shown; the fetch that the lobby makes first brings them.
    if (!data.AreRecordsInDoubt()) {
        data.UpdateEnergy();
        data.UpdateCoin();
        data.UpdateJewel();
    }
    for (const Text* change : {_addedEnergyText, _addedCoinText, _addedJewelText}) change->Self().SetActive(false);
}

void UITopBar::OnUpdateEnergyCount(int count) {
    ShowValue(*_energyCount, *_addedEnergyText, _oldEnergy, count, false);
}

void UITopBar::UpdateCoin(int coin) {
    ShowValue(*_coin, *_addedCoinText, _oldCoin, coin, true);
}

void UITopBar::UpdateJewel(int jewel) {
    ShowValue(*_jewel, *_addedJewelText, _oldJewel, jewel, true);
}

void UITopBar::ShowValue(Text& counter, Text& changeText, std::optional<int>& shown, int value, bool chimes) {
    // The new value is stored now, although the counter shows it only later. A second change
    // during the wait is therefore measured from the announced value: 100, 120, 150 gives +20 and
    // then +30.
    const std::optional<int> before = std::exchange(shown, value);
    // With nothing to compare against, the first value appears without a change text or a sound.
    if (!before) return counter.SetText(std::to_string(value));
    const int change = value - *before;
    // Energy is announced by both GlobalTimer and DravData; the same count arriving twice stops
    // here.
    if (change == 0) return;
    const float restHeight = _changeRestHeights.at(&changeText.Self());
    Sequence(*this)
        .AppendInterval(CHANGE_DELAY)
        .AppendCallback([&counter, &changeText, change, value, chimes, restHeight] {
            // Spending is silent, and so is energy, whose caller passes false for `chimes`.
            if (chimes && change > 0) PlaySound("GetCoinEnd");
            ShowChange(counter, changeText, change, value, restHeight);
        });
}

void UITopBar::OnUpdateEnergyTime(std::chrono::seconds remaining) {
    _energyNextTime->SetText(ClockText(remaining));
}

void UITopBar::OnClickTopEnergy() {
    DravUi::Instance()->OnViewPopupEnergyandler(true);
}

void UITopBar::OnClickTopCoin() {
    GoToShop(ShopSection::COINS);
}

void UITopBar::OnClickTopJewel() {
    GoToShop(ShopSection::JEWELS);
}

Routine UITopBar::MoveCurrency(Template icon, int kind, int count) {
    // A kind that is neither COIN nor JEWEL ends up at the energy counter.
    const Ref<Object> counter = kind == CurrencyKind::COIN    ? _coinEndPos
                                : kind == CurrencyKind::JEWEL ? _jewelEndPos
                                                              : _energyEndPos;
    // The counter is tested again on each pass because a frame goes by between icons. A count of
    // zero or less sends nothing.
    for (int i = 0; i < count && counter; ++i) {
        LaunchIcon(icon, *counter);
        co_await EndOfFrame();
    }
}

}  // namespace drav
