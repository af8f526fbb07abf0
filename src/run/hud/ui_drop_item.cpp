/*
 * Flies an icon from a pick-up's place in the world to the counter of its category. StartFollow
 * copies the item's data and starts two tweens, one for growth and one for flight, and the end of
 * the flight calls Arrive. Arrive credits the run's bucket, gives the icon back to its pool and
 * sets off the bounce and the closing effects. The tweens outlive a flight and get new end points
 * for the next.
 */
#include "run/hud/ui_drop_item.h"

#include "combat/feedback/vfx_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/sound_manager.h"
#include "run/hud/bounce_transform.h"
#include "run/hud/in_game_top.h"
#include "run/hud/in_game_ui.h"
#include "run/ingame_bucket.h"
#include "run/item.h"

namespace drav {
namespace {

constexpr Vec3 START_SCALE{0.5f};
constexpr float GROW_SECONDS = 0.3f;
constexpr float FLY_SECONDS = 0.3f;
constexpr float LOOT_BOUNCE = 1.4f;
constexpr float EXP_BOUNCE = 0.4f;

BounceTransform* CounterOf(ItemCategory category) {
    const InGameTop& top = *InGameTop::Instance();
    switch (category) {
        case ItemCategory::Equipment: return top._equipmentBounce;
        case ItemCategory::Stone: return top._stoneBounce;
        case ItemCategory::Coin: return top._coinBounce;
        case ItemCategory::Exp: return top._expBounce;
        // Categories without a counter, such as Consumable or Skill, end here, and StartFollow
        // then gives the icon straight back.
        default: return nullptr;
    }
}

}  // namespace

void UIDropItem::StartFollow(const Item& item, Callback<> completion) {
    _itemData = item._itemData;
    _collecteCompleteCallback = std::move(completion);
    _counter = CounterOf(_itemData._itemCategory);
    if (!_counter) {
        // The names are indexed by the category's number, so their order has to match the enum.
        constexpr const char* CATEGORIES[] = {"Equipment", "Consumable", "Stone", "Coin", "Skill", "Exp", "FeverPoint"};
        Log::Error("지원하지 않는 UI아이템 타입입니다. tyhpe: {0}",
                   CATEGORIES[static_cast<int>(_itemData._itemCategory)]);
        return UIDropItemPool::Instance()->ReturnObject(*this);
    }

    const InGameUI& display = *InGameUI::Instance();
    const Vec2 start = display.WorldPosToUIPos(item.Position());
    const Vec2 end = display.AbsoluteUIPosition(RectTransform::Of(_counter->Self()));
    if (!_moveTween) {
        _scaleTween = Tweens::Scale(Self(), ONE, GROW_SECONDS).Keep();
        // The delay equals the growth time, so the icon is at full size when it leaves at 0.3
        // seconds, and it lands at 0.6.
        _moveTween = Tweens::AnchoredMove(RectTransform::Of(Self()), end, FLY_SECONDS).SetDelay(GROW_SECONDS).Keep();
        _moveTween.OnComplete({this, &UIDropItem::Arrive});
    }
    _scaleTween.ChangeStartValue(START_SCALE).Restart();
    _moveTween.ChangeValues(start, end).Restart();
}

void UIDropItem::SetSprite(Sprite sprite) {
    _image->sprite = std::move(sprite);
}

void UIDropItem::Arrive() {
    BeCollected();
    // The lines below still read this icon's counter, data and place, so the pool must leave them
    // as they are on return.
    UIDropItemPool::Instance()->ReturnObject(*this);
    _counter->Bounce(_itemData._itemCategory == ItemCategory::Exp ? EXP_BOUNCE : LOOT_BOUNCE);
    EndEffect();
}

void UIDropItem::BeCollected() {
    IngameBucket::Instance()->AddItem(_itemData);
    // The member is emptied before the call, so a completion runs once and one set during the call
    // is not wiped.
    std::exchange(_collecteCompleteCallback, nullptr)();
}

void UIDropItem::EndEffect() {
    if (!_endVFX.empty()) EffectPool::PlayOn(*Self().Parent(), _endVFX, Self().LocalPosition());
    if (_playSFX) SoundManager::Instance()->PlaySFX(_endSFX);
}

UIDropItem* UIDropItemPool::CreateElement(std::string_view name) {
    UIDropItem* icon = ObjectPool::CreateElement(name);
    if (icon) icon->Self().SetParent(&Self());
    return icon;
}

}  // namespace drav
