/*
 * Runs the ad manager against the sample ad network, whose loading and showing can be slowed down
 * or made to fail, as a whole or for a single ad id. A request goes through AdManager, the ad is
 * watched and closed on the screen, and the outcome arrives in a callback that the test has noted.
 * The same ads are then checked in the counts on the server's account and in the events sent to
 * the analytics services. The fixture signs in first, because a manager that has not been
 * initialised turns requests down.
 */
#include "engine/services/sample_ads.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "online/client/game_server_connector.h"
#include "online/features/util.h"
#include "sdk/ads/ad_info.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/mo_pub_units.h"
#include "sdk/sdk_test.h"

namespace drav::Velmora {
namespace {

using enum RewardedAdResult;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A little longer than the time after which the reward is due, so an ad watched this long counts
// as complete.
constexpr float WHOLE_AD = SampleAds::REWARD_SECONDS + 0.2f;

// Shares one list of results between the callbacks from Note and the checks through TakeResults.
// The behaviour of the network stays as set until a test changes it again.
class AdsTest : public SdkTest {
protected:
    AdsTest() {
        SignIn();
        // The game's time stands still for all these tests, so loading, waiting and showing ads
        // must not depend on it.
        Time::SetScale(0);
        RunFor(1);
        // Takes away the events of the sign-in, so the first list a test takes holds its own
        // events alone.
        TakeEvents("appsflyer");
    }

    static AdManager& Ads() { return *AdManager::Instance(); }
    static SampleAds::Behaviour& Network() { return SampleAds::Instance().behaviour; }

    // Every result is added to the list, so a request answered twice shows up as an extra element
    // and not as a repeated value.
    RewardCallback Note() {
        return {nullptr, [this](RewardedAdResult result, const std::string&, double) { results.push_back(result); }};
    }
    // Taking the results empties the list, and each check covers what has happened since the last
    // one.
    std::vector<RewardedAdResult> TakeResults() { return std::exchange(results, {}); }

    /// Waits for the ad, watches it that long, closes it and lets the next one load.
    void Watch(float seconds = WHOLE_AD) {
        // A failed ASSERT leaves this helper but not the test that called it. Nine seconds outlast
        // the five-second load that the tests still expect to succeed.
        ASSERT_TRUE(RunUntil([] { return Finger::FindShown("SampleAd"); }, 9));
        RunFor(seconds);
        Finger::Tap("SampleAd/Close");
        // Gives the unit time to load the next ad, which a following request can then show at
        // once.
        RunFor(0.7f);
    }

    /// Shows both of the rewarded unit's ads while no new one loads.
    void UseUpLoadedAds() {
        // Set before the first ad is shown, because closing an ad starts the load of its
        // replacement. The caller has to set the network's behaviour again afterwards.
        Network().loadSeconds = 1000;
        for (int i = 0; i < 2; ++i) {
            Ads().ShowRewardedAd({}, "");
            // Closed at once, so neither ad pays. The callbacks are empty and leave nothing in the
            // list of results.
            Watch(0);
        }
    }

    /// Switches everything on, under one timing rule and one impression condition.
    void SetConditions(int timing, int timingValue, int condition, int conditionValue, int multipleKind = 1) {
        const ResponseAdInfo on{.apply = 1};
        const ResponseContinuousAdInfo multiple{on, multipleKind};
        // One rule in the list, so what a test sees of the interstitials follows from these four
        // numbers.
        const std::vector<ResponseInterstitialAdInfo> rules{{on, timing, timingValue, condition, conditionValue}};
        Ads().SetAdConditionData(&on, &multiple, &rules);
    }

    /// Sends the game away for longer than `SetConditions(2, 1, 5, 10)` lets pass without an interstitial, and longer
    /// than the interstitial asked for just before may wait for its ad.
    void StayAwayWhileTheInterstitialWaits() {
        // The wait for the ad goes on during the pause: the Failed expected at the end belongs to
        // the interstitial requested before it.
        engine->SetPaused(true);
        RunFor(11);
        engine->SetPaused(false);
        Step(3);
        EXPECT_THAT(TakeResults(), ElementsAre(Failed));
    }

    std::vector<RewardedAdResult> results;
};

TEST_F(AdsTest, AWatchedAdPaysOnceAndIsCountedAndReported) {
    Ads().ShowRewardedAd(Note(), "3. Continue");
    Watch();
    EXPECT_THAT(TakeResults(), ElementsAre(Received));
    // The watched ad counts as started and completed. The one abandoned further down raises the
    // start count to 2 and leaves the completions at 1.
    EXPECT_EQ(ServerAccount().user.ad_reward, R"({"start_count":1,"complete_count":1,"rewarded_count":0})");
    EXPECT_THAT(TakeSummaries("appsflyer"),
                ElementsAre("vq_ad_rv_requested vq_scene=3. Continue", "af_ad_impression af_ad_type=RewardedAd",
                            "vq_ad_rv_initiated vq_scene=3. Continue vq_placement_id=admob-rewarded-1",
                            "vq_ad_rv_completed vq_scene=3. Continue vq_placement_id=admob-rewarded-1"));
    EXPECT_THAT(
        TakeSummaries("firebase"),
        ElementsAre(StartsWith("REWARD_AD_STARTED ValueToSum=1 AD_MEDIATION_NAME=AdMob AD_NETWORK_NAME=Sample"),
                    AllOf(StartsWith("REWARD_AD_ENDED ValueToSum=1"), HasSubstr("WHERE=3. Continue PLAYER_CID="),
                          HasSubstr("START_COUNT=1 PLAYER_TOTAL_REWARD_AD_END_COUNT=1"))));

    // The second ad is left after two seconds with Escape, which has to end in Failed and not in
    // silence.
    Ads().ShowRewardedAd(Note(), "3. Continue");
    RunFor(2);
    Finger::Capture("sample_ad");
    // The ad covers the title, so a touch cannot reach the button under it.
    EXPECT_FALSE(Finger::CanReach(Finger::Shown("Title/Start")));
    Finger::Press(Key::Escape);
    RunFor(5);
    EXPECT_THAT(TakeResults(), ElementsAre(Failed));
    EXPECT_EQ(ServerAccount().user.ad_reward, R"({"start_count":2,"complete_count":1,"rewarded_count":0})");
}

TEST_F(AdsTest, CountsFromTheServerAreReadWhereTheyCanStillCountUp) {
    // The sign-in's reply carries them.
    server.EditAccount(GameServerConnector::Instance()->GetUID(), [](server::Account& account) {
        account.user.ad_reward = R"({"start_count":2147483647,"complete_count":-5,"rewarded_count":7})";
    });
    SignIn();
    Ads().ShowRewardedAd(Note(), "3. Continue");
    Watch();
    // The -5 is read as 0 and counted up to 1, the largest int is brought down to a limit that
    // leaves room above it, and the 7 is in range and stays.
    EXPECT_EQ(ServerAccount().user.ad_reward, R"({"start_count":1000000000,"complete_count":1,"rewarded_count":7})");
    TakeEvents("appsflyer");
}

TEST_F(AdsTest, ARequestThatCannotBeTakenFailsAndDisturbsNoOther) {
    Ads().ShowRewardedAd(Note(), "first");
    Ads().ShowRewardedAd(Note(), "second");
    Ads().ShowInterstitial(Note());
    Watch();
    // The second request and the interstitial are turned down while the first is under way, so
    // their failures come before its reward.
    EXPECT_THAT(TakeResults(), ElementsAre(Failed, Failed, Received));
    EXPECT_THAT(TakeSummaries("firebase").back(), HasSubstr("WHERE=first"));

    // MoPub is chosen without having been set up, so there is no unit that could take the request.
    Ads()._mediationType = MediationType::MoPub;
    Ads().ShowRewardedAd(Note(), "no unit");
    Restart();
    Ads().ShowRewardedAd(Note(), "not initialised");
    Ads().ShowInterstitial(Note());
    // Read right after the calls, with no time passed for the last two: a request that cannot be
    // taken is answered within the call.
    EXPECT_THAT(TakeResults(), ElementsAre(Failed, Failed, Failed));
}

TEST_F(AdsTest, EveryWayOfWaitingEndsInOneResultAndAReadyUnit) {
    // Pairs a behaviour of the network with the one result that the waiting request must end in.
    struct Case {
        SampleAds::Behaviour network;
        RewardedAdResult result;
    };
    // A load of 5 seconds falls within the wait and one of 9 does not. The other two fail while
    // loading and while showing.
    const Case cases[] = {{{.loadSeconds = 5}, Received},
                          {{.loadSeconds = 9}, Failed},
                          {{.loadFails = true}, Failed},
                          {{.showFails = true}, Failed}};
    for (const Case& waiting : cases) {
        // Without this a loaded ad would be shown at once and nothing would have to wait.
        UseUpLoadedAds();
        Network() = waiting.network;
        Ads().ShowRewardedAd(Note(), "");
        // Ten seconds are longer than the slowest load here, so an ad that arrives after the
        // request has given up would be seen below.
        waiting.result == Received ? Watch() : RunFor(10);
        EXPECT_THAT(TakeResults(), ElementsAre(waiting.result));
        EXPECT_FALSE(Finger::FindShown("SampleAd"));
        // Errors are expected in the case of the failing load and in no other; running out of time
        // and failing to show log none.
        EXPECT_EQ(TakeErrors().empty(), !waiting.network.loadFails);

        // Back to the defaults: after each kind of failure the next request must work as if
        // nothing had happened.
        Network() = {};
        Ads().ShowRewardedAd(Note(), "");
        Watch();
        EXPECT_THAT(TakeResults(), ElementsAre(Received));
    }
}

TEST_F(AdsTest, AnotherSlotFailingToLoadDoesNotCostTheReward) {
    UseUpLoadedAds();
    Network() = {};
    // This slot fails after two seconds, when the other slot's ad has already been asked for; its
    // failure is logged but must not be taken for that of the ad being waited for.
    SampleAds::Instance().behaviourById["admob-rewarded-2"] = {.loadSeconds = 2, .loadFails = true};
    Ads().ShowRewardedAd(Note(), "");
    Watch();
    EXPECT_THAT(TakeResults(), ElementsAre(Received));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("HandleRewardedAdFailedToLoad")));
}

TEST_F(AdsTest, InterstitialsOfBothNetworksShowOrGiveUpAtTheLimit) {
    ADInfoMopub::Instance().Init({});
    Step(2);
    Network().loadSeconds = 20;
    for (const MediationType network : {MediationType::AdMob, MediationType::MoPub}) {
        Ads()._mediationType = network;
        Ads().ShowInterstitial(Note());
        // The loads take 20 seconds, so after 8.2 the limit has passed and the request must have
        // been answered.
        RunFor(8.2f);
        EXPECT_THAT(TakeResults(), ElementsAre(Failed));
    }
    // The networks now come in the other order, so neither depends on having been used first.
    for (const MediationType network : {MediationType::MoPub, MediationType::AdMob}) {
        Ads()._mediationType = network;
        Ads().ShowInterstitial(Note());
        ASSERT_TRUE(RunUntil([] { return Finger::FindShown("SampleAd"); }));
        Finger::Tap("SampleAd/Poster");
        Watch(0);
        // Leaves time for a second answer to arrive; the list must still hold one. An interstitial
        // that was shown ends in Reserve, not in Received.
        RunFor(20);
        EXPECT_THAT(TakeResults(), ElementsAre(Reserve));
    }
    // The two interstitials that gave up appear in none of the counts. The two that were shown
    // were each tapped on the poster, hence two clicks.
    EXPECT_EQ(ServerAccount().user.ad_interstitial,
              R"({"start_count":2,"complete_count":2,"skip_count":0,"click_count":2})");
    EXPECT_THAT(TakeSummaries("firebase").front(),
                HasSubstr("MoPub AD_NETWORK_NAME=MoPub:mopub-interstitial APPLY_CONDITION=Called menualy"));
}

TEST_F(AdsTest, LobbyEntriesFollowTheServersRules) {
    struct Case {
        int timing, timingValue, condition, conditionValue;
        /// One character for each entry, a second apart; x where an interstitial shows.
        std::string shown;
    };
    // The same condition with other numbers shows how a rule counts: condition 3 with value 3
    // shows at entries 1, 4 and 7, and with value 0 at none.
    const Case cases[] = {
        {2, 1, 1, 0, "x......"}, {2, 1, 3, 3, "x..x..x"}, {2, 1, 3, 0, "......."}, {2, 1, 2, 2, "..x...x"},
        {2, 1, 4, 3, "..x..x."}, {2, 1, 6, 0, "......."}, {2, 2, 3, 1, "......."}, {3, 1, 3, 1, "xxxxxxx"},
        {3, 2, 3, 1, "......."}, {3, 0, 3, 1, "......."}, {1, 2, 3, 2, "..x.x.x"}, {0, 0, 3, 1, "......."},
    };
    // The expected strings hold for a first launch, so the table would be worthless with another
    // count.
    ASSERT_EQ(Util::GetAppLaunchCount(), 1);
    for (const Case& rule : cases) {
        // An interstitial just before each rule gives those that look back at the last one the
        // same starting point. The sign-in time and the entry count are then reset for the same
        // reason.
        Ads().ShowInterstitial({});
        Watch(0);
        SetConditions(rule.timing, rule.timingValue, rule.condition, rule.conditionValue);
        Ads().AuthTime = Time::UtcNow();
        Ads()._lobbyEnterCount = 0;
        std::string shown;
        while (shown.size() < rule.shown.size()) {
            shown += Ads().EnterLobby() ? 'x' : '.';
            if (shown.back() == 'x') Watch(0);
            // Watching has already taken at least 0.7 seconds, and 0.5 more make 1.2, close to the
            // 1.25 of an entry without an ad. The entries thus stay evenly spaced.
            RunFor(shown.back() == 'x' ? 0.5f : 1.25f);
        }
        EXPECT_EQ(shown, rule.shown) << "case " << &rule - cases;
    }

    SetConditions(2, 1, 5, 10);
    // The rule asks for 10 seconds of absence: 9 bring no interstitial on return, 11 bring one.
    for (const float away : {9.0f, 11.0f}) {
        engine->SetPaused(true);
        RunFor(away);
        engine->SetPaused(false);
        Step(3);
        EXPECT_EQ(Finger::FindShown("SampleAd") != nullptr, away > 10);
    }
}

TEST_F(AdsTest, AnAbsenceCountsUnlessAnAdOfTheChosenNetworkIsShowing) {
    ADInfoMopub::Instance().Init({});
    Step(2);
    SetConditions(2, 1, 5, 10);
    for (const char* id : {"admob-interstitial-1", "admob-interstitial-2"})
        SampleAds::Instance().behaviourById[id] = {.loadSeconds = 1000};

    // One network's interstitial waits for an ad that never loads, and gives up while the game is away; the other
    // network is the one chosen.
    Ads().ShowInterstitial(Note());
    Ads()._mediationType = MediationType::MoPub;
    StayAwayWhileTheInterstitialWaits();
    // The ad that shows is MoPub's, as AdMob's two slots cannot load. The request that was stuck
    // on the other network did not cancel the absence.
    EXPECT_TRUE(Finger::FindShown("SampleAd"));
}

TEST_F(AdsTest, AMoPubInterstitialThatWaitsForItsAdIsNotShowingAndAnAbsenceThenCounts) {
    ADInfoMopub::Instance().Init({});
    Step(2);
    SetConditions(2, 1, 5, 10);
    Ads()._mediationType = MediationType::MoPub;
    // The ad loads only after the wait has given up, and is there when the game comes back.
    SampleAds::Instance().behaviourById["mopub-interstitial"] = {.loadSeconds = 9};
    Ads().ShowInterstitial(Note());
    StayAwayWhileTheInterstitialWaits();
    // The request had already failed when its ad arrived, so what shows here comes from the return
    // to the game.
    EXPECT_TRUE(Finger::FindShown("SampleAd"));
}

TEST_F(AdsTest, OnlyTheLastAdOfACyclePays) {
    std::vector<std::pair<RewardedAdResult, int>> heard;
    const MultipleAdRewardCallback note(
        nullptr, [&](const std::string&, RewardedAdResult result, int views, const std::string&, double) {
            heard.emplace_back(result, views);
        });
    // A cycle without ads is refused with an error. The key stays unusable, as the last lines of
    // the test show.
    Ads().AddMultipleAd("empty", 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    Ads().AddMultipleAd("key", 3);
    // Default information leaves these ads switched off. The call that follows is not answered at
    // all, or the first list compared below would have a fifth entry.
    Ads().GetADCondition().SetMultipleAdInfo(std::make_unique<ResponseContinuousAdInfo>().get());
    Ads().ShowMultipleAd("key", "switched off", note);

    for (const int kind : {1, 2}) {
        SetConditions(0, 0, 6, 0, kind);
        // The third ad is closed after one second: it fails and the count stays at 2, so the
        // fourth is again the last of the cycle and pays.
        for (const float seconds : {WHOLE_AD, WHOLE_AD, 1.0f, WHOLE_AD}) {
            Ads().ShowMultipleAd("key", "here", note);
            Watch(seconds);
        }
        EXPECT_EQ(std::exchange(heard, {}), (decltype(heard){{Reserve, 1}, {Reserve, 2}, {Failed, 2}, {Received, 3}}));
        const std::vector<std::string> events = TakeSummaries("firebase");
        // The kind decides what the unpaid ads of a cycle are. The last one is a rewarded ad with
        // either kind.
        EXPECT_THAT(events.front(), HasSubstr(kind == 1 ? "MULTI_AD_TYPE=2. Reward" : "MULTI_AD_TYPE=1. Interstitial"));
        EXPECT_THAT(events.back(), HasSubstr("MULTI_AD_TYPE=2. Reward MULTI_AD_LEFT_COUNT=0"));
    }
    // Two rounds with 3 counted views each make 6. The server also counts the two abandoned ads as
    // started, so 8 starts stand against 6 completions.
    EXPECT_EQ(Prefs().GetInt("AdKey_key"), 6);
    EXPECT_THAT(ServerAccount().user.ad_continuous, HasSubstr(R"("start_count":8,"complete_count":6)"));

    Ads().ShowMultipleAd("empty", "here", note);
    EXPECT_EQ(heard, (decltype(heard){{Failed, 0}}));
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(AdsTest, AStoredViewCountThatIsOutOfRangeKeepsItsCycleGoing) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // Gives the stored count and the length of the cycle, then what one more watched ad must
    // report, store and announce as the next type.
    struct Case {
        int stored, cycle;
        RewardedAdResult result;
        int shown, storedAfter;
        ADType next;
    };
    using enum ADType;
    // In the first case 4 leaves 1 after a cycle of 3, so this is view 2 of 3, 5 is stored and the
    // next ad pays. In the last case -5 is taken as a fresh start: view 1 is shown and stored, and
    // the next ad does not pay yet.
    const Case cases[] = {
        {4, 3, Reserve, 2, 5, RewardedAd},
        // MOST leaves 1 after a cycle of 3, as MOST - 2 does: the cycle goes on where it stood.
        {MOST, 3, Reserve, 2, MOST - 2, RewardedAd},
        {MOST, 1, Received, 1, MOST, RewardedAd},
        {-5, 3, Reserve, 1, 1, RewardedAdButNotPay},
    };
    SetConditions(0, 0, 6, 0, 1);
    for (int i = 0; const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A key of its own for each case, so that no case goes on with the cycle of another.
        const std::string key = "stored" + std::to_string(i++);
        Prefs().SetInt("AdKey_" + key, c.stored);
        Ads().AddMultipleAd(key, c.cycle);
        std::vector<std::pair<RewardedAdResult, int>> heard;
        Ads().ShowMultipleAd(key, "here",
                             {nullptr, [&](const std::string&, RewardedAdResult result, int views, const std::string&,
                                           double) { heard.emplace_back(result, views); }});
        Watch();
        EXPECT_THAT(heard, ElementsAre(std::pair(c.result, c.shown)));
        EXPECT_EQ(Prefs().GetInt("AdKey_" + key), c.storedAfter);
        EXPECT_EQ(Ads().GetADCondition().GetTypeOfMultipleAd(key), c.next);
    }
}

TEST_F(AdsTest, BannersOfBothNetworksShowCountClicksAndGoWhenAdFree) {
    ADInfoMopub::Instance().Init({});
    Step(2);
    SetConditions(0, 0, 6, 0);
    for (const MediationType network : {MediationType::AdMob, MediationType::MoPub}) {
        Ads()._mediationType = network;
        Ads().CreateBanner(BannerSize::_320x50, BannerPosition::BottomRight);
        // The first pass ends with banners switched off, so the second has to allow them again.
        Ads().SetADFree(false);
        RunFor(1);
        const Rect bounds = RectTransform::Of(Finger::Shown("SampleBanner")).ScreenBounds();
        // Packs three edges into one vector: the left at 80, the bottom at 0 and the top at 100.
        EXPECT_THAT(Vec3(bounds.min, bounds.max.y), IsNear({80, 0, 100}, 0.1f));
        Finger::Tap("SampleBanner");
        Ads().SetADFree(true);
        // Time for a banner that was still loading to come up; it has to stay away.
        RunFor(3);
        EXPECT_FALSE(Finger::FindShown("SampleBanner"));
    }
    EXPECT_EQ(ServerAccount().user.ad_banner, R"({"click_count":2})");
}

TEST_F(AdsTest, TheMoPubRewardedUnitRetriesLoadsAndAlwaysAnswers) {
    ADInfoMopub::Instance().Init({});
    Step(2);
    int loads = 0;
    SampleAds::Instance().LoadRequested.Add(nullptr, [&] { ++loads; });
    // The unit is used directly, without the manager, so its own retries and answers are what is
    // tested.
    auto& unit = Object::Create("unit").Add<MoPubReward>();
    std::vector<bool> paid;
    unit.OnResultCallback.Add(nullptr, [&](bool success, const auto&...) { paid.push_back(success); });

    Network().loadFails = true;
    unit.RequestAD();
    RunFor(5);
    // One request leads to five loads when every one fails, and five seconds are enough for them.
    EXPECT_EQ(loads, 5);

    Network() = {};
    // No ad is there yet, so Show refuses. The test does not request one again, and still the
    // first Show of the loop finds an ad three seconds later.
    EXPECT_FALSE(unit.Show());
    RunFor(3);
    for (const float seconds : {1.0f, WHOLE_AD}) {
        EXPECT_TRUE(unit.Show());
        // A second Show while the ad is up is refused and must not disturb the first.
        EXPECT_FALSE(unit.Show());
        Watch(seconds);
    }
    Network().showFails = true;
    EXPECT_TRUE(unit.Show());
    RunFor(1);
    // One false from before an ad could be shown, one for the ad closed after a second, true for
    // the one watched to the end, and false for the ad that failed to show. The refused second
    // calls add no answer.
    EXPECT_THAT(paid, ElementsAre(false, false, true, false));
    EXPECT_FALSE(unit.IsShowing());
}

}  // namespace
}  // namespace drav::Velmora
