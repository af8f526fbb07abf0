/*
 * Builds the lobby's survey as four dialogs under one hidden root: invitation, questions, thanks
 * and reward. Each builder gets its dialog and step component from AddStep, fills the window, and
 * binds the buttons to that step's own methods. AddStep also appends the step to `_popups`, so the
 * order of the calls in BuildSurvey is the order of the steps in that list.
 */
#include "scenes/lobby/lobby_parts.h"
#include "screens/lobby/survey_popup.h"

namespace drav::LobbyParts {
namespace {

using namespace Kit;

// The two buttons are 250 wide with centres at -135 and 135, which leaves a gap of 20 between them
// and 40 to either side of a 600 wide window.
const Place NO_BUTTON = At(-135, -166, 250, 100);
const Place YES_BUTTON = At(135, -166, 250, 100);
const Place ONLY_BUTTON = At(0, -166, 280, 100);

template <class Step>
std::pair<Dialog, Step*> AddStep(SurveyPopup& survey, std::string name) {
    // All steps share this window size, and the button places above rely on it.
    const Dialog dialog = Popup(&survey, std::move(name), {600, 500}, Loc("Survey_Title"));
    auto& step = dialog.root->Add<Step>();
    survey._popups.emplace_back(&step);
    return {dialog, &step};
}

void BuildInvitation(SurveyPopup& survey) {
    const auto [dialog, step] = AddStep<SurveyStartPopup>(survey, "SurveyInvitation");
    // The invitation and the reward step read the same constant, so the promised amount and the
    // one shown at the end cannot differ.
    Amount(dialog.window, At(0, 130, 400, 80), "icons/jewel", std::to_string(SurveyRewardPopup::REWARD_JEWELS), 56);
    Paragraph(dialog.window, At(0, -10, 520, 150), Loc("Survey_Invitation"), 30);
    TextButton(dialog.window, "No", NO_BUTTON, Tone::Blue, Loc("Survey_Later"), {step, &SurveyStartPopup::OnClickNo});
    TextButton(dialog.window, "Yes", YES_BUTTON, Tone::Green, Loc("Lobby_Yes"), {step, &SurveyStartPopup::OnClickYes});
}

void BuildQuestions(SurveyPopup& survey) {
    const auto [dialog, step] = AddStep<SurveyQuestionPopup>(survey, "SurveyQuestion");
    // The step takes over the heading that AddStep filled with the survey's title, so whatever it
    // writes there replaces that title.
    step->_quesIndex = dialog.heading;
    step->_question = Paragraph(Well(dialog.window, At(0, 46, 530, 260)), Fill(24), "", 36);
    TextButton(dialog.window, "No", NO_BUTTON, Tone::Blue, Loc("Lobby_No"),
               {step, &SurveyQuestionPopup::OnClickAnswerNo});
    TextButton(dialog.window, "Yes", YES_BUTTON, Tone::Green, Loc("Lobby_Yes"),
               {step, &SurveyQuestionPopup::OnClickAnswerYes});
    CloseButton(dialog.window, {step, &SurveyQuestionPopup::OnClickClose});
}

void BuildEnd(SurveyPopup& survey) {
    const auto [dialog, step] = AddStep<SurveyEndPopup>(survey, "SurveyEnd");
    Picture(dialog.window, At(0, 120, 130, 130), "icons/survey");
    Paragraph(dialog.window, At(0, -25, 520, 130), Loc("Survey_Thanks"), 30);
    TextButton(dialog.window, "Confirm", ONLY_BUTTON, Tone::Green, Loc("Lobby_Ok"),
               {step, &SurveyEndPopup::OnClickConfirm});
}

void BuildReward(SurveyPopup& survey) {
    const auto [dialog, step] = AddStep<SurveyRewardPopup>(survey, "SurveyReward");
    Rays(dialog.window, At(0, 80, 330, 330), Color::Hex(0xf36fe6, 0.6f));
    Amount(dialog.window, At(0, 80, 400, 110), "icons/jewel", std::to_string(SurveyRewardPopup::REWARD_JEWELS), 72);
    Label(dialog.window, At(0, -60, 520, 44), Loc("Survey_Reward"), 30);
    TextButton(dialog.window, "Confirm", ONLY_BUTTON, Tone::Yellow, Loc("Survey_Claim"),
               {step, &SurveyRewardPopup::OnClickConfirm});
    // The way out when the server cannot be reached.
    CloseButton(dialog.window, {step, &SurveyRewardPopup::Close});
}

}  // namespace

SurveyPopup* BuildSurvey(Object& popups) {
    auto& survey = Hidden(Box(popups, "Survey"))->Add<SurveyPopup>();
    BuildInvitation(survey);
    BuildQuestions(survey);
    BuildEnd(survey);
    BuildReward(survey);
    return &survey;
}

}  // namespace drav::LobbyParts
