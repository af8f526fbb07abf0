#pragma once

#include "engine/ui/widgets_fwd.h"
#include "foundation/back_key_observer.h"

namespace drav {

/// One step of the survey. It tells its callback whether it was finished or given up.
class SurveySubPopup : public Component {
public:
    virtual void Show(Callback<bool> closed);
    virtual void Close() { End(false); }
    virtual void Finish() { End(true); }
    /// The back key gives the step up.
    virtual void OnBack() { Close(); }

private:
    void End(bool finished);

    Callback<bool> _closeCallback;
};

/// Leads through the survey's steps: invitation, questions, end notice and reward. While it is shown, the back key
/// goes to the step on screen rather than to the lobby below.
class SurveyPopup : public MonoSingleton<SurveyPopup>, public IBackKeyReceiver {
public:
    /// Starts from the invitation.
    void Show();
    void Close() { Self().SetActive(false); }

    /// In the questions' order: 1 for yes, 0 for no.
    std::vector<int> _answers;

    // Set by the scene.
    std::vector<Ref<SurveySubPopup>> _popups;

    void OnClickBackKey() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void NextStep();
    void OnCallbackSurveyStart(bool yes) { yes ? NextStep() : Close(); }
    void OnCallbackSurveyQuestion(bool answeredAll) { answeredAll ? NextStep() : Close(); }
    void OnCallbackSurveyEnd(bool) { NextStep(); }
    void OnCallbackSurveyReward(bool) { Close(); }

    static constexpr int _maxStep = 4;
    int _stepIndex = -1;
};

class SurveyStartPopup : public SurveySubPopup {
public:
    void OnClickYes() { Finish(); }
    void OnClickNo() { Close(); }
};

class SurveyQuestionPopup : public SurveySubPopup {
public:
    void Show(Callback<bool> closed) override;
    void OnClickAnswerYes() { Answer(1); }
    void OnClickAnswerNo() { Answer(0); }
    void OnClickClose() { Close(); }

    // Set by the scene.
    Ref<Text> _quesIndex, _question;

private:
    void Answer(int answer);
    void Next();

    static constexpr int _questionMax = 10;
    int _questionIndex = -1;
};

class SurveyEndPopup : public SurveySubPopup {
public:
    void OnClickConfirm() { Finish(); }
};

class SurveyRewardPopup : public SurveySubPopup {
public:
    /// Shown and reported; what is granted is the server's affair.
    static constexpr int REWARD_JEWELS = 500;

    /// Sends the answers, and finishes once the server has them.
    void Finish() override;
    void OnClickConfirm() { Finish(); }
    /// With every answer given, the back key takes the reward rather than throwing the answers away.
    void OnBack() override { Finish(); }

private:
    void OpenEndPopup(bool success);

    bool _isSending = false;
};

}  // namespace drav
