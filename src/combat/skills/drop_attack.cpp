/*
 * Drops stones one by one on random points, each marked shortly before. There is no casting time:
 * BeginSkill plays the clip at once, and its attack event starts the camera shake and the routine
 * that drops the stones. Each stone is a pooled bullet pulled down by a tween, and whichever ends
 * first, the fall or the bullet, has to call off the other.
 */
#include "combat/skills/drop_attack.h"

#include "combat/actors/actor.h"
#include "combat/feedback/vfx_effect.h"
#include "combat/projectiles/default_bullet.h"
#include "engine/core/random.h"
#include "run/game_manager.h"

namespace drav {
namespace {

constexpr float SHAKE = 2;
constexpr float SHAKE_SECONDS = 0.5f;
constexpr int ROOM_WIDTH = 22;
constexpr int ROOM_LENGTH = 39;
constexpr float MARK_HEIGHT = 0.75f;
constexpr float PAUSE_SECONDS = 0.1f;
constexpr float START_HEIGHT = 30;
constexpr float END_HEIGHT = 1.2f;
constexpr float FALL_SECONDS = 0.5f;
constexpr Vec3 STONE_SCALE{1, 1, -6};

}  // namespace

bool DropAttack::BeginSkill() {
    if (!Skill::BeginSkill()) return false;
    Fire();
    return true;
}

void DropAttack::Fire() {
    _actor->SetState(ActorState::Skill);
    _actor->SetAnim("Skill");
}

void DropAttack::OnAniEvent_SkillAttack(std::string_view) {
    StartRoutine(GameManager::Instance()->ShackCamera(SHAKE, SHAKE_SECONDS));
    StartRoutine(DropStones());
    EffectPool::Play("StoneEnd", Position());
}

Routine DropAttack::DropStones() {
    // Each round takes two pauses of 0.1 seconds, so ten stones take about 2 seconds. A mark shows
    // 0.1 seconds before its stone appears, which then falls for 0.5, leaving about 0.6 seconds to
    // step aside.
    for (int i = 0; i < _dropCount; ++i) {
        if (_actor->IsDead()) {
            OnFinished();
            co_return;
        }
        // Drawn in a statement of its own because C++ leaves the order open in which a call's
        // arguments are evaluated, and the two draws could swap.
        const int x = Random::Range(0, ROOM_WIDTH + 1);
        const Vec3 point(x, MARK_HEIGHT, Random::Range(0, ROOM_LENGTH + 1));
        EffectPool::Play("Pos", point);
        co_await Seconds(PAUSE_SECONDS);
        DropStone(point);
        co_await Seconds(PAUSE_SECONDS);
    }
}

void DropAttack::DropStone(Vec3 point) {
    DefaultBullet* stone = BulletPool::Rent("Stone", WithY(point, START_HEIGHT));
    if (!stone) return;
    stone->Self().SetLocalScale(STONE_SCALE);
    stone->Init(*_actor, nullptr, _actor->_attackPower, 0, DefaultBullet::LIFETIME, 0);
    Tween fall = Tweens::MoveY(stone->Self(), END_HEIGHT, FALL_SECONDS);
    fall.OnComplete({stone, [stone] {
                         EffectPool::Play("StoneEnd", stone->Position());
                         // Cleared before the return, so that this fall's handler can run neither
                         // during the return nor in the stone's next use.
                         stone->FinishHandler.Clear();
                         BulletPool::Instance()->ReturnObject(*stone);
                     }});
    // A stone that hits someone on the way down is back in the pool early, and may be rented again.
    stone->FinishHandler.Add(stone, [fall]() mutable { fall.Kill(); });
}

void DropAttack::OnFinished() {
    Skill::OnFinished();
    ReleaseOwner();
}

}  // namespace drav
