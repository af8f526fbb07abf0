#pragma once

#include "engine/core/component.h"

namespace drav {

struct AnimationEvent;

/// Hears the moments that an animation clip marks. A receiver overrides those it cares about.
class IAniEventReceiver {
public:
    virtual void OnAniEvent_AttackBegin() {}
    virtual void OnAniEvent_Attack() {}
    virtual void OnAniEvent_AttackEnd() {}
    virtual void OnAniEvent_SkillStart(std::string_view /*skillName*/) {}
    virtual void OnAniEvent_SkillAttack(std::string_view /*skillName*/) {}
    virtual void OnAniEvent_SkillEnd(std::string_view /*skillName*/) {}
    virtual void OnAniEvent_DeathBegin() {}
    virtual void OnAniEvent_Death() {}
    virtual void OnAniEvent_DeathEnd() {}
    virtual void OnAniEvent_Feet_Left() {}
    virtual void OnAniEvent_Feet_Right() {}
    virtual void OnAniEvent_WeaponOn() {}
    virtual void OnAniEvent_WeaponOff() {}
    virtual void OnAniEvent_Custom(int /*id*/) {}

protected:
    ~IAniEventReceiver() = default;
};

/// Sits beside a model's animator and passes each clip event on to the receivers, in the order they were added.
/// A clip names an event as the receiver's operation is named.
class AniEventSender : public Component {
public:
    /// Adding one twice changes nothing.
    template <class Receiver>
    void AddReceiver(Receiver& receiver) {
        AddReceiver(receiver, receiver);
    }

    void Send(const AnimationEvent& event);

private:
    struct Entry {
        Ref<Component> component;
        IAniEventReceiver* receiver;
    };

    void OnAwake() override;
    void AddReceiver(Component& component, IAniEventReceiver& receiver);

    std::vector<Entry> _reveiver;
};

}  // namespace drav
