#pragma once

#include "foundation/singleton.h"

namespace drav {

class Text;

/// The tutorial's state: the lesson, and the stage within it.
enum class TutorialIndex {
    // clang-format off
    _1_1, _1_end,
    _2_1, _2_2, _2_end,
    _3_1, _3_2, _3_3, _3_end,
    _4_1, _4_2, _4_3, _4_end,
    _5_1, _5_2, _5_3, _5_end,
    _6_1, _6_2, _6_3, _6_4, _6_end,
    TutorialEnd
    // clang-format on
};

/// Teaches a new player in six lessons: moving and the fever in the first run, the two auto buttons and resting in
/// the second. Each lesson's end is saved to the server, and after the last this destroys its object.
class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    bool IsActiveDialogue() const { return _dialogueRoot->IsActiveSelf(); }
    bool IsActiveFeverBG() const { return _feverBG->IsActiveSelf(); }
    TutorialIndex GetIndex() const { return _tutorialIndex; }

    void ShowDialogue(std::string text);
    void HideDialogue() { _dialogueRoot->SetActive(false); }
    /// `position` is in the world, as an interface object gives it.
    void ShowFingerArrow(Vec3 position);
    void HideFingerArrow();

    // Set by the scene.
    Ref<Object> _dialogueRoot;
    Ref<Text> _dialogueText;
    Ref<Object> _fingerArrow;
    /// Covers the display's buttons.
    Ref<Object> _blocker;
    Ref<Object> _autoBattleBtn;
    Ref<Object> _autoFeverBtn;
    Ref<Object> _feverBG;

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine ListenForFever();
    void StartFever() { _feverBG->SetActive(false); }

    void Advance();
    void ShowAutoButtons(bool battle, bool fever);
    /// Stops time and shows the text of that key.
    void Explain(const char* key, TutorialIndex next);
    void EndLesson(int step, TutorialIndex next);
    Routine LetPlayerMove();
    Routine PointOut(Ref<Object> button, int step, TutorialIndex next);
    Routine LetPlayerRead();

    TutorialIndex _tutorialIndex = TutorialIndex::_1_1;
    RoutineHandle _moving;
};

}  // namespace drav
