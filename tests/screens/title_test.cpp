/*
 * Starts the game against the test server and follows it from sign-in through the download of the
 * tables to the prompt, the lobby or the first run. Faults are put in at the edges: replies of the
 * server, the games service, files on the device, the room on the disk and the sound device. What
 * the game makes of them is read from the screen, the log, the requests and the stored files.
 * Files and preferences outlast a start within a test, so a second SignIn acts as a later start on
 * the same device.
 */
#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/services/games_service.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "foundation/sound_manager.h"
#include "online/client/game_server_connector.h"
#include "online/features/util.h"
#include "player/drav_data.h"
#include "player/game_user_data.h"
#include "run/game_manager.h"
#include "support/bot.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/held_sound_device.h"
#include "tables/data/spec_fields.h"
#include "tables/data/table_ranges.h"
#include "tables/local_data_reader.h"

namespace drav {
namespace {

using namespace testing;

// Adds the means to change the table file the server hands out and to see which table file the
// client has kept.
class TitleTest : public GameTest {
protected:
    // False comes back only after the full eight seconds without a prompt, so expecting false also
    // proves that none came late.
    bool PromptAppears() {
        return RunUntil([] { return Finger::FindShown("Prompt"); }, 8);
    }
    // The preference holds a name, and the text of the table file is stored under that name as a
    // preference of its own. An empty result means that no download has been kept.
    static std::string CachedFile() { return Prefs().GetString("LastSpecDataName"); }

    /// The server's own table file, changed.
    std::string TableFile(const std::function<void(ReadSeverData&)>& change) {
        // A copy, so the change reaches the written file and not the tables the server itself
        // works with.
        ReadSeverData tables = server.Backend().Tables();
        change(tables);
        return WriteTableFile(tables);
    }

    // The copied row has the same Index as the first, which breaks the rule that a key occurs
    // once.
    static void RepeatAChapter(ReadSeverData& tables) { tables.Chapter.push_back(tables.Chapter.front()); }

    /// The server's file with every number but the keys set to `value`.
    std::string Extreme(int value) {
        // The outer visit goes through the tables and the inner one through the columns of each
        // row, so a column added later is covered without a change here.
        return TableFile([&](ReadSeverData& tables) {
            ForEachField(tables, [&](std::string_view table, auto& rows) {
                for (auto& row : rows) {
                    ForEachField(row, [&](std::string_view column, auto& field) {
                        using Field = std::remove_cvref_t<decltype(field)>;
                        // Decided at compile time, because the cast below would not compile for
                        // columns such as strings. Flags are left as they are.
                        if constexpr (std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>) {
                            // Keys keep their values. If they all became equal, the file would be
                            // refused for repeated keys before its ranges were put to the test.
                            if (!IsKeyColumn(table, column)) field = static_cast<Field>(value);
                        }
                    });
                }
            });
        });
    }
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

    // The language is changed between the two starts, so the second prompt must follow the device
    // and not what the first start used.
    language = SystemLanguage::Korean;
    SignIn();
    EXPECT_EQ(Finger::TextOf("Prompt"), "계속하려면 화면을 터치하세요.");
    EXPECT_FALSE(GameUserData::Instance()->IsNewUser);
    EXPECT_EQ(GameUserData::Instance()->UID(), uid);
    // One download for two starts: the second one built its tables from the file it had kept.
    EXPECT_EQ(Requests("-spec-").size(), 1u);
    EXPECT_TRUE(LocalDataReader::GetHeroSpec(1));
    EXPECT_EQ(Velmora::Util::GetAppLaunchCount(), 2);
}

TEST_F(TitleTest, ALaunchCountThatCanGrowNoFurtherStaysAsItIs) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // Stored before the start that would count it up. One more than the largest int would
    // overflow, so the count has to stay where it is.
    Prefs().SetInt(Velmora::Util::PREFABS_KEY_LAUNCH_COUNT, MOST);
    SignIn();
    EXPECT_EQ(Velmora::Util::GetAppLaunchCount(), MOST);
    EXPECT_EQ(Prefs().GetInt(Velmora::Util::PREFABS_KEY_LAUNCH_COUNT), MOST);
}

TEST_F(TitleTest, ATouchLeadsOnOnlyAfterThePrompt) {
    Launch();
    // This tap comes too early. It must be dropped and not remembered, or the loading screen would
    // appear as soon as the prompt does.
    Finger::Tap("Title/Start");
    ASSERT_TRUE(PromptAppears());
    EXPECT_FALSE(Finger::FindShown("Loading"));

    // With this step the touch leads to the lobby. The tests that set 0 are taken to MainScene
    // instead.
    GameUserData::Instance()->_userData.tutorial_step = 6;
    Finger::Tap("Title/Start");
    // Short enough to catch the loading screen while it still shows its percentage.
    RunFor(0.3f);
    EXPECT_THAT(Finger::TextOf("Loading"), EndsWith("%"));
    Finger::Capture("loading");
    WaitForScene("Lobby");
    EXPECT_EQ(DravData::Instance()->_lastScene, "First");
    EXPECT_FALSE(Finger::FindShown("Loading"));
}

TEST_F(TitleTest, NoSecretIsLoggedOrStoredByTheServer) {
    SignIn();
    // In SQLite's write-ahead mode the latest changes may be in the -wal file alone, so both files
    // are searched.
    const std::string stored = *ReadFile(DataPath("server.sqlite")) + *ReadFile(DataPath("server.sqlite-wal"));
    for (const std::string& secret :
         {GamesService::Instance().UserId(), Velmora::GameServerConnector::Instance()->GetToken(), Device::Id()}) {
        EXPECT_THAT(logLines, Each(Not(HasSubstr(secret))));
        EXPECT_EQ(stored.find(secret), stored.npos);
    }
}

TEST_F(TitleTest, SignInIsTriedFiveTimes) {
    Launch();
    // Four failures leave the fifth try to succeed. With five, further down, no try is left, the
    // popup appears and its button quits the game.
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
    // Stops just short of the five seconds, when no retry may have been logged; the next second
    // crosses the limit and brings exactly one.
    RunFor(4.9f);
    EXPECT_THAT(logLines, Not(Contains("Retry Sign-in.")));
    RunFor(1);
    GamesService::Instance().withholdUserId = false;
    EXPECT_TRUE(PromptAppears());
    EXPECT_THAT(logLines, Contains("Retry Sign-in.").Times(1));
}

// The tests run as root, who may read any file whatever its mode: a folder in a file's place is what cannot be read
// by anyone.
TEST_F(TitleTest, AnIdentityThatCannotBeReadEndsInTheConnectionFailure) {
    SignIn();
    for (const std::string file : {"games-account", "device-id"}) {
        // The identity is kept aside and put back at the end of the pass, so the last sign-in can
        // show that the old account is still found.
        const std::string id = *ReadFile(DataPath(file));
        std::filesystem::remove(DataPath(file));
        std::filesystem::create_directory(DataPath(file));
        Launch();
        EXPECT_FALSE(PromptAppears()) << file;
        EXPECT_TRUE(Finger::FindShown("Popup_LoginError")) << file;
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Contains("IDP login fail.").Times(5)) << file;
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Cannot read"), HasSubstr(file)))) << file;
        // The failed start must leave what it could not read in place and not put a new identity
        // there.
        EXPECT_TRUE(std::filesystem::is_directory(DataPath(file)));

        std::filesystem::remove(DataPath(file));
        ReplaceFile(DataPath(file), id);
    }
    SignIn();
    EXPECT_FALSE(GameUserData::Instance()->IsNewUser);
}

TEST_F(TitleTest, AnIdentityThatCannotBeStoredIsNeverUsed) {
    const auto startOnAFullDisk = [this](const std::string& file) {
        // No login may go out with an identity that was not stored: the next start could not
        // repeat it and the account made with it would be lost.
        const size_t logins = Requests("/auth/login").size();
        {
            // The disk is full for this block alone. The file checks after it run with room to
            // write again.
            const FullDisk full;
            Launch();
            EXPECT_TRUE(RunUntil([] { return Finger::FindShown("Popup_LoginError"); }, 8)) << file;
        }
        EXPECT_EQ(Requests("/auth/login").size(), logins) << file;
        EXPECT_FALSE(std::filesystem::exists(DataPath(file))) << file;
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Contains("IDP login fail.").Times(5)) << file;
        // This is the system's text for a write beyond the file size limit, which is how FullDisk
        // makes writing fail.
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Cannot write"), HasSubstr(file), HasSubstr("File too large"))))
            << file;
    };
    startOnAFullDisk("games-account");
    SignIn();
    EXPECT_TRUE(GameUserData::Instance()->IsNewUser);
    const int uid = GameUserData::Instance()->UID();

    // The games account stays and the device id goes, so the same player has to be recognised once
    // a new id can be stored. The second sign-in after it shows that the new id was kept.
    std::filesystem::remove(DataPath("device-id"));
    startOnAFullDisk("device-id");
    SignIn();
    EXPECT_FALSE(GameUserData::Instance()->IsNewUser);
    EXPECT_EQ(GameUserData::Instance()->UID(), uid);
    SignIn();
    EXPECT_FALSE(GameUserData::Instance()->IsNewUser);
    EXPECT_EQ(GameUserData::Instance()->UID(), uid);
}

TEST_F(TitleTest, ATableFileThatFindsNoRoomTakesNoSettingWithIt) {
    // Room for every file of the first start but the one that holds the table file.
    constexpr rlim_t ROOM_FOR_SETTINGS = 64 * 1024;
    {
        // The limit counts for each file by itself. The preferences fit into it until the text of
        // the tables is added to them.
        const FullDisk nearlyFull(ROOM_FOR_SETTINGS);
        SignIn();
        SoundManager::Instance()->SetSoundVolume(0);
        // Shut down while the limit still holds, so the preferences written on the way out are
        // subject to it too.
        engine.reset();
    }
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("Cannot write"), HasSubstr("preferences.json"))));
    EXPECT_THAT(logLines, Contains(HasSubstr("finds no room on the device")));
    SignIn();
    // The volume was set after the table file had failed to fit, so the preferences must have been
    // written again without it.
    EXPECT_EQ(SoundManager::Instance()->SoundVolume(), 0);
    EXPECT_EQ(Requests("-spec-").size(), 2u) << "fetched again";
    EXPECT_NE(CachedFile(), "");
}

TEST_F(TitleTest, ADamagedIdentityIsSetAsideAndSaidInOneLine) {
    for (const std::string file : {"games-account", "device-id"}) {
        for (const char* damaged : {"5f3a9c", ""}) {
            SignIn();
            ReplaceFile(DataPath(file), damaged);
            // Cleared so that the count below covers just the start that meets the damaged file.
            logLines.clear();
            SignIn();
            EXPECT_THAT(logLines, Contains(AllOf(HasSubstr(file), HasSubstr("damaged"))).Times(1)) << file;
        }
        // The first damaged text keeps its place and the second gets a name of its own, so nothing
        // set aside is overwritten. An empty file counts as damaged too.
        EXPECT_EQ(ReadFile(DataPath(file + ".damaged")), "5f3a9c");
        EXPECT_EQ(ReadFile(DataPath(file + ".damaged-2")), "");
        EXPECT_THAT(*ReadFile(DataPath(file)), MatchesRegex("[0-9a-f]{32}\n"));
    }
}

TEST_F(TitleTest, ABadDownloadIsNotKeptAndTheShippedTablesServeTheRun) {
    // From coarse to fine: no file, an empty one, broken JSON, JSON without the needed tables, too
    // few texts, and rows whose keys repeat. The last case repeats a name while its Index values
    // differ, so the second key of a table is checked as well.
    const std::pair<HttpResponse, std::string> downloads[] = {
        {{404, "{}", "Not Found"}, "Download error."},
        {{200, ""}, "Download data is empty."},
        {{200, R"({"Hero":[{"Ind)"}, "table file: "},
        {{200, "{}"}, "it has no Hero row"},
        {{200, R"({"Heroes":[{"Index":1}]})"}, "it has no Hero row"},
        {{200, TableFile([](ReadSeverData& tables) { tables.Localization.resize(1); })}, "no Localization rows"},
        {{200, TableFile(RepeatAChapter)}, "Chapter.Index: the row of Index 1 repeats a key"},
        {{200, TableFile([](ReadSeverData& tables) { tables.Buff[0].SkillName = tables.Buff[1].SkillName = "Nap"; })},
         "Buff.SkillType: the row of Index 2 repeats a key"},
    };
    for (const auto& [response, fault] : downloads) {
        // Despite its name the call also serves replies with status 200: the given response takes
        // the place of the server's once.
        FailRequests("-spec-", 1, response);
        SignIn([](server::Account& account) { account.user.tutorial_step = 0; });
        EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr(fault)), Contains("Download failed specdata."))) << fault;
        // As nothing was kept, the next pass has to download again and meets its own fault.
        EXPECT_EQ(CachedFile(), "");

        // Step 0 leads from the title straight into a run, so reaching room 1 shows that the
        // shipped tables are complete enough to play.
        Finger::Tap("Title/Start");
        WaitForScene("MainScene");
        EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->RoomNum() == 1; })) << fault;
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(TitleTest, AFileOfExtremeNumbersIsRefusedAndTheRunPlaysOnTheShippedTables) {
    for (const int value : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        FailRequests("-spec-", 1, {200, Extreme(value)});
        SignIn([](server::Account& account) { account.user.tutorial_step = 0; });
        // Negative health no game could use; at the largest numbers a wave sends more monsters than a room can
        // fight.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr(value < 0 ? "table file: Hero row of Index 1: HP is -2147484000, below 0"
                                                    : "table file: room 13 of chapter 1 sends 300 monsters in wave 5"),
                                "Download failed specdata."));
        EXPECT_EQ(CachedFile(), "");

        Finger::Tap("Title/Start");
        WaitForScene("MainScene");
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->RoomNum() == 1; })) << value;
        Bot bot;
        // False is the good outcome: the run was still going after 20 seconds of play and had not
        // come to a finish.
        EXPECT_FALSE(bot.PlayUntil([] { return GameManager::Instance()->GetState() == GameState::Finish; }, 20));
        // Dropped so that the exact list expected in the next pass holds nothing from this run.
        TakeErrors();
    }
}

TEST_F(TitleTest, ACachedFileThatCannotBeReadOrBuiltIsFetchedAgain) {
    // The first text cannot be parsed at all. The second parses, but its repeated key stops the
    // tables from being built.
    for (const std::string& cached : {std::string("<html>"), TableFile(RepeatAChapter)}) {
        SignIn();
        // Overwrites the text under its own name, so the next start finds a cached file and sees
        // only on reading it that it is of no use.
        Prefs().SetString(CachedFile(), cached);
        SignIn();
        EXPECT_THAT(TakeErrors(), ElementsAre(AnyOf(HasSubstr("table file"), HasSubstr("repeats a key"))));
        // The two texts are compared inside EXPECT_TRUE, which keeps whole table files out of the
        // output when they differ.
        EXPECT_TRUE(Prefs().GetString(CachedFile()) == TableFile([](ReadSeverData&) {})) << "the server's file";
    }
}

TEST_F(TitleTest, EachFailedStepAfterSignInShowsTheConnectionFailure) {
    const HttpResponse failures[] = {{.message = "Unreachable"}, {500, "<html>Internal Server Error</html>"}};
    // The steps stand in the order in which a start asks for them. With one of them failing, the
    // last request must be that step.
    for (const char* step : {"/version", "/auth/login", "/users/", "/item/"}) {
        for (const HttpResponse& failure : failures) {
            FailRequests(step, 1, failure);
            Launch();
            EXPECT_TRUE(RunUntil([] { return Finger::FindShown("Popup_LoginError"); }, 8)) << step;
            EXPECT_FALSE(Finger::FindShown("Prompt")) << step;
            EXPECT_THAT(Requests().back().url, HasSubstr(step));
            EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
            RunFor(1);
            // A second later the last request is still the same, so the chain has stopped and does
            // not go on behind the popup.
            EXPECT_THAT(Requests().back().url, HasSubstr(step)) << "nothing more is asked";
        }
    }
    language = SystemLanguage::Korean;
    FailRequests("/version");
    Launch();
    ASSERT_TRUE(RunUntil([] { return Finger::FindShown("Popup_LoginError"); }, 8));
    TakeErrors();
    RunFor(0.5f);
    EXPECT_EQ(Finger::TextOf("Popup_LoginError"), "접속실패");
    Finger::Capture("login_error_ko");
    Finger::Tap("Popup_LoginError/Confirm");
    EXPECT_TRUE(engine->IsQuitting());
}

TEST_F(TitleTest, ASlowSoundDeviceHoldsUpNeitherTheTitleNorItsPromptAndTheMusicBeginsWhenItArrives) {
    HeldSoundDevice device;
    Launch();
    Mixer& mixer = Mixer::Instance();
    // The held device does not finish opening until Release, so the title, the prompt and the way
    // to the lobby all pass while the mixer is waiting.
    mixer.Open(device.Opener());
    ASSERT_TRUE(PromptAppears());
    GameUserData::Instance()->_userData.tutorial_step = 6;
    Finger::Tap("Title/Start");
    WaitForScene("Lobby");
    EXPECT_TRUE(mixer.IsOpening());

    device.Release();
    // The opening ends outside the game's own steps, so the test keeps stepping until the mixer
    // has noticed.
    ASSERT_TRUE(AwaitDevice([&] { return !mixer.IsOpening(); }, [&] { Step(); }));
    RunFor(1.1f);
    // The first tenth of a second is taken out and not judged; the peak of the next half second
    // must be loud enough to be music.
    mixer.Listen(0.1f);
    EXPECT_GT(std::ranges::max(mixer.Listen(0.5f)), 0.01f);
}

}  // namespace
}  // namespace drav
