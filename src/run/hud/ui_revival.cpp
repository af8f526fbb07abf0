/*
 * Carries one revival offer from opening to its answer. Show stores the callback and starts the
 * countdown, and a click on either button leads to Revival, which asks the server or plays an ad.
 * Both replies meet in OnCompleteRevival, while running out of time and cancelling meet in Cancel.
 * Answer closes the popup and then runs the callback.
 */
#include "run/hud/ui_revival.h"

#include "engine/serial/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/drav_data.h"
#include "player/drav_network.h"
#include "player/game_user_data.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/events/send_app_event.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

constexpr int REVIVAL_SHOP_ROW = 18;
constexpr float PRICE_WITHOUT_ROW = 30;

int Jewels() {
    return GameUserData::Instance()->_userData.jewel;
}

}  // namespace

void UIRevival::Show(RevivalType type, int waitSeconds, Callback<bool> answer) {
    Open();
    _rType = type;
    _callBack = std::move(answer);
    // A countdown left from an earlier offer would otherwise go on and cancel this one.
    StopRoutine(_timerCor);
    _timerCor = StartRoutine(CountDown(waitSeconds));

    const bool forJewels = type == RevivalType::Jewel;
    _adBtn->SetActive(!forJewels);
    _jewelBtn->SetActive(forJewels);
    _jewelCnt->SetActive(forJewels);
    if (forJewels) ShowPrice();
}

void UIRevival::OnClickRevivalJewel() {
    // The balance is read again at the click, because it may have changed since ShowPrice set the
    // button.
    if (CanPay()) Revival();
}

void UIRevival::ShowPrice() {
    const Shop* offer = LocalDataReader::GetShopSpec(REVIVAL_SHOP_ROW);
    const float price = offer ? offer->Price : PRICE_WITHOUT_ROW;
    _needeJewel = static_cast<int>(price);
    _txtJewelCnt->SetText(std::to_string(Jewels()));
    _jewelPrice->SetText(NumberText(price));
    _jewelPrice->color = CanPay() ? WHITE : RED;
    _jewelBtn->Get<Button>()->SetInteractable(CanPay());
}

bool UIRevival::CanPay() const {
    return Jewels() >= _needeJewel;
}

Routine UIRevival::CountDown(int seconds) {
    // Zero gets its own second: 5 shows 5, 4, 3, 2, 1, 0 and cancels after about six seconds.
    for (int left = seconds; left >= 0; --left) {
        _timer->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    Cancel();
}

void UIRevival::Cancel() {
    // The chapter must not end under a revival that is being paid for.
    if (!_isPending) Answer(false);
}

void UIRevival::Revival() {
    // Sets the flag and tests its old value in one step, so a second click sends no second
    // request.
    if (std::exchange(_isPending, true)) return;
    // Nothing restarts the countdown after a failure; the offer then waits for a click or the back
    // key.
    StopRoutine(_timerCor);
    if (_rType == RevivalType::Jewel) {
        DravNetwork::Instance()->ReqChapterContinue(_rType, {this, &UIRevival::OnCompleteContinue});
        return;
    }
    const auto onResult = [this](Velmora::RewardedAdResult result, const std::string&, double) {
        OnCompleteRevival(result == Velmora::RewardedAdResult::Received);
    };
    Velmora::AdManager::Instance()->ShowRewardedAd({this, onResult}, "3. Continue");
}

void UIRevival::OnCompleteContinue(bool success) {
    OnCompleteRevival(success);
    if (!success) return DravData::Instance()->ShowRequestFailedNotice();
    const int paid = GameUserData::Instance()->_product.sub_jewel;
    SendAppEvent::Instance()->CURRENCY_SINK_JEWEL(paid, paid + Jewels(), "Jewel Consumed", "2-6. Continue",
                                                  "8. In Game Continue");
}

void UIRevival::OnCompleteRevival(bool success) {
    _isPending = false;
    if (success) Answer(true);
}

void UIRevival::Answer(bool revive) {
    OnClose();
    // The member is emptied before the call, so a callback that calls Show again does not lose the
    // new one.
    std::exchange(_callBack, {})(revive);
}

}  // namespace drav
