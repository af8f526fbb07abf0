#include "engine/storage/preferences.h"

#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace drav {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesAreSavedOnPauseAndOnQuit) {
    Prefs().SetInt("count", 3);
    engine->SetPaused(true);
    EXPECT_EQ(Preferences(DataPath("preferences.json")).GetInt("count"), 3);

    Prefs().SetString("text", "한글 \"quoted\"");
    Prefs().Delete("count");
    Restart();
    EXPECT_EQ(Prefs().GetString("text"), "한글 \"quoted\"");
    EXPECT_EQ(Prefs().GetInt("text", 7), 7);
    EXPECT_FALSE(Prefs().Has("count"));
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideAndTheDeviceKeepsItsIdentifier) {
    using std::filesystem::perms;
    const std::string id = Device::Id();
    ReplaceFile(DataPath("preferences.json"), R"({"count":3,"cut)");
    Restart();

    EXPECT_FALSE(Prefs().Has("count"));
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), R"({"count":3,"cut)");
    EXPECT_EQ(Device::Id(), id);
    EXPECT_EQ(status(DataPath("device-id")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(StorageTest, OnlyWebPagesAreOpened) {
    std::vector<std::string> opened;
    Device::PageOpened().Add(nullptr, [&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/"}) Device::OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace drav
