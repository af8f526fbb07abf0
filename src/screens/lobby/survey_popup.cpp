/*
 * Runs the survey as a chain of steps, each of which reports through a callback whether it was
 * finished or given up. SurveyPopup owns the step index and the answers, and its callbacks either
 * show the next step or close the whole popup. The question step fills the answers, and the reward
 * step sends them and finishes only after a successful reply.
 */
#include "screens/lobby/survey_popup.h"

#include "engine/input/input.h"
#include "player/drav_data.h"
#include "player/drav_network.h"
#include "screens/lobby/lobby_common.h"
#include "sdk/analytics/zorv_event.h"

namespace drav {
namespace {

constexpr int FUNNEL_STEP_SURVEY = 12;

}  // namespace

void SurveySubPopup::Show(Callback<bool> closed) {
    _closeCallback = std::move(closed);
    Self().SetActive(true);
}

// The callback runs first, so a following step is already shown when this one hides.
void SurveySubPopup::End(bool finished) {
    _closeCallback(finished);
    Self().SetActive(false);
}

void SurveyPopup::Show() {
    // NextStep increments before it uses the index, so -1 leads to step 0.
    _stepIndex = -1;
    _answers.clear();
    for (const SurveySubPopup* step : _popups) step->Self().SetActive(false);
    Self().SetActive(true);
    NextStep();
}

void SurveyPopup::OnEnable() {
    BackKeyObserver::Instance()->AddPopupObserable(Self());
}

void SurveyPopup::OnDisable() {
    // The observer may already be gone when this runs.
    if (const auto& observer = BackKeyObserver::Instance()) observer->RemovePopupObserable(Self());
}

void SurveyPopup::OnClickBackKey() {
    if (_stepIndex >= 0 && _stepIndex < _maxStep) _popups[_stepIndex]->OnBack();
}

void SurveyPopup::OnUpdate() {
    if (Input::KeyWentDown(Key::Digit1)) Show();
}

void SurveyPopup::NextStep() {
    // Entry i ends the step _popups[i], so both must keep the same order.
    constexpr void (SurveyPopup::*STEP_ENDS[_maxStep])(bool) = {
        &SurveyPopup::OnCallbackSurveyStart, &SurveyPopup::OnCallbackSurveyQuestion, &SurveyPopup::OnCallbackSurveyEnd,
        &SurveyPopup::OnCallbackSurveyReward};
    if (++_stepIndex < _maxStep) _popups[_stepIndex]->Show({this, STEP_ENDS[_stepIndex]});
}

void SurveyQuestionPopup::Show(Callback<bool> closed) {
    _questionIndex = -1;
    // A repeated start must not add to the answers of an earlier one.
    SurveyPopup::Instance()->_answers.clear();
    SurveySubPopup::Show(std::move(closed));
    Next();
}

void SurveyQuestionPopup::Answer(int answer) {
    SurveyPopup::Instance()->_answers.push_back(answer);
    Next();
}

void SurveyQuestionPopup::Next() {
    // The tenth answer raises the index to 10, which ends the step instead of asking. Index 0
    // shows as question 1.
    if (++_questionIndex >= _questionMax) return Finish();
    const int number = _questionIndex + 1;
    SetLocalizeText(*_quesIndex, "Survey", "", fmt::format("<color='#55CA00'>({}/10)</color>", number));
    SetLocalizeText(*_question, fmt::format("SurveyQ{}", number));
}

void SurveyRewardPopup::Finish() {
    // A second click or the back key is ignored while a request is under way; the reply lifts the
    // block.
    if (std::exchange(_isSending, true)) return;
    DravNetwork::Instance()->ReqServey(SurveyPopup::Instance()->_answers, {this, &SurveyRewardPopup::OpenEndPopup});
}

void SurveyRewardPopup::OpenEndPopup(bool success) {
    _isSending = false;
    // The step stays open for another try; a reply that was lost may have paid the reward all the same.
    if (!success) return DravData::Instance()->RecoverFromFailedRequest();
    Velmora::ZorvEvent::ReportProgress(FUNNEL_STEP_SURVEY);
    // Names the base class on purpose: the override would send the answers again.
    SurveySubPopup::Finish();
    // Takes the reward off the recorded jewels: 1700 in the record is reported as 1200.
    SendAppEvent::Instance()->CURRENCY_SINK_JEWEL(REWARD_JEWELS, UserRecord().jewel - REWARD_JEWELS, "Jewel Earned",
                                                  "1-5. Survey Reward", "7. Survey Reward");
}

}  // namespace drav
