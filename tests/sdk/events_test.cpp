#include "engine/device/device.h"
#include "sdk/analytics/zorv_event.h"
#include "sdk/events/app_event_manager.h"
#include "sdk/events/send_app_event.h"
#include "sdk/sdk_test.h"

namespace drav::Velmora {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using EventsTest = SdkTest;

TEST_F(EventsTest, EachServiceGetsItsShareOfAnEventWithTheValueTypes) {
    SignIn();
    // The later check on appsflyer lists exactly one summary, so what signing in has left there is
    // taken out first.
    TakeEvents("appsflyer");
    AppEventData event(AppEventName::CURRENCY_SINK_COIN, 2);
    // The second WHERE must not replace the first: the summary keeps WHERE=first, and "second"
    // reaches neither JSON service.
    event.Append("WHERE", "first").Append("WHERE", "second").Append("PLAYER_BEST_SCORE", 12.5f);
    // An empty value leaves no parameter at all: in the summary below, N_AppsFlyer=7 is followed
    // directly by PLAYER_CID.
    event.Append("N_AppsFlyer", 7).Append("EMPTY", "");
    AppEventManager::Instance()->SendAppEvent(event, true);

    // Firebase has the wider types, so the float arrives as a double and the int as a long. 12.5
    // is exact in binary and reads the same in both widths.
    EXPECT_THAT(
        TakeEvents("firebase"),
        ElementsAre(AllOf(HasSubstr(R"("name":"PLAYER_BEST_SCORE","type":"double","value":12.5)"),
                          HasSubstr(R"("name":"N_AppsFlyer","type":"long","value":7)"), Not(HasSubstr("second")))));
    // Facebook keeps the float as it is and does not get the N_AppsFlyer parameter.
    EXPECT_THAT(TakeEvents("facebook"),
                ElementsAre(AllOf(HasSubstr(R"("type":"float","value":12.5)"), Not(HasSubstr("N_AppsFlyer")))));
    EXPECT_THAT(
        TakeSummaries("appsflyer"),
        ElementsAre(StartsWith("CURRENCY_SINK_COIN WHERE=first PLAYER_BEST_SCORE=12.5 N_AppsFlyer=7 PLAYER_CID")));
}

TEST_F(EventsTest, WithoutTheSocialSdkOrAUserEventsStillReachAnalytics) {
    // Being offline is what makes the initialisation report false. The events below must be
    // written all the same.
    Device::SetOnline(false);
    std::vector<bool> initialised;
    AppEventManager::Instance()->Init({nullptr, [&](bool success) { initialised.push_back(success); }});
    Step(3);
    EXPECT_THAT(initialised, ElementsAre(false));
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to Initialize the Facebook SDK"));

    SendAppEvent::Instance()->CURRENCY_SINK_ENERGY(-2, 20, "Energy Consumed", "2-1. Normal Stage Enter", "2. Lobby");
    SendAppEvent::Instance()->CURRENCY_SINK_JEWEL(5, 0, "Jewel Earned", "1-5. Item Dismantle", "4. Shop");
    EXPECT_THAT(TakeEvents("facebook"), IsEmpty());
    // Both events are listed: the first has the flow type Consumed, the second an empty one, which
    // is still written as a parameter.
    EXPECT_THAT(TakeSummaries("firebase"),
                ElementsAre(StartsWith("CURRENCY_SINK_ENERGY ValueToSum=-2 PLAYER_COIN_BALANCE_BEFORE_EVENT=20 "
                                       "CURRENCY_FLOW_PN=Energy Consumed CURRENCY_FLOW_TYPE_SPECIFIC=2-1. Normal Stage "
                                       "Enter CURRENCY_FLOW_TYPE=Consumed WHERE=2. Lobby PLAYER_DEVICE_ID="),
                            HasSubstr("CURRENCY_FLOW_TYPE= WHERE")));
    // The device id belongs in the event, as PLAYER_DEVICE_ID, but must not reach the log.
    EXPECT_THAT(logLines, testing::Each(Not(HasSubstr(Device::Id()))));
}

TEST_F(EventsTest, RetentionIsSentOnceForEachOfTheFirstDays) {
    // Whole days decide: 1h is day 0, 30h is day 1, 71h is still day 2 (71 / 24 = 2.96) and 80h is
    // day 3, for which nothing is sent. The repeated ages must add nothing.
    for (const auto age : {1h, 1h, 30h, 30h, 71h, 80h}) {
        AppEventManager::Instance()->AFEventRetetion(7,
                                                     static_cast<int>((Time::UtcNow() - age).time_since_epoch() / 1s));
    }
    EXPECT_THAT(TakeSummaries("appsflyer"), ElementsAre("vq_retention_d0", "vq_retention_d1", "vq_retention_d2"));
}

TEST_F(EventsTest, AJournalStaysBounded) {
    // A hundred clicks carry at least 1,000,000 characters, well over the limit checked below, so
    // the journal has to let some of them go.
    for (int i = 0; i < 100; ++i) AppEventManager::Instance()->AFEventBannerClick(std::string(10'000, 'x'));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(DataPath("events"))) bytes += file.file_size();
    EXPECT_LT(bytes, 600'000u);
}

TEST(ReportTime, UsesTheTwelveHourClock) {
    // The text has no mark for morning or afternoon, so 13:05 reads 01:05, and midnight reads 12
    // rather than 00.
    EXPECT_EQ(ReportTimeText(UtcTime(13h + 5min)), "1970/01/01 01:05:00");
    EXPECT_EQ(ReportTimeText(UtcTime(24h)), "1970/01/02 12:00:00");
}

TEST_F(EventsTest, AnalyticsArePostedOnlyWhenInitialisedAndOnline) {
    Launch();
    ZorvEvent::ReportProgress(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Initialize 를 먼저 수행하세요."));

    SignIn();
    ZorvEvent::ReportProgress(3);
    Device::SetOnline(false);
    ZorvEvent::ReportProgress(4);
    Settle();
    // Two posts are left: user_engagement and step 3. Step 4 was reported offline and is not made
    // up for. The assertion guards front() and back() below.
    ASSERT_EQ(Requests("/index.php").size(), 2u);
    EXPECT_THAT(Requests("/index.php").back().body,
                testing::MatchesRegex(R"(\{"token":"[0-9a-f]{32}","device_id":"[0-9a-f]+","custom_user_id":"",)"
                                      R"("event_name":"progress","event_params":\{"step":3\}\})"));
    EXPECT_EQ(server.Events().size(), 2u);

    // An event without parameters carries an empty string here, not an empty object.
    EXPECT_THAT(Requests("/index.php").front().body, testing::EndsWith(R"("user_engagement","event_params":""})"));
    Device::SetOnline(true);
    ZorvEvent::ReportAdImpression(AdType::interstitial);
    EXPECT_THAT(Requests().back().body,
                testing::EndsWith(R"("ad_impression","event_params":{"type":"interstitial"}})"));
}

}  // namespace
}  // namespace drav::Velmora
