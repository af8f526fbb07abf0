/*
 * Runs the course that the skills share: a cool-down gate, a casting sequence, and an end that may
 * come at any stage. PlayCasting calls Casting, waits, and calls Fire; subclasses override these
 * or act on the clip's events. Meanwhile the trigger callbacks keep `_targets`, from which
 * LivingTargets picks whom to hit. A subclass has to reach OnFinished, or the cool-down never
 * starts to count.
 */
#include "combat/skills/skill.h"

#include "combat/actors/actor.h"
#include "engine/physics/collider.h"

namespace drav {

void Skill::SetOwner(Actor& owner) {
    _actor = &owner;
    owner._aniEventSender->AddReceiver(*this);
}

bool Skill::BeginAt(Actor& owner, Vec3 destination) {
    SetOwner(owner);
    _destPosition = destination;
    return BeginSkill();
}

bool Skill::BeginSkill() {
    if (_coolTimeTicker > 0) return false;
    _isDoing = true;
    // With a `_coolTime` of 0 a skill can begin again while still going, and its old casting must
    // not carry on.
    if (_skillSequence) _skillSequence->Stop();
    // Set in full here but counted down only after OnFinished: with 5 seconds, a skill that lasts
    // 2 is ready 7 seconds after it began.
    _coolTimeTicker = _coolTime;
    return true;
}

void Skill::OnFinished() {
    _isDoing = false;
    // An owner that dies while casting must not be made to play the skill's clip over its death.
    if (_skillSequence) _skillSequence->Stop();
}

void Skill::OnUpdate() {
    if (!_isDoing) _coolTimeTicker = std::max(0.0f, _coolTimeTicker - Time::Delta());
}

void Skill::PlayCasting() {
    // Built once, with the `_castingTime` of the first use. Pointers to virtual methods still call
    // the subclass's overrides.
    if (!_skillSequence) {
        _skillSequence = SequenceEx::Create();
        _skillSequence->AppendCallback({this, &Skill::Casting});
        _skillSequence->AppendInterval(_castingTime);
        _skillSequence->AppendCallback({this, &Skill::Fire});
    }
    _skillSequence->Play();
}

void Skill::Casting() {
    _actor->SetState(ActorState::Skill);
    _actor->SetAnim("Idle");
}

void Skill::Fire() {
    _actor->SetAnim(CLIP);
}

void Skill::ReleaseOwner() {
    if (_actor && !_actor->IsDead()) _actor->SetState(ActorState::Idle);
}

void Skill::FaceDestination() {
    // The height is dropped so that neither of them tilts towards a higher or lower point.
    const Quat facing = LookRotation(WithY(_destPosition - _actor->Position(), 0));
    _actor->Self().SetRotation(facing);
    Self().SetRotation(facing);
}

void Skill::OnTriggerEnter(Collider& other) {
    Actor* foe = Actor::FoeOn(other, _actor ? _actor->_allianceType : AllianceType::Enemy);
    // A foe with several colliders is listed once, or it would be hit several times.
    if (foe && std::find(_targets.begin(), _targets.end(), foe) == _targets.end()) _targets.emplace_back(foe);
}

void Skill::OnTriggerExit(Collider& other) {
    std::erase(_targets, other.Self().Get<Actor>());
}

std::vector<Actor*> Skill::LivingTargets() const {
    std::vector<Actor*> living;
    for (Actor* target : _targets) {
        if (target && !target->IsDead()) living.push_back(target);
    }
    return living;
}

void Skill::Hit(Actor& target, float damageFactor) const {
    // Rounded down: a power of 15 at a factor of 1.5 gives 22.
    target.BeHit(std::floor(_actor->_attackPower * damageFactor), false, *_actor);
}

}  // namespace drav
