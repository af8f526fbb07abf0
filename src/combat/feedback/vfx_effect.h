#pragma once

#include "foundation/object_pool.h"

namespace drav {

enum class VfxEffectState { Begin, Trigger, End };

/// A pooled visual effect that goes back to its pool when its time is up.
class VfxEffect : public Component {
public:
    /// The `duration` of an effect that stays, and reports nothing, until its user returns it.
    static constexpr float ENDLESS = -1;

    /// Arms it; needed after every rental.
    void Init(Callback<VfxEffectState> callback = {});
    void SetRotEffect(Vec3 normal);

    // Set by the scene.
    /// The part that is turned along a hit.
    Ref<Object> _hitPos;
    float duration = 1;
    float _triggerTime = 0;

private:
    void OnUpdate() override;

    Callback<VfxEffectState> _callback;
    float _timer = 0;
    bool _isStarted = false;
    bool _isTriggered = false;
};

class EffectPool : public ObjectPool<VfxEffect> {
public:
    /// Rents an effect, arms it and puts it unturned at a world position. Null for an unknown name.
    static VfxEffect* Play(std::string_view name, Vec3 position, float scale = 1,
                           Callback<VfxEffectState> callback = {});
    /// The same, below `parent` at a local position.
    static VfxEffect* PlayOn(Object& parent, std::string_view name, Vec3 localPosition = ZERO, float scale = 1,
                             Callback<VfxEffectState> callback = {});
    /// Returns an effect ahead of its time and empties the reference; nothing for an empty one.
    static void Dismiss(Ref<VfxEffect>& effect);
};

}  // namespace drav
