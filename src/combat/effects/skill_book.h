#pragma once

#include "combat/actors/player_actor.h"
#include "combat/effects/blessing.h"
#include "run/actor_manager.h"
#include "run/drops.h"

namespace drav {

/// A pick-up that gives the hero the same blessings as a shrine.
class SkillBook : public ChasingItem {
public:
    SkillBook() : ChasingItem(BOOK_REST_SECONDS) { _itemCategory = ItemCategory::Skill; }

    void SetAbility(Actor& actor) const {
        Blessing{.type = _type, .icon = _Icon, .explanation = _explan, .heal = DropHp::HealPercent(), .fromBook = true}
            .GiveTo(actor);
    }

    // Set by the template.
    StateEffectType _type = StateEffectType::None;
    Sprite _Icon;
    std::string _explan;

private:
    static constexpr float BOOK_REST_SECONDS = 1.5f;

    void OnTouched() override {
        SetAbility(*ActorManager::Instance()->GetPlayer());
        ChasingItem::OnTouched();
    }
};

}  // namespace drav
