// Sounds, pictures, texts and pooled things are asked for by name, often on paths that no test plays. These tests
// find the names in the sources and in the built scene, and look each one up.

#include "combat/actors/actor.h"
#include "combat/events/actor_sfx.h"
#include "combat/feedback/vfx_effect.h"
#include "combat/projectiles/default_bullet.h"
#include "engine/storage/assets.h"
#include "run/item.h"
#include "support/game_test.h"
#include "tables/drav_res.h"
#include "tables/local_data_reader.h"
#include "tables/localization_manager.h"

#include <fstream>
#include <set>

namespace drav {
namespace {

class NamesTest : public GameTest {
protected:
    // The tests look names up in the pools and managers of a run, so each needs one entered first.
    void SetUp() override { EnterRun(); }

    /// Every quoted text in the sources, with the part of its line that leads up to it.
    template <class Visit>
    static void ForEachLiteral(Visit visit) {
        // The sources are expected in `src` beside the asset folder. The path is made canonical
        // first, so that a link or a relative root still leads to the real parent.
        const auto sources = std::filesystem::canonical(Assets::Root()).parent_path() / "src";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
            std::ifstream file(entry.path());
            // The test for a regular file stands in the loop condition, so a folder among the
            // entries is passed over without reading.
            for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
                // Skips preprocessor lines and lines whose comment starts before the first quote.
                // A search that finds nothing gives the largest value, so a line without a comment
                // is never skipped by the comparison.
                if (line.starts_with('#') || line.find("//") < line.find('"')) continue;
                // Quotes are taken in pairs. For f("a", "b") the visitor gets "a" led up to by f(
                // and then "b" led up to by f("a", with the earlier text included.
                for (std::size_t open = line.find('"'); open != line.npos;) {
                    const std::size_t close = line.find('"', open + 1);
                    if (close == line.npos) break;
                    visit(std::string_view(line).substr(0, open), line.substr(open + 1, close - open - 1),
                          entry.path());
                    open = line.find('"', close + 1);
                }
            }
        }
    }

    // Turns down empty text and anything with a space, dot or slash, which leaves sentences and
    // paths out of the name checks.
    static bool IsWord(std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isalnum(c) || c == '_'; });
    }

    static void ExpectAsset(const std::string& path) { EXPECT_TRUE(Assets::TryRead(path)) << path; }
    // An empty name stands for no sound and passes.
    static void ExpectSound(const std::string& name) {
        if (!name.empty()) ExpectAsset("sounds/effects/" + name + ".json");
    }
};

// Sorts each literal by what leads up to it and looks it up as a picture, sound, text or pooled
// thing. The order of the branches matters, since a literal is checked only as the first kind that
// fits.
TEST_F(NamesTest, EverythingThatTheSourcesNameExists) {
    const std::vector<std::string> spriteFolders{"abilities", "fx", "icons", "lobby", "shop", "ui"};
    std::set<std::string> kindsSeen;
    ForEachLiteral([&](std::string_view before, const std::string& text, const std::filesystem::path& file) {
        SCOPED_TRACE(file.string());
        const auto has = [&](std::string_view part) { return before.find(part) != before.npos; };
        const std::size_t slash = text.find('/');
        // For "icons/coin" the folder is in the list and the rest is one word, so
        // sprites/icons/coin.svg must exist. Text that ends in an underscore is only the start of
        // a name and cannot be looked up.
        if (slash != text.npos && std::ranges::count(spriteFolders, text.substr(0, slash)) &&
            IsWord(text.substr(slash + 1)) && !text.ends_with('_')) {
            kindsSeen.insert("sprite");
            ExpectAsset("sprites/" + text + ".svg");
        }
        if (!IsWord(text)) return;

        if (has("SFX") || has("PlaySound(") || has("Sound = ")) {
            kindsSeen.insert("sound");
            ExpectSound(text);
        } else if (before.ends_with("Loc(") || before.ends_with("GetText(") ||
                   (has("SetLocalizeText(") && !has("\""))) {
            kindsSeen.insert("text");
            // A key that ends in an underscore is completed at run time, so it counts as seen but
            // is not looked up.
            if (!text.ends_with('_')) {
                EXPECT_NE(LocalizationManager::Instance()->GetText(text), "");
            }
        } else if (text.starts_with("FX_") && file.string().find("/src/scenes/") == std::string::npos) {
            kindsSeen.insert("pooled");
            EXPECT_TRUE(has("BulletPool") ? !!BulletPool::Instance()->Peek(text)
                                          : !!EffectPool::Instance()->Peek(text));
        }
    });
    // Guards the scan itself: if a pattern above stopped matching the sources, its kind would be
    // absent and the test would fail instead of passing with nothing checked.
    EXPECT_THAT(kindsSeen, testing::SizeIs(4));
}

TEST_F(NamesTest, EverythingThatTheTemplatesNameExists) {
    const auto expectEffect = [](const std::string& name) {
        EXPECT_TRUE(name.empty() || EffectPool::Instance()->Peek(name));
    };
    for (const ObjectInfo& info : BulletPool::Instance()->_prefabInfos) {
        const DefaultBullet& shot = *BulletPool::Instance()->Peek(info._prefab.Name());
        ExpectSound(shot._hitSFX);
        expectEffect(shot._hitEffectName);
    }
    for (const ObjectInfo& info : ItemPool::Instance()->_prefabInfos) {
        const Item& item = *ItemPool::Instance()->Peek(info._prefab.Name());
        ExpectSound(item._dropSFX);
        ExpectSound(item._getSFX);
        expectEffect(item._focusVFX);
    }
    for (const MonsterSpec& row : LocalDataReader::Tables().Monster) {
        // The name in the monster table is also the key in the pool, so a row without a template
        // fails here.
        const Actor& monster = *Ref(ActorPool::Instance()->Peek(row.Name));
        for (const auto& name :
             {monster._beginAttackVFX, monster._attackVFX, monster._skillVFX, monster._deadVFX, monster._hitVFX}) {
            expectEffect(name);
        }
        EXPECT_TRUE(monster._projectileName.empty() || BulletPool::Instance()->Peek(monster._projectileName));
        for (const std::string& name : monster._actorSFX->_attackDoSFX) ExpectSound(name);
    }
}

TEST_F(NamesTest, EveryItemAndAbilityHasItsPictureAndEveryTextBothLanguages) {
    const ReadSeverData& tables = LocalDataReader::Tables();
    LocalizationManager& texts = *LocalizationManager::Instance();
    for (const ItemList& item : tables.ItemList) {
        const ItemResInfo* art = DravRes::Instance()->GetItemResourceInfo(item.Name);
        ASSERT_TRUE(art) << item.Name;
        ExpectAsset(art->_itemSprite.Path());
        // Goes by the order of the enum: positions up to HEAD must have a prefab and later ones
        // must have none. Reordering EquipPos changes what is asked for.
        EXPECT_EQ(static_cast<bool>(art->_itemPrefab), item.Type <= EquipPos::HEAD) << item.Name;
        texts.GetText(item.Name);
    }
    for (const BuffSpec& buff : tables.Buff) {
        const BuffInfo* art = DravRes::Instance()->GetBuffResourceInfo(buff.Index);
        ASSERT_TRUE(art) << buff.SkillName;
        ExpectAsset(art->_itemSprite.Path());
        texts.GetText(buff.SkillName);
        texts.GetText(buff.SkillName + "_Ex");
    }
    // A row must be filled in both languages, even if no screen asks for it.
    for (const LocalizeText& row : tables.Localization)
        EXPECT_FALSE(row.Lang1.empty() || row.Lang2.empty()) << row.Name;
}

}  // namespace
}  // namespace drav
