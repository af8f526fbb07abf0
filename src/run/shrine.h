#pragma once

#include "combat/effects/blessing.h"
#include "foundation/sequence_ex.h"
#include "run/item.h"
#include "tables/data/shrine_type.h"

namespace drav {

struct ShrineSpec;

/// Gives the hero one blessing at the first touch. It is an `Item` that is never dropped, and so never picked up.
class Shrine : public Item {
public:
    /// Draws the blessing from the row.
    virtual void Init(int roomNo, const ShrineSpec& spec);
    virtual void Init(int roomNo, StateEffectType type, float value1, float value2, float value3);
    virtual void SetAbility(Actor& actor) { _blessing.GiveTo(actor); }
    void OnTriggerEnter(Collider& other) override;

    Event<Shrine&> SharinActiveHandle;
    /// Counted from 1.
    int _roomNo = -1;
    /// True once it has been used.
    bool _isShrineActive = false;

    // Set by the template.
    ShrineType _sharineType = ShrineType::None;
    /// Shown while it can be used.
    Ref<Object> _effectRoot;
    /// Shows the blessing's icon; optional.
    Ref<SpriteRenderer> _head;
    std::string _activationSFX;

protected:
    /// After the blessing has been given and reported.
    virtual void OnUsed() {}

    const ShrineSpec* _specData = nullptr;
    float _val1 = 0, _val2 = 0;

private:
    Blessing _blessing;
};

/// A shrine whose icon bobs.
class ShrineRandomBuff : public Shrine {
protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override { _seq.Stop(); }

private:
    SequenceEx _seq;
};

/// Also summons `value3` monsters of row `value1` and level `value2`.
class ShrineSummon : public ShrineRandomBuff {
public:
    using Shrine::Init;

    void Init(int roomNo, StateEffectType type, float value1, float value2, float value3) override;
    void SummonMonsters() const;

private:
    void OnUsed() override { SummonMonsters(); }

    std::vector<Vec3> _summonPos;
};

}  // namespace drav
