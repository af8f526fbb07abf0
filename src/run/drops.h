#pragma once

#include "foundation/sequence_ex.h"
#include "run/item.h"

namespace drav {

class Actor;

/// A pick-up that hops from where it is dropped to where it lands.
class JumpingItem : public Item {
public:
    void SetPos(Vec3 start, Vec3 end, bool autoCollect) override;

protected:
    /// `restSeconds` pass between the end of the hop and the landing.
    explicit JumpingItem(float restSeconds) : _restSeconds(restSeconds) {}
    void OnDisable() override;

private:
    float _restSeconds;
    SequenceEx _jumpSequence;
    int _jumpStartId = -1, _jumpEndId = -1;
    Tween _moveTween;
};

/// Loot that waits for the end of the wave and then flies, as an icon, to its counter.
class FlyingLoot : public JumpingItem {
public:
    /// `playSFX` is for the icon's arrival.
    void CollectToUI(float delay, bool playSFX) override;

protected:
    explicit FlyingLoot(std::string_view icon) : JumpingItem(0), _icon(icon) {}

private:
    void TakeOff();

    std::string_view _icon;
    SequenceEx _delaySequence;
    int _delayId = -1;
    bool _playArrivalSFX = false;
};

class Coin : public FlyingLoot {
public:
    Coin() : FlyingLoot("UICoinPrefab") {}
};

class DropEquipment : public FlyingLoot {
public:
    DropEquipment() : FlyingLoot("EquipmentPrefab") {}
};

class EnhanceStone : public FlyingLoot {
public:
    EnhanceStone() : FlyingLoot("StonePrefab") {}
};

class DropExp : public FlyingLoot {
public:
    DropExp() : FlyingLoot("ExpPrefab") {}
};

/// A pick-up that chases the hero and acts when it touches it.
class ChasingItem : public JumpingItem {
public:
    virtual void StartFollow(Object& target);

protected:
    static constexpr float REST_SECONDS = 0.5f;

    explicit ChasingItem(float restSeconds = REST_SECONDS) : JumpingItem(restSeconds) {}
    void OnTouched() override { BeCollected(); }
    /// What it does for the hero; by default it goes into the run's bucket.
    virtual void Act();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void CheckAutoFollow() override;
    virtual void Follow(const Object& target);
    virtual void BeCollected();

    Ref<Object> _followTarget;
};

class DropFeverPoint : public ChasingItem {};

class DropHp : public ChasingItem {
public:
    /// The percentage of the maximum health that a heart heals.
    static float HealPercent();

private:
    void Act() override;
};

}  // namespace drav
