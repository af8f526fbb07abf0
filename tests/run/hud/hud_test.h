#pragma once

#include "combat/actors/player_actor.h"
#include "engine/ui/button.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"
#include "run/hud/in_game_ui.h"
#include "run/ingame_bucket.h"
#include "support/game_test.h"

namespace drav {

/// A real run, steered to the moments that its display answers.
class HudTest : public GameTest {
protected:
    static PlayerActor& Hero() { return *ActorManager::Instance()->GetPlayer(); }
    static InGameUI& Display() { return *InGameUI::Instance(); }

    void StartRun(AccountEdit edit = {}) {
        EnterRun(std::move(edit));
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->GetState() == GameState::Play; }));
        Step();
    }

    /// Lets a popup that has just opened grow to its size.
    void WaitFor(const std::string& name, float seconds = 10) {
        ASSERT_TRUE(RunUntil([&] { return Finger::FindShown(name); }, seconds)) << name;
        RunFor(0.5f);
    }

    void KillHero() {
        ASSERT_TRUE(RunUntil([] { return !Hero().IsDead(); }));
        ASSERT_TRUE(RunUntil([] {
            Hero().BeHit(1e6f, false, AttackRangeType::Melee, UnitType::Minion, ZERO);
            return Hero().IsDead();
        }));
    }

    static void Collect(ItemCategory category, int id, int amount = 0) {
        IngameBucket::Instance()->AddItem(IngameItemData{category, id, amount});
    }

    static void FillFever() { Collect(ItemCategory::FeverPoint, 0, static_cast<int>(Hero()._feverMax)); }

    /// Both clicks fall in one frame, since here the server has answered by the next.
    static void ClickTwice(const std::string& name) {
        for (int i = 0; i < 2; ++i) Finger::Shown(name).Get<Button>()->OnPointerClick();
    }
};

}  // namespace drav
