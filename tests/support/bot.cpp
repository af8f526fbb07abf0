#include "support/bot.h"

#include "combat/actors/player_actor.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/hud/select_cell.h"
#include "run/hud/tutorial_manager.h"
#include "run/hud/ui_result.h"
#include "run/hud/ui_revival.h"
#include "run/select_manager.h"
#include "support/finger.h"

namespace drav {
namespace {

constexpr float LONGEST_CHAPTER_SECONDS = 30 * 60;
/// Below this share of its health it takes a heal, and above it anything else.
constexpr float HURT = 0.5f;
constexpr Vec2 STICK{360, 210};

bool TapIfReachable(const Object* object) {
    if (!object || !object->IsActive() || !Finger::CanReach(*object)) return false;
    Finger::Tap(*object);
    return true;
}

}  // namespace

bool Bot::IsResultShown() {
    return InGameUI::Instance() && InGameUI::Instance()->_resultUI->Self().IsActive();
}

bool Bot::Act() {
    if (!InGameUI::Instance()) return false;
    return AnswerRevival() || PickCard() || FollowLesson() || SwitchAutoOn();
}

bool Bot::PickCard() {
    const SelectManager& choice = *SelectManager::Instance();
    if (!choice._uiSelect->IsActive()) return false;
    const PlayerActor& hero = *ActorManager::Instance()->GetPlayer();
    const bool wantsHeal = hero._hp < HURT * hero._hpMax;

    std::vector<SelectCell*> cards(choice._selectCell.begin(), choice._selectCell.end());
    std::erase_if(cards, [](const SelectCell* card) { return !card->Self().IsActive(); });
    // A card is only tapped once all have slid in.
    if (!std::ranges::all_of(cards, [](const SelectCell* card) { return Finger::CanReach(card->Self()); }))
        return false;
    std::ranges::rotate(cards, cards.begin() + static_cast<std::ptrdiff_t>(_random() % cards.size()));
    std::ranges::stable_partition(cards,
                                  [&](const SelectCell* card) { return (card->_explanation == "HpUp") == wantsHeal; });
    return TapIfReachable(&cards.front()->Self());
}

bool Bot::AnswerRevival() const {
    const UIRevival& offer = *InGameUI::Instance()->_revivalUI;
    if (!offer.Self().IsActive()) return false;
    if (!revives) return TapIfReachable(Finger::FindShown("RevivalPopup/Cancel"));
    if (Finger::FindShown("SampleAd")) {
        constexpr int FRAMES_TO_REWARD = 4 * 60;
        for (int frame = 0; frame < FRAMES_TO_REWARD; ++frame) Engine::Current().Step();
        return TapIfReachable(Finger::FindShown("SampleAd/Close"));
    }
    return TapIfReachable(offer._adBtn) || TapIfReachable(offer._jewelBtn);
}

bool Bot::FollowLesson() {
    const auto& tutorial = TutorialManager::Instance();
    if (!tutorial) return false;
    if (tutorial->IsActiveFeverBG()) return TapIfReachable(Finger::FindShown("FeverLesson/Fever"));
    if (tutorial->GetIndex() != TutorialIndex::_2_2 || Time::Scale() > 0) return false;
    Finger::Drag(STICK, STICK + Vec2(0, 80));
    return true;
}

bool Bot::SwitchAutoOn() {
    const InGameUI& display = *InGameUI::Instance();
    if (Time::Scale() == 0) return false;
    return (!GameManager::Instance()->_isAuto && TapIfReachable(display._autoActiveImg->Parent())) ||
           (!display._isAutoFever && TapIfReachable(display._autoFeverActiveImg->Parent()));
}

bool Bot::PlayUntil(const std::function<bool()>& done, float seconds) {
    const double deadline = Time::RealNow() + seconds;
    while (!done()) {
        if (Time::RealNow() > deadline) return false;
        if (!Act()) Engine::Current().Step();
    }
    return true;
}

bool Bot::PlayToResult() {
    return PlayUntil(IsResultShown, LONGEST_CHAPTER_SECONDS);
}

}  // namespace drav
