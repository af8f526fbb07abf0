/*
 * Passes the events of an animation clip on to the receivers registered on the sender. `OnAwake`
 * subscribes `Send` to the clip player, and `Send` has `Deliver` turn the event's name into a call
 * on each receiver.
 */
#include "combat/events/ani_event_sender.h"

#include "engine/animation/clip_player.h"

namespace drav {
namespace {

/// False for a name that is no event.
bool Deliver(IAniEventReceiver& receiver, const AnimationEvent& event) {
    using R = IAniEventReceiver;
    // The names must match the clips' event names exactly. The calls are virtual, so a receiver's
    // own override runs.
    static constexpr std::pair<std::string_view, void (R::*)()> PLAIN[] = {
        {"OnAniEvent_AttackBegin", &R::OnAniEvent_AttackBegin},
        {"OnAniEvent_Attack", &R::OnAniEvent_Attack},
        {"OnAniEvent_AttackEnd", &R::OnAniEvent_AttackEnd},
        {"OnAniEvent_DeathBegin", &R::OnAniEvent_DeathBegin},
        {"OnAniEvent_Death", &R::OnAniEvent_Death},
        {"OnAniEvent_DeathEnd", &R::OnAniEvent_DeathEnd},
        {"OnAniEvent_Feet_Left", &R::OnAniEvent_Feet_Left},
        {"OnAniEvent_Feet_Right", &R::OnAniEvent_Feet_Right},
        {"OnAniEvent_WeaponOn", &R::OnAniEvent_WeaponOn},
        {"OnAniEvent_WeaponOff", &R::OnAniEvent_WeaponOff},
    };
    static constexpr std::pair<std::string_view, void (R::*)(std::string_view)> SKILL[] = {
        {"OnAniEvent_SkillStart", &R::OnAniEvent_SkillStart},
        {"OnAniEvent_SkillAttack", &R::OnAniEvent_SkillAttack},
        {"OnAniEvent_SkillEnd", &R::OnAniEvent_SkillEnd},
    };

    for (const auto& [name, operation] : PLAIN) {
        if (name != event.name) continue;
        (receiver.*operation)();
        return true;
    }
    for (const auto& [name, operation] : SKILL) {
        if (name != event.name) continue;
        (receiver.*operation)(event.text);
        return true;
    }
    // The only event that carries a number, so it fits neither table.
    if (event.name != "OnAniEvent_Custom") return false;
    receiver.OnAniEvent_Custom(event.number);
    return true;
}

}  // namespace

void AniEventSender::OnAwake() {
    // Without a `ClipPlayer` on the same object nothing is ever forwarded.
    if (auto* player = Self().Get<ClipPlayer>()) player->EventHandler.Add(this, &AniEventSender::Send);
}

void AniEventSender::AddReceiver(Component& component, IAniEventReceiver& receiver) {
    // Adding a component twice keeps one entry, so it hears each event once.
    if (std::ranges::none_of(_reveiver, [&](const Entry& entry) { return entry.component == &component; })) {
        _reveiver.push_back({&component, &receiver});
    }
}

void AniEventSender::Send(const AnimationEvent& event) {
    for (std::size_t i = 0; i < _reveiver.size(); ++i) {
        // The component is tested first, so an entry without one is skipped before its receiver is
        // used.
        if (_reveiver[i].component && !Deliver(*_reveiver[i].receiver, event)) {
            // A name unknown to one receiver is unknown to all, so the first failure ends the pass
            // with a single log line.
            return Log::Error("알 수 없는 애니메이션 이벤트입니다. name : {}, event : {}", Self().Name(), event.name);
        }
    }
}

}  // namespace drav
