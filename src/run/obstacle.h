#pragma once

#include "combat/actors/actor_types.h"
#include "combat/events/ani_event_sender.h"
#include "combat/feedback/hit_flash.h"

namespace drav {

class Animator;

/// Chooses the effect of breaking. Steel has none, and `None` also stays in sight.
enum class ObstacleMaterial { Wood, Bookshelf, Stone, Pot, Steel, None };

/// A prop that breaks after so many hits, whatever their damage, and may drop loot. Until its room has loaded it
/// counts as destroyed.
class Obstacle : public Component, public IAniEventReceiver {
public:
    static constexpr char TREASURE_CHEST[] = "TreasureChest";

    virtual void InitActor();
    /// False when it was destroyed already.
    virtual bool BeHit(float damage, bool isCritical);
    /// A hit with more damage than any chest withstands.
    void Smash() { BeHit(999, false); }
    virtual bool IsDestroyed() const { return _hp <= 0; }
    bool IsTreasureChest() const { return _obstacleType == TREASURE_CHEST; }
    Vec3 GetRangeHitPos() const;

    virtual void Shake();
    virtual void HitTween();
    /// Flings it away from the hero, and then hides it.
    void DieKnockback(float magnitude, bool rotation);
    void EndDestroyed() { Self().SetActive(false); }

    Event<Obstacle&> OnDestroyedEventHandler;
    /// Set by the obstacle manager.
    int _roomIndex = -1;

    // Set by the scene.
    /// The row of the object table.
    int _idx = 0;
    std::string _obstacleType;
    ObstacleMaterial _materialType = ObstacleMaterial::Wood;
    std::string _destroySound = "DestroyObstacle";
    float _hiteffectSize = 1;
    /// What shakes; by default the obstacle itself.
    Ref<Object> _body;
    Ref<Object> _shadow;
    std::vector<Ref<Object>> _rangeHitTargets;
    Ref<ModelRenderer> _renderer;
    Ref<Animator> _anim;
    Ref<AniEventSender> _aniEventSender;

protected:
    void OnAwake() override;
    virtual void InitData();
    virtual void SetState(ActorState state);
    virtual void SetDie() {}
    virtual void SetAnim(std::string_view name);
    virtual void DropCoinBySpecData();
    virtual void DropEquipItem();
    virtual void DropStoneItem();
    virtual void EanbleColliders(bool enable);

    float _hp = 0;

private:
    void ShowDestruction();
    /// No wave will end in a room that the hero has left, so its loot collects itself.
    bool IsLeftBehind() const;

    ActorState _actorState = ActorState::Waiting;
    Tween _shake;
    HitFlash _hitFlash;
};

/// A prop that counts damage instead of hits. It drops nothing, and stands open afterwards.
class TreasureChest : public Obstacle {
public:
    bool BeHit(float damage, bool isCritical) override;
    /// Glows for a moment, and then opens.
    virtual Routine DropItem();
    void Close();
    void DropDown();

    // Set by the scene.
    /// The lid.
    Ref<Object> _top;
    Ref<Object> _glow;

private:
    void InitData() override;
    void SetDie() override { SetAnim("Dead"); }
};

}  // namespace drav
