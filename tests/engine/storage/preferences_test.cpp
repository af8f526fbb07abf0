/*
 * Drives the saved key-value store through pauses, restarts and damaged files, using the real data
 * folder of the engine fixture. Values change in memory and reach the disk when the engine pauses
 * or quits, so the tests use Restart to force a save followed by a fresh load. Files are planted
 * between restarts, and both the files left behind and the log lines are then checked. The last
 * two tests cover the lock on the data folder and the filter on web addresses.
 */
#include "engine/storage/preferences.h"

#include <fstream>

#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace drav {
namespace {

using namespace testing;
using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesAreSavedOnPauseAndOnQuit) {
    Prefs().SetInt("count", 3);
    engine->SetPaused(true);
    // A second store reads the same file while the engine still runs, so the 3 can have come only
    // from the save made on pausing.
    EXPECT_EQ(Preferences(DataPath("preferences.json")).GetInt("count"), 3);

    Prefs().SetString("text", "한글 \"quoted\"");
    Prefs().Delete("count");
    Restart();
    EXPECT_EQ(Prefs().GetString("text"), "한글 \"quoted\"");
    // A text stored under the key does not count as an int, so the caller's fallback is returned.
    EXPECT_EQ(Prefs().GetInt("text", 7), 7);
    EXPECT_FALSE(Prefs().Has("count"));
}

TEST_F(StorageTest, EachDamagedStoreIsSetAsideAndTheDeviceKeepsItsIdentifier) {
    using std::filesystem::perms;
    const std::string id = Device::Id();
    // The three kinds of damage are JSON cut short, an empty file, and valid JSON whose top level
    // is not an object.
    for (const char* damaged : {R"({"count":3,"cut)", "", "[1]"}) {
        Prefs().SetInt("count", 3);
        // This restart saves the count, so no unsaved change remains to be written over the
        // damaged text when the next restart quits.
        Restart();
        ReplaceFile(DataPath("preferences.json"), damaged);
        Restart();
        EXPECT_FALSE(Prefs().Has("count"));
    }
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), R"({"count":3,"cut)");
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged-2")), "");
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged-3")), "[1]");
    EXPECT_THAT(logLines, Contains(HasSubstr("preferences.json.damaged-3")).Times(1));
    EXPECT_EQ(Device::Id(), id);
    // The identifier has a file of its own, readable and writable by its owner alone, which is why
    // damage to the preferences does not change it.
    EXPECT_EQ(status(DataPath("device-id")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(StorageTest, ADamagedStoreThatCannotBeSetAsideIsNeverWrittenOver) {
    const std::string file = DataPath("preferences.json").string();
    // Every name for a copy is taken already.
    std::ofstream(file + ".damaged") << "earlier";
    // Together with the plain ".damaged" this takes 1000 names, the last being ".damaged-1000".
    for (int copy = 2; copy <= 1000; ++copy) std::ofstream(fmt::format("{}.damaged-{}", file, copy)) << "earlier";
    const std::string damaged = R"({"count":3,"cut)";
    ReplaceFile(file, damaged);
    Restart();
    Prefs().SetInt("count", 4);
    // The store still works in memory, but the value is gone after the next restart because the
    // damaged file is kept in place of a save.
    EXPECT_EQ(Prefs().GetInt("count"), 4);
    Restart();
    EXPECT_FALSE(Prefs().Has("count"));
    EXPECT_EQ(ReadFile(file), damaged);
    // The file is still damaged at the second restart, so the same error is logged once per start.
    EXPECT_THAT(TakeErrors(),
                Contains(AllOf(HasSubstr("preferences.json"), HasSubstr("cannot be set aside"))).Times(2));
    EXPECT_THAT(logLines, Each(Not(HasSubstr("set aside as"))));
}

// The tests run as root, who may read any file whatever its mode: a folder in a file's place is what cannot be read
// by anyone.
TEST_F(StorageTest, AStoreThatCannotBeReadIsLeftAsItIs) {
    const auto cannotRead = AllOf(HasSubstr("Cannot read"), HasSubstr("preferences.json"), HasSubstr("Is a directory"));
    std::filesystem::create_directory(DataPath("preferences.json"));
    Restart();
    Prefs().SetInt("count", 3);
    EXPECT_EQ(Prefs().GetInt("count"), 3);
    // Exactly one error is expected per start: neither setting a value nor saving adds another.
    // TakeErrors also empties the list, so the check after the next restart counts afresh.
    EXPECT_THAT(TakeErrors(), ElementsAre(cannotRead));

    Restart();
    EXPECT_FALSE(Prefs().Has("count"));
    EXPECT_THAT(TakeErrors(), ElementsAre(cannotRead));
    EXPECT_TRUE(std::filesystem::is_directory(DataPath("preferences.json")));
    EXPECT_FALSE(std::filesystem::exists(DataPath("preferences.json.damaged")));
}

TEST_F(StorageTest, AValueOfAnotherKindLosesOnlyItsOwnKey) {
    const std::filesystem::path file = DataPath("preferences.json");
    // The values are a fraction, an object, a list, a boolean, a null and a whole number too large
    // for an int.
    for (const char* value : {"1.5", R"({"inner":1})", "[1]", "true", "null", "3000000000"}) {
        // Doubled braces are how fmt writes a literal brace; the single pair takes the value.
        ReplaceFile(file, fmt::format(R"({{"count":3,"odd":{},"text":"a"}})", value));
        logLines.clear();
        {
            // The inner block destroys the store before the file is read, so the check below sees
            // what is on disk once the store is gone.
            const Preferences store(file);
            EXPECT_EQ(store.GetInt("count"), 3) << value;
            EXPECT_EQ(store.GetString("text"), "a") << value;
            EXPECT_FALSE(store.Has("odd")) << value;
            EXPECT_THAT(logLines, ElementsAre(HasSubstr("\"odd\""))) << value;
        }
        EXPECT_EQ(ReadFile(file), R"({"count":3,"text":"a"})") << value;
    }
    EXPECT_FALSE(std::filesystem::exists(DataPath("preferences.json.damaged")));
}

TEST_F(StorageTest, OneCopyHoldsTheDataFolderAndClearsWhatAKilledCopyWasWriting) {
    const std::filesystem::path folder = options.dataDir;
    // A leftover has a file name, then ".partial-" and six characters, directly in the data
    // folder. The names below differ in one respect each: another ending, nothing before
    // "partial", or a place in a subfolder.
    const std::vector<std::string> stale = {"preferences.json.partial-a1B2c3", "games-account.partial-Zz9yX8"};
    const std::vector<std::string> kept = {"server.sqlite", "server.sqlite-journal", "partial-a1B2c3",
                                           "events/firebase.jsonl.partial-a1B2c3"};
    std::filesystem::create_directory(folder / "events");
    for (const std::string& name : stale) ReplaceFile(folder / name, "{\"cut");
    for (const std::string& name : kept) ReplaceFile(folder / name, "kept");

    // An optional lets the lock be released in mid-test by reset, after which the folder can be
    // locked again.
    std::optional<DataFolderLock> held(std::in_place, folder);
    EXPECT_THAT([&] { DataFolderLock second(folder); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("already runs"), HasSubstr(folder.string()))));
    for (const std::string& name : stale) EXPECT_FALSE(exists(folder / name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(ReadFile(folder / name), "kept") << name;

    held.reset();
    EXPECT_NO_THROW(DataFolderLock again(folder));
}

TEST_F(StorageTest, OnlyWebPagesAreOpened) {
    std::vector<std::string> opened;
    Device::PageOpened().Add(nullptr, [&](const std::string& url) { opened.push_back(url); });
    // The local file and the text that looks like a command option are refused with one error
    // each; the https address alone reaches the listener.
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/"}) Device::OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace drav
