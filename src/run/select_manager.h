#pragma once

#include "combat/actors/actor_types.h"
#include "foundation/singleton.h"

namespace drav {

class Actor;
class PlayerActor;
class SelectCell;
struct BuffSpec;

/// The choice of an ability at each level-up: it stops time, deals the cards and applies the one that is tapped.
class SelectManager : public MonoSingleton<SelectManager> {
public:
    void OnViewSelect();
    /// Applies the ability, notes it as learned and closes the choice.
    void SetAbility(PlayerActor& actor, const BuffSpec& row, SelectCell& card);
    /// Draws by `Rate` among the abilities still open; null when there is none.
    static BuffSpec* RandomValue();
    static void ResetTimer(Actor& actor);
    static void LevelUp(Actor& actor);

    /// Opens the choice.
    Event<> OnSelectViewHandler;
    /// Takes the buff row of that index out of the draw for the rest of the run.
    Event<int> OnRemoveSelectViewHandler;

    // Set by the scene.
    Ref<Object> _uiSelect;
    /// The cards, each on an object with a button.
    std::vector<Ref<SelectCell>> _selectCell;

    int _luckLevel = 0;
    /// In the order chosen.
    std::vector<const BuffSpec*> _learnSkills;

private:
    void OnStart() override { Init(); }
    void OnUpdate() override;
    void Init();
    /// False when there was no ability left to deal.
    bool UpdateViewSelect();
    void Apply(PlayerActor& actor, const BuffSpec& row);
    /// Adds the ability as a lasting effect, or raises its level.
    static void Learn(PlayerActor& actor, const BuffSpec& row, StateType stateType);
    void OnCloseSelect();
    static void OnRemoveSelection(int index);

    /// The time scale in force when the choice opened.
    float _scaleBeforeChoice = 1;
};

}  // namespace drav
