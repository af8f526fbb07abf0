/*
 * Announces a spot with a shadow, drops a body on it after the casting time, and hurts the foes in
 * the trigger when it lands. The base's casting sequence calls the two overrides here, which leave
 * the owner's state and animation alone. Fire then plays a second sequence of fall, hit and rise,
 * whose end calls OnFinished to hide everything again.
 */
#include "combat/skills/bone_stamp.h"

#include "combat/actors/actor.h"
#include "combat/feedback/vfx_effect.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/sound_manager.h"

namespace drav {
namespace {

constexpr Color SHADOW_COLOR{1, 1, 1, 0.5f};
constexpr float SECONDS_BEFORE_HIT = 0.1f;
constexpr float SECONDS_AFTER_HIT = 0.3f;
constexpr float RISE_SECONDS = 1;

}  // namespace

bool BoneStamp::BeginSkill() {
    // The distance is checked first because Skill::BeginSkill starts the cool-down, so a spot out
    // of range costs nothing.
    if (Distance(_actor->Position(), _destPosition) > _range || !Skill::BeginSkill()) return false;
    MoveOver(_destPosition);
    PlayCasting();
    return true;
}

void BoneStamp::Casting() {
    _shadow->color = SHADOW_COLOR;
    _shadow->Self().SetActive(true);
}

void BoneStamp::Fire() {
    Raise();
    _body->SetActive(true);
    // Built on the first use and replayed afterwards, so later changes to the heights or `_speed`
    // do not reach it.
    if (!_seqAttack) {
        _seqAttack = SequenceEx::Create();
        _seqAttack->Append(Tweens::MoveY(*_body, _bottonPos, _speed).SetEase(Ease::Linear));
        _seqAttack->AppendInterval(SECONDS_BEFORE_HIT);
        _seqAttack->AppendCallback({this, &BoneStamp::Land});
        _seqAttack->AppendInterval(SECONDS_AFTER_HIT);
        _seqAttack->Append(Tweens::MoveY(*_body, _topPos, RISE_SECONDS).SetEase(Ease::Linear));
        _seqAttack->OnComplete({this, &BoneStamp::OnFinished});
    }
    _seqAttack->Play();
}

void BoneStamp::Land() {
    SoundManager::Instance()->PlaySFX(_sfx);
    if (!_vfx.empty()) EffectPool::Play(_vfx, Position());
    for (Actor* target : LivingTargets()) Hit(*target, _skillDamageMulty);
}

void BoneStamp::OnFinished() {
    Skill::OnFinished();
    // When the skill is ended early, this keeps Land from still dealing its damage.
    if (_seqAttack) _seqAttack->Stop();
    _shadow->Self().SetActive(false);
    Raise();
    // The camera looks down from higher still, and would see it hanging there.
    _body->SetActive(false);
}

void BoneStamp::Raise() {
    _body->SetPosition(WithY(_body->Position(), _topPos));
}

}  // namespace drav
