/*
 * Checks the traffic between the game client and its server by reading the exact requests sent and
 * by putting chosen replies in place of the server's. Sign-in comes first in most tests, because
 * it brings the token and account that later requests carry. Requests are sent at once but their
 * replies are taken in during the settling step, so sent bodies can be read before it and results
 * only after it. Errors are collected on the way and have to be taken by the test that expects
 * them.
 */
#include "engine/device/device.h"
#include "engine/services/games_service.h"
#include "online/client/game_client_info.h"
#include "online/client/game_server_connector.h"
#include "online/client/idp_connector.h"
#include "online/records/sdk_reply_fields.h"
#include "online/records/user_history_data.h"
#include "player/game_user_data.h"
#include "support/game_test.h"

namespace drav::Velmora {
namespace {

using namespace testing;

class ConnectorTest : public GameTest {
protected:
    static GameServerConnector& Connector() { return *GameServerConnector::Instance(); }
    RequestCallback Note() {
        // Gathers the outcomes in the order the callbacks run, so a request that never reports
        // back shows up as a missing entry.
        return {nullptr, [this](bool success) { results.push_back(success); }};
    }

    std::vector<bool> results;
};

TEST_F(ConnectorTest, TheSignInRequestsHaveTheirExactForm) {
    SignIn();
    EXPECT_EQ(Requests("/version").at(0).url, options.serverUrl + "/version?device=android");
    const HttpRequest login = Requests("/auth/login").at(0);
    // The login itself is what brings the token, so its bearer value is still empty; the item
    // request further down already carries the token.
    EXPECT_THAT(login.headers, ElementsAre(Pair("Content-Type", "application/json"), Pair("Authorization", "Bearer ")));
    EXPECT_EQ(login.body,
              fmt::format(R"({{"auth_id":"{}","auth_type":"google","device":"android","device_id":"{}",)"
                          R"("version":"1","email":"player@example.invalid","name":"unknown","adid":"{}"}})",
                          GamesService::Instance().UserId(), Device::Id(), GameClientInfo::Instance()->ADID.value()));
    EXPECT_THAT(Requests("/item/1").at(0).headers, Contains(Pair("Authorization", "Bearer " + Connector().GetToken())));
    EXPECT_THAT(Requests("-spec-").at(0).headers, IsEmpty());
}

TEST_F(ConnectorTest, AGuestSignsInAtOnceToAnAccountOfTheirOwn) {
    SignIn();
    IDPConnector::Instance()->FroceSignInGuest(Note());
    EXPECT_THAT(results, ElementsAre(true));
    // The two texts are the former and the present device id, in that order: "old" goes out as
    // device_id_before and "new" as device_id.
    Connector().ReqAuth(UserData::Instance(), Note(), "old", "new");
    Settle();
    EXPECT_THAT(Requests().back().body,
                HasSubstr(R"("auth_type":"guest","device":"android","device_id":"new","device_id_before":"old")"));
    // The first sign-in used account 1, so the guest must get account 2 rather than take over that
    // one.
    EXPECT_EQ(Connector().GetUID(), 2);
}

TEST_F(ConnectorTest, OnlyASoundReplyCountsAndNoOtherTouchesTheRecords) {
    SignIn();
    std::vector<int> codes;
    Connector().OnResponseErrorDelegate.Add(
        nullptr, [&](const ResponseError* record) { codes.push_back(record ? record->error.code : 0); });
    // One reply for each way to be unusable: nothing at all, an empty body, a bad status, JSON of
    // the wrong kind, a text cut short, a field of the wrong type, a missing record and a reported
    // error. In the eighth, a valid coin stands before the bad jewel, so a reader that stored
    // fields as it went would be caught by the coin check below.
    const std::vector<HttpResponse> failures = {{},
                                                {200, ""},
                                                {502, "<html>Bad gateway</html>"},
                                                {503, "{}"},
                                                {200, "[]"},
                                                {200, "null"},
                                                {200, R"({"token":"secret","user":)"},
                                                {200, R"({"user":{"coin":1,"jewel":"many"}})"},
                                                {200, "{}"},
                                                {200, R"({"error":{"code":10002}})"}};
    for (const HttpResponse& response : failures) {
        // Each reply is set up for a single request, which pairs them one to one and lets the
        // codes below be read in the order of the list.
        FailRequests("/users/", 1, response);
        Connector().ReqUserInfo(Note());
    }
    Settle();
    EXPECT_EQ(results, std::vector(failures.size(), false));
    // The delegate gets a null record when the reply holds no error of its own, noted here as 0;
    // the last reply alone yields its 10002.
    EXPECT_THAT(codes, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 10002));
    EXPECT_EQ(GameUserData::Instance()->_userData.coin, ServerAccount().user.coin);
    // The reply that was cut short holds a token, and no logged line may repeat it.
    EXPECT_THAT(TakeErrors(),
                AllOf(IsSupersetOf({"Response data is empty.", "Response error.", "Protocol name : users"}),
                      Each(Not(HasSubstr("secret")))));

    // A reply without an error counts when its request needs nothing back; the version and the login need theirs.
    results.clear();
    FailRequests("/time", 1, {200, "{}"});
    Connector().Get(Protocol::time, Note(), false, false);
    FailRequests("/version", 1, {200, "{}"});
    Connector().ReqCheckVersion(Note());
    ResponseAuth login = FromJson<ResponseAuth>(ToJson(ResponseAuth{}));
    // The login has a uid but an empty token, which counts as lacking. Had it been taken in, the
    // uid would read 99 instead of staying at 1.
    login.uid = 99;
    FailRequests("/auth/login", 1, {200, ToJson(login)});
    Connector().ReqAuth(GameUserData::Instance(), Note());
    Settle();
    EXPECT_THAT(results, ElementsAre(true, false, false));
    EXPECT_EQ(Connector().GetUID(), 1);
    EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("the reply lacks spec_version")),
                                    Contains(HasSubstr("the reply lacks token"))));
}

TEST_F(ConnectorTest, RequestsThatCannotBeMadeAreDroppedAndQueriesAreEscaped) {
    // No one has signed in here, so there is no token to post with. The query list holds names and
    // values in turn, so three texts cannot be paired. Neither call runs its callback: the results
    // at the end hold two entries, both from the later requests.
    Connector().Post("chapter/start", "{}", true, Note());
    Connector().Get("notice", Note(), false, false, {"a", "b", "c"});
    EXPECT_THAT(TakeErrors(), ElementsAre("The token received from the game server is empty.",
                                          "Parameter count should be not odd. The count is 3"));
    EXPECT_THAT(Requests(), IsEmpty());

    Connector().ReqNotice(Note(), "한 &x=1");
    Connector().Get(Protocol::time, Note(), false, false);
    Settle();
    // The value is escaped byte by byte in UTF-8: the Korean letter becomes %ED%95%9C, the space
    // %20, and & and = become %26 and %3D, so it cannot add a parameter to the query.
    EXPECT_THAT(Requests().at(0).url, EndsWith("/notice?device=android&country=%ED%95%9C%20%26x%3D1"));
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(UserData::Instance()->_serverTime, "2026-01-01 12:00:00");
}

TEST_F(ConnectorTest, SavesSendWhatWasStagedAndComeBackAtTheNextStart) {
    SignIn();
    UserData& user = *GameUserData::Instance();
    user.SetCoin(7);
    user.SetPrimitiveIdleData(3, "{}");
    user.SetPrimitiveItemData(6, "{}");
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid item data slot number. slot : 6"));
    // The name is staged here while it is still the old one and again after the assignment; it
    // goes out once, with the later value. The custom text for coin does not displace the 7 set
    // above, whereas the one for jewel is sent.
    user.SaveNickname().SaveCustomData("coin", "9").SavePrimitiveIdleData(3).SaveCustomData("jewel", "9").NickName =
        "Ö";
    user.SaveNickname().SaveCommit(Note());
    EXPECT_EQ(Requests().back().body,
              "{\"coin\":7,\"play_count\":0,\"name\":\"\\u00D6\",\"idle3\":\"{}\",\"jewel\":\"9\"}");

    UserHistoryData::Instance()->AddBannerClickCount();
    UserHistoryData::Instance()->SaveBannerHistory().SaveCommit();
    // The history record is sent on its own, with the banner record as JSON text inside a JSON
    // field, hence the doubled quoting.
    EXPECT_EQ(Requests().back().body, R"({"ad_banner":"{\"click_count\":1}"})");
    Settle();
    const int jewels = GameUserData::Instance()->_userData.jewel;

    SignIn();
    EXPECT_EQ(GameUserData::Instance()->NickName, "Ö");
    EXPECT_EQ(GameUserData::Instance()->GetPrimitiveIdleData(3), "{}");
    // The text "9" sent for jewel must not have altered the real count.
    EXPECT_EQ(GameUserData::Instance()->_userData.jewel, jewels);
    EXPECT_EQ(UserHistoryData::Instance()->_adBanner.click_count, 1);
    // Half days go to the even neighbour: 36 hours are 1.5 days and give 2, 60 hours are 2.5 and
    // also give 2, and 84 hours are 3.5 and give 4.
    for (const auto& [hours, days] : {std::pair{36, 2}, {60, 2}, {84, 4}}) {
        UserHistoryData::Instance()->_createdTime = Time::UtcNow() - std::chrono::hours(hours);
        EXPECT_EQ(UserHistoryData::Instance()->DaysOfCreated(), days);
    }
}

TEST_F(ConnectorTest, AdTrackingRenamesItsParameters) {
    SignIn();
    // Six parameters go in and four come out: two lose their prefixes, the type is cut from "2.
    // Reward" to the number 2, the count becomes the number 4, and the best score and the unknown
    // name are dropped. The version stays a text.
    Connector().ReqAdTracking("MULTI_AD_ENDED", {{"WHERE", "here"},
                                                 {"MULTI_AD_TYPE", "2. Reward"},
                                                 {"PLAYER_TOTAL_MULTI_AD_END_COUNT", "4"},
                                                 {"PLAYER_BEST_SCORE", "1.5"},
                                                 {"APP_VERSION", "1"},
                                                 {"OTHER", "1"}});
    EXPECT_THAT(Requests().back().url, EndsWith("/users/set_ad_tracking/1"));
    EXPECT_EQ(Requests().back().body,
              R"({"type":"continuous","event_name":"MULTI_AD_ENDED","event_value":)"
              R"("{\"APP_VERSION\":\"1\",\"AD_TYPE\":2,\"AD_END_COUNT\":4,\"WHERE\":\"here\"}"})");
    Settle();
}

}  // namespace
}  // namespace drav::Velmora
