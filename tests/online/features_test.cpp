/*
 * Walks through the age gate, the prize wheel, the message popup and some small helpers as a
 * player would, by tapping named buttons and typing. An age check asks the policy server first,
 * and its reply decides whether the gate is shown, skipped or given up. What the player answers is
 * kept in preferences and in the shared policy record, so a second check within a test builds on
 * the first. The wheel and popup are loaded from resources and observed through their callbacks.
 */
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "online/features/builtin_localization.h"
#include "online/features/common_popup.h"
#include "online/features/cvs_spin.h"
#include "online/features/family_policy_checker.h"
#include "online/features/family_policy_info.h"
#include "online/features/load_asset.h"
#include "online/features/util.h"
#include "online/records/sdk_reply_fields.h"
#include "support/event_journal.h"
#include "support/game_test.h"

namespace drav::Velmora {
namespace {

using namespace testing;

class AgeGateTest : public GameTest {
protected:
    void Check() {
        // Clearing the outcome lets a test tell a check that is still waiting from one that
        // reported a failure. The silence count is not cleared and adds up over the checks of a
        // test.
        outcome.reset();
        auto& checker = Object::Create("Checker").Add<FamilyPolicyChecker>();
        checker.OnResponseErrorDelegate.Add(nullptr, [this] { ++silences; });
        checker.StartCheckUserAge({nullptr, [this](bool success, int age) { outcome = {success, age}; }});
        RunFor(0.3f);
    }

    void Enter(const std::string& age) {
        Finger::Tap("Ask/Age");
        // Three backspaces clear what an earlier try left in the field, which may be as long as
        // "151".
        Input::TypeText("\b\b\b" + age);
        Step(2);
        Finger::Tap("Accept");
    }

    static FamilyPolicyInfo& Info() { return *FamilyPolicyInfo::Instance(); }

    std::optional<std::pair<bool, int>> outcome;
    int silences = 0;
};

TEST_F(AgeGateTest, AnAllowedAgeIsAskedOnceAndKept) {
    Check();
    EXPECT_EQ(Requests().at(0).body, "studio_id=velmora&app_id=drav");
    // Both ages lie just outside the allowed range, so the gate stays open and no outcome comes;
    // neither may count as an acceptance below.
    for (const char* impossible : {"0", "151"}) Enter(impossible);
    EXPECT_FALSE(outcome);
    Enter("14");
    EXPECT_THAT(outcome, Optional(Pair(true, 14)));
    EXPECT_EQ(Prefs().GetInt("age_gate_accept_count"), 1);
    EXPECT_FALSE(Info().IsCOPPAUser());
    EXPECT_TRUE(Info().IsGDPRUser());
    EXPECT_EQ(Info().UserAdRating(), "T");

    Check();
    EXPECT_THAT(outcome, Optional(Pair(true, 14)));
    // The second check answered 14 from what was kept, without showing the gate again.
    EXPECT_EQ(Prefs().GetInt("age_gate_count"), 1);
}

TEST_F(AgeGateTest, CountsThatCanGrowNoFurtherStayAsTheyAre) {
    // One more than this would overflow an int, so both counters must stop here, and the events
    // must report the same number.
    constexpr int MOST = std::numeric_limits<int>::max();
    for (const char* key : {"age_gate_count", "age_gate_accept_count"}) Prefs().SetInt(key, MOST);
    Check();
    Enter("14");
    EXPECT_THAT(outcome, Optional(Pair(true, 14)));
    for (const char* key : {"age_gate_count", "age_gate_accept_count"}) EXPECT_EQ(Prefs().GetInt(key), MOST);
    EXPECT_THAT(EventJournal::TakeSummaries("firebase"),
                IsSupersetOf({AllOf(StartsWith("AGE_GATE_STARTED"), HasSubstr("AGE_GATE_COUNT=2147483647")),
                              AllOf(StartsWith("AGE_GATE_ENDED"), HasSubstr("AGE_GATE_ACCEPT_COUNT=2147483647"))}));
}

TEST_F(AgeGateTest, AChildCanOnlyLeave) {
    Device::SetLanguage(SystemLanguage::ChineseSimplified);
    Check();
    EXPECT_EQ(Finger::TextOf("Accept"), "同意");
    Finger::Capture("age_gate_chinese");
    Enter("9");
    Finger::Capture("age_gate_denied");
    Finger::Tap("Deny/Exit");
    EXPECT_TRUE(engine->IsQuitting());
    // Leaving quits the game without reporting an outcome, and the refused age of 9 is not stored.
    EXPECT_FALSE(outcome);
    EXPECT_EQ(Info().GetUserAge(), 0);
}

TEST_F(AgeGateTest, OnlyASoundReplySwitchesTheGateOff) {
    // The flag starts switched on, so the bad replies are met with the gate in force. The third
    // reply is sound JSON, but it holds the text "1" where a number is wanted.
    Info().EnabledFamilyPolicy = true;
    for (const HttpResponse& response :
         {HttpResponse{500, "{}"}, {200, "<html>"}, {200, R"({"popup_on_android":"1"})"}}) {
        FailRequests("/policy", 1, response);
        Check();
        EXPECT_THAT(outcome, Optional(Pair(false, 0)));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("The server sent an error.")));
    }
    // Without any reply the check stays open and the error delegate runs. The three bad replies
    // did not run it, so the count is 1 and not 4.
    FailRequests("/policy");
    Check();
    EXPECT_FALSE(outcome);
    EXPECT_EQ(silences, 1);
    EXPECT_TRUE(Info().IsCOPPAUser());

    // This reply leaves out the Android switch, which turns the gate off: the check succeeds
    // unasked with an age of 150 and the matching rating.
    FailRequests("/policy", 1, {200, R"({"popup_on_ios":1})"});
    Check();
    EXPECT_THAT(outcome, Optional(Pair(true, 150)));
    EXPECT_EQ(Info().UserAdRating(), "MA");
}

using SdkKitTest = GameTest;

TEST_F(SdkKitTest, TheWheelStopsInsideItsChosenSlice) {
    Device::SetLanguage(SystemLanguage::Korean);
    CvsSpin& spin = *Resources::Load("CvsSpin").Instantiate().Get<CvsSpin>();
    std::vector<int> chosen, results;
    spin.AddStartCallBack({nullptr, [&](int slice) { chosen.push_back(slice); }});
    spin.AddResultCallBack({nullptr, [&](int slice) { results.push_back(slice); }});
    RunFor(0.3f);

    for (size_t round = 1; round <= 20; ++round) {
        // The second tap on Spin and the one on Close fall while the wheel turns and must do
        // nothing; the round still has to end with one result.
        for (const char* button : {"Spin", "Spin", "Close"}) Finger::Tap(button);
        ASSERT_TRUE(RunUntil([&] { return results.size() == round; }, 4));
        // Adding 360 before taking the remainder brings a negative angle into the range from 0 to
        // 360.
        const float angle = std::fmod(ToEuler(spin._tsSpinImg->LocalRotation()).z + 360, 360.0f);
        // A slice is 45 degrees wide, so slice 2 runs from 90 to 135 with its middle at 112.5. The
        // tolerance of 22.2 keeps the stop 0.3 degrees away from either edge.
        EXPECT_NEAR(angle, 45 * results.back() + 22.5f, 22.2f);
    }
    EXPECT_EQ(results, chosen);
    Finger::Capture(fmt::format("wheel_{}", results.back() + 1));

    Finger::Tap("Close");
    EXPECT_FALSE(spin.Self().IsActive());

    // The weights are summed when the wheel wakes, so these must be set before.
    Object& shelf = Object::Create("Shelf");
    // An inactive parent keeps the new wheel from waking until its weights are in place.
    shelf.SetActive(false);
    CvsSpin& uneven = *Resources::Load("CvsSpin").Instantiate(&shelf).Get<CvsSpin>();
    uneven._percentValue = {10, 0, 30};
    shelf.SetActive(true);
    std::array<int, 3> draws{};
    // The weights add up to 40, so 400 draws should give about 100 for the first slice; a weight
    // of 0 must not be drawn at all.
    for (int i = 0; i < 400; ++i) ++draws.at(static_cast<std::size_t>(uneven.RandIdx()));
    EXPECT_EQ(draws[1], 0);
    EXPECT_NEAR(draws[0], 100, 30) << "a quarter of the weight";
}

TEST_F(SdkKitTest, TheMessagePopupAnswersAndGoes) {
    for (const auto& [type, button, expected] : {std::tuple{ButtonType::Confirm, "Confirm", true},
                                                 {ButtonType::NoOrYes, "Yes", true},
                                                 {ButtonType::NoOrYes, "No", false}}) {
        const Ref<CommonPopup> popup = Resources::Load("CommonPopup").Instantiate().Get<CommonPopup>();
        std::optional<bool> answer;
        popup->Show("Question", "Shall we go on?", {type, "OK", "No", "Yes"},
                    {nullptr, [&](bool yes) { answer = yes; }});
        RunFor(0.3f);
        // Exactly one of the two button layouts may show, since the two sides are equal when both
        // or neither do.
        EXPECT_NE(!Finger::FindShown("Confirm"), !Finger::FindShown("Yes"));
        Finger::Capture("message_popup");
        Finger::Tap(button);
        EXPECT_EQ(answer, expected);
        // The popup destroys itself once answered, which empties the reference held here.
        EXPECT_FALSE(popup);
    }
}

TEST_F(SdkKitTest, UtilitiesKeepTheirConventions) {
    Device::SetLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(BuiltinLocalization::Instance()->GetValue("Accept"), "Accept");
    EXPECT_EQ(Util::WithColorTag("Hi", {1, 0, 0, 1}), "<color=#FF0000FF>Hi</color>");
    // Halves go away from zero; rounding to even would give -2.
    EXPECT_EQ(Util::RoundToInt(-2.5f), -3);
    EXPECT_TRUE(Util::LoadAsset<ResultData>("FamilyPolicyInfo"));
    EXPECT_FALSE(Util::LoadAsset<ResultData>("Missing"));
    // The nearest float to 2.675 lies slightly below it, yet the result must round up to 2.68.
    EXPECT_EQ(Util::Round(2.675f, 2), 2.68f);
}

}  // namespace
}  // namespace drav::Velmora
