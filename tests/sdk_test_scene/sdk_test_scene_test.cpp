/*
 * Plays the SDK sample scene as a user would, tapping widgets by name and letting game time run in
 * between. The outcome is read from the screen, the scene's log, the files written and the account
 * on the test server. Opening the scene again in the middle of a test shows what outlives it. Ads,
 * banners and panels need their time to appear, so the RunFor calls between taps are part of the
 * sequence.
 */
#include "engine/services/games_service.h"
#include "engine/services/share_sheet.h"
#include "engine/services/video_player.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/input_field.h"
#include "online/features/common_post.h"
#include "online/features/util.h"
#include "support/game_test.h"

namespace drav::Velmora {
namespace {

using namespace testing;
using Finger::Tap;

class SdkSceneTest : public GameTest {
protected:
    SdkSceneTest() { Open(); }

    // Also called within a test to start the scene afresh, so that what is shown afterwards comes
    // from storage or the server.
    void Open() {
        Launch("SdkTest");
        RunFor(0.2f);
    }

    void Type(std::string_view field, const std::string& text) {
        Tap(field);
        // Twenty backspaces empty the field first. A text longer than that would keep its
        // beginning.
        Input::TypeText(std::string(20, '\b') + text);
        Step(2);
    }

    // Passes the age question on the way. The assertion at the end leaves only this method, so a
    // test goes on after a failed login.
    void LogIn() {
        Tap("Login");
        RunFor(0.3f);
        Type("Ask/Age", "30");
        Tap("Accept");
        RunFor(0.3f);
        ASSERT_THAT(Finger::TextOf("Log"), HasSubstr("Succeed authentication from Game Server."));
    }

    void OpenPostBox() {
        for (const char* button : {"Post box", "PostSample/Open"}) {
            Tap(button);
            RunFor(0.3f);
        }
    }

    // Gives the titles in the order of the hierarchy and leaves out cells that are not live.
    static std::vector<std::string> PostTitles() {
        std::vector<std::string> titles;
        Finger::Shown("PostBox").ForEachInChildren<CellPost>([&](const CellPost& cell) {
            if (cell.IsLive()) titles.push_back(cell._txtTitle->GetText());
        });
        return titles;
    }
};

TEST_F(SdkSceneTest, AMistypedSceneNameIsAnsweredWithTheRightOnes) {
    // The message has to name the scenes that do exist, which is what helps whoever mistyped.
    EXPECT_THAT([&] { Launch("Sdk"); },
                ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr("SdkTest"), HasSubstr("Lobby"))));
}

TEST_F(SdkSceneTest, PostsAreKeptUntilTheyAreReceived) {
    const std::string local = "로컬 데이터 제목";
    OpenPostBox();
    for (int i = 0; i < 3; ++i) Tap("Add local post");
    Open();
    OpenPostBox();
    EXPECT_THAT(PostTitles(), ElementsAre(local, local, local, "Welcome to Drav"));

    // The first tap reaches the server's post, although it is listed last, and asks the server for
    // post 1. The second takes a local post and needs no request, so the count stays at one.
    Tap("Post/Receive");
    EXPECT_EQ(Requests().back().body, R"({"post_id":[1]})");
    Tap("Post/Receive");
    EXPECT_EQ(Requests("postbox/open").size(), 1u);
    Open();
    OpenPostBox();
    EXPECT_THAT(PostTitles(), ElementsAre(local, local));

    // Only local posts are left, so receiving them all asks nothing of the server either.
    Tap("Receive all");
    EXPECT_EQ(Requests("postbox/open").size(), 1u);
    Open();
    OpenPostBox();
    EXPECT_THAT(PostTitles(), IsEmpty());
}

TEST_F(SdkSceneTest, ADamagedPostListCountsAsEmpty) {
    // The stored text does not read back as a list of posts. That gives one error and no local
    // posts, and the server's post can still be received.
    Prefs().SetString(Util::LOCAL_POST_LIST_DATA_KEY, "AAEAAAD/");
    OpenPostBox();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("local posts")));
    EXPECT_THAT(PostTitles(), ElementsAre("Welcome to Drav"));
    Tap("Receive all");
    // The reply has to be in before the account on the server is looked at.
    Settle();
    EXPECT_THAT(ServerAccount().posts, IsEmpty());
}

TEST_F(SdkSceneTest, AFailedSignInFallsBackOnTheGuestWhoseRecordsCanBeSaved) {
    // One failure is used up by the first sign-in. LogIn still expects success, which then comes
    // from the guest login.
    GamesService::Instance().failuresLeft = 1;
    LogIn();
    EXPECT_THAT(TakeErrors(), ElementsAre("Fail login.", "IDP login fail."));

    Type("Nickname", "Ada");
    // A coin count that is not a number stops the save before any request is made.
    Type("Coin", "many");
    Tap("Save user");
    EXPECT_THAT(Requests("/users/"), IsEmpty());
    Type("Coin", "12");
    Tap("Save user");

    // The skip is counted first, then saved, then loaded, so the server's record must hold a
    // skip_count of 1.
    for (const char* button : {"Main/Ad history", "HistoryPanel/Skip", "HistoryPanel/Save", "Load"}) Tap(button);
    const ResponseUser user = ServerAccount().user;
    EXPECT_EQ(user.name, "Ada");
    EXPECT_EQ(user.coin, 12);
    EXPECT_THAT(user.ad_continuous, HasSubstr(R"("skip_count":1)"));
    EXPECT_EQ(Finger::TextOf("HistoryPanel/Created"), "01/01/2026");
}

TEST_F(SdkSceneTest, TheAdAndEventPanelsReachTheirServices) {
    LogIn();
    RunFor(2);
    for (const char* button : {"Main/Ads", "Multiple ad 1"}) Tap(button);
    RunFor(3.6f);
    Tap("SampleAd/Close");
    RunFor(0.5f);
    EXPECT_THAT(Finger::TextOf("Log"), HasSubstr(" itemKey:TestAd01 result:Reserve showCount:1"));

    for (const char* button : {"MoPub", "AdPanel/Interstitial"}) Tap(button);
    RunFor(6);
    Tap("SampleAd/Close");
    RunFor(0.5f);
    EXPECT_THAT(Finger::TextOf("Log"), HasSubstr("====Interstital====\nresult:Reserve"));

    for (const char* button : {"AdPanel/Back", "Main/App events", "Game started"}) Tap(button);
    std::string sent;
    // The journals of all services are joined, so it does not matter which of them holds an event.
    for (const auto& file : std::filesystem::directory_iterator(DataPath("events"))) sent += *ReadFile(file);
    EXPECT_THAT(sent, AllOf(HasSubstr("AGE_GATE_ENDED"), HasSubstr("PLAYER_BALL_INDEX")));
}

/// MoPub comes first, chosen before any banner was made: both networks' banners are made then, and only the chosen
/// one may show.
TEST_F(SdkSceneTest, TheBannerOfEitherNetworkComesBackWhenAdFreeEnds) {
    LogIn();
    RunFor(2);
    Tap("Main/Ads");
    for (const char* network : {"MoPub", "AdMob"}) {
        SCOPED_TRACE(network);
        std::vector<bool> shown;
        // Traced for one network: choosing it shows nothing, Banner shows it, Ad-free hides it,
        // Ad-free again brings it back, and Banner hides it. The last tap also leaves both toggles
        // off for the next network.
        for (const char* toggle : {network, "AdPanel/Banner", "AdPanel/Ad-free", "AdPanel/Ad-free", "AdPanel/Banner"}) {
            Tap(toggle);
            RunFor(1);
            shown.push_back(Finger::FindShown("SampleBanner") != nullptr);
        }
        EXPECT_THAT(shown, ElementsAre(false, true, false, true, false));
    }
}

TEST_F(SdkSceneTest, SharingWritesThePictureAndThePromotionPlays) {
    Tap("Main/Share");
    Finger::Capture();
    for (const char* button : {"With image", "Screenshot"}) {
        // Without this the second round could pass on the picture that the first one wrote.
        std::filesystem::remove(DataPath("cache/SharedImage.png"));
        Tap(button);
        const std::string png = ReadFile(ShareSheet::Instance().Shared().at(0).file).value();
        EXPECT_THAT(png, StartsWith("\x89PNG"));
        // In a PNG the signature takes 8 bytes, the chunk length and type 8, width and height 8,
        // so byte 24 is the bit depth and byte 25 the colour type.
        EXPECT_EQ(png.substr(24, 2), "\x08\x02") << "8 bits a channel, RGB";
    }

    for (const char* button : {"SharePanel/Back", "Cross-promo", "Play"}) Tap(button);
    RunFor(1);
    const VideoPlayer& player = *Finger::Shown("CrossPromo").Get<VideoPlayer>();
    EXPECT_TRUE(player.muted);
    EXPECT_NE(player.Url(), "");
    Tap("Stop");
    EXPECT_FALSE(Finger::FindShown("Promo"));
}

}  // namespace
}  // namespace drav::Velmora
