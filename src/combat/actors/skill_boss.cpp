/*
 * Splits a boss's death in two: dying drops the alarm, and only the end of the death clip hides
 * the bar and starts the sequence that sinks the body and returns it to the pool.
 */
#include "combat/actors/skill_boss.h"

#include "run/hud/in_game_ui_element.h"

namespace drav {
namespace {

constexpr float LIE_SECONDS = 1;
constexpr float SINK_SECONDS = 1;
constexpr float SUNK_HEIGHT = -3;

}  // namespace

void SkillBoss::SetDie() {
    HideAttackAlarm();
    // Calls Actor directly, past any step that EnemyActor adds to dying.
    Actor::SetDie();
}

void SkillBoss::OnAniEvent_DeathEnd() {
    if (_hpBar) _hpBar->Self().SetActive(false);
    EndDieEnemy();
}

void SkillBoss::EndDieEnemy() {
    Sequence(*this)
        .AppendInterval(LIE_SECONDS)
        .Append(Tweens::MoveY(Self(), SUNK_HEIGHT, SINK_SECONDS))
        .AppendCallback([this] { ReturnToPool(); });
}

}  // namespace drav
