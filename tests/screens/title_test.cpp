#include "engine/core/scenes.h"
#include "engine/services/games_service.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "online/client/game_server_connector.h"
#include "online/features/util.h"
#include "player/drav_data.h"
#include "player/game_user_data.h"
#include "support/game_test.h"
#include "support/held_sound_device.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

using namespace testing;

class TitleTest : public GameTest {
protected:
    bool PromptAppears() {
        return RunUntil([] { return Finger::FindShown("Prompt"); }, 8);
    }
    static std::string CachedFile() { return Prefs().GetString("LastSpecDataName"); }
};

TEST_F(TitleTest, ANewPlayerSignsInAndASecondStartFindsAccountAndTables) {
    SignIn();
    EXPECT_EQ(Finger::TextOf("Prompt"), "Touch the screen to continue.");
    EXPECT_TRUE(GameUserData::Instance()->IsNewUser);
    EXPECT_EQ(DravData::Equipment().size(), 1u);
    EXPECT_EQ(server.Events().at(0).name, "user_engagement");
    const int uid = GameUserData::Instance()->UID();
    RunFor(1);
    Finger::Capture("title");

    language = SystemLanguage::Korean;
    SignIn();
    EXPECT_EQ(Finger::TextOf("Prompt"), "계속하려면 화면을 터치하세요.");
    EXPECT_FALSE(GameUserData::Instance()->IsNewUser);
    EXPECT_EQ(GameUserData::Instance()->UID(), uid);
    EXPECT_EQ(Requests("-spec-").size(), 1u);
    EXPECT_TRUE(LocalDataReader::GetHeroSpec(1));
    EXPECT_EQ(Velmora::Util::GetAppLaunchCount(), 2);
}

TEST_F(TitleTest, ATouchLeadsOnOnlyAfterThePrompt) {
    Launch();
    Finger::Tap("Title/Start");
    ASSERT_TRUE(PromptAppears());
    EXPECT_FALSE(Finger::FindShown("Loading"));

    GameUserData::Instance()->_userData.tutorial_step = 6;
    Finger::Tap("Title/Start");
    RunFor(0.3f);
    EXPECT_THAT(Finger::TextOf("Loading"), EndsWith("%"));
    Finger::Capture("loading");
    WaitForScene("Lobby");
    EXPECT_EQ(DravData::Instance()->_lastScene, "First");
    EXPECT_FALSE(Finger::FindShown("Loading"));
}

TEST_F(TitleTest, NoSecretIsLoggedOrStoredByTheServer) {
    SignIn();
    const std::string stored = *ReadFile(DataPath("server.sqlite")) + *ReadFile(DataPath("server.sqlite-wal"));
    for (const std::string& secret :
         {GamesService::Instance().UserId(), Velmora::GameServerConnector::Instance()->GetToken(),
          ReadOrMakeIdentifier(DataPath("device-id"))}) {
        EXPECT_THAT(logLines, Each(Not(HasSubstr(secret))));
        EXPECT_EQ(stored.find(secret), stored.npos);
    }
}

TEST_F(TitleTest, SignInIsTriedFiveTimes) {
    Launch();
    GamesService::Instance().failuresLeft = 4;
    EXPECT_TRUE(PromptAppears());
    EXPECT_THAT(TakeErrors(), Contains("IDP login fail.").Times(4));

    Launch();
    GamesService::Instance().failuresLeft = 5;
    EXPECT_FALSE(PromptAppears());
    EXPECT_THAT(TakeErrors(), Contains("IDP login fail.").Times(5));
    Finger::Capture("login_error");
    Finger::Tap("Popup_LoginError/Confirm");
    EXPECT_TRUE(engine->IsQuitting());
}

TEST_F(TitleTest, AUserIdIsAwaitedForFiveSeconds) {
    Launch();
    GamesService::Instance().withholdUserId = true;
    RunFor(4.9f);
    EXPECT_THAT(logLines, Not(Contains("Retry Sign-in.")));
    RunFor(1);
    GamesService::Instance().withholdUserId = false;
    EXPECT_TRUE(PromptAppears());
    EXPECT_THAT(logLines, Contains("Retry Sign-in.").Times(1));
}

TEST_F(TitleTest, ABadDownloadIsNotKeptAndTheShippedTablesServe) {
    for (const HttpResponse& response : {HttpResponse{404, "{}", "Not Found"}, {200, ""}, {200, R"({"Hero":[{"Ind)"}}) {
        FailRequests("-spec-", 1, response);
        SignIn();
        EXPECT_THAT(TakeErrors(), Contains("Download failed specdata."));
        EXPECT_EQ(CachedFile(), "");
        EXPECT_TRUE(LocalDataReader::GetChapterSpec(1));
    }
}

TEST_F(TitleTest, AnUnreadableCachedFileIsFetchedAgain) {
    SignIn();
    Prefs().SetString(CachedFile(), "<html>");
    SignIn();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("table file")));
    EXPECT_THAT(Prefs().GetString(CachedFile()), StartsWith(R"({"Hero":)"));
}

TEST_F(TitleTest, AnyOtherFailureEndsTheChain) {
    for (const char* step : {"/version", "/auth/login", "/users/", "/item/"}) {
        FailRequests(step);
        Launch();
        EXPECT_FALSE(PromptAppears()) << step;
        EXPECT_THAT(Requests().back().url, HasSubstr(step));
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    }
}

TEST_F(TitleTest, ASlowSoundDeviceHoldsUpNeitherTheTitleNorItsPromptAndTheMusicBeginsWhenItArrives) {
    HeldSoundDevice device;
    Launch();
    Mixer& mixer = Mixer::Instance();
    mixer.Open(device.Opener());
    ASSERT_TRUE(PromptAppears());
    GameUserData::Instance()->_userData.tutorial_step = 6;
    Finger::Tap("Title/Start");
    WaitForScene("Lobby");
    EXPECT_TRUE(mixer.IsOpening());

    device.Release();
    ASSERT_TRUE(AwaitDevice([&] { return !mixer.IsOpening(); }, [&] { Step(); }));
    RunFor(1.1f);
    mixer.Listen(0.1f);
    EXPECT_GT(std::ranges::max(mixer.Listen(0.5f)), 0.01f);
}

}  // namespace
}  // namespace drav
