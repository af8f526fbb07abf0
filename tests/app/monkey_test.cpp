#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "player/game_user_data.h"
#include "support/game_test.h"

#include <random>

namespace drav {
namespace {

/// Taps, drags and presses the back key at random. `DRAV_MONKEY_MINUTES` sets how long, in game time.
class Monkey : public GameTest, public testing::WithParamInterface<int> {
protected:
    int Below(int limit) { return static_cast<int>(_random() % limit); }
    Vec2 Anywhere() { return Vec2(Below(720), Below(1280)); }

    void TapAButton() {
        std::vector<const Object*> buttons;
        for (const Canvas* canvas : Canvas::All()) {
            canvas->Self().ForEachInChildren<Button>([&](const Button& button) {
                if (button.IsLive() && Finger::CanReach(button.Self())) buttons.push_back(&button.Self());
            });
        }
        if (!buttons.empty()) Finger::TapAt(Finger::CenterOf(*buttons[Below(static_cast<int>(buttons.size()))]));
    }

    void DoSomething() {
        const int choice = Below(100);
        if (choice < 55) {
            TapAButton();
        } else if (choice < 70) {
            Finger::TapAt(Anywhere());
        } else if (choice < 92) {
            const Vec2 from = Anywhere();
            Finger::Drag(from, Anywhere(), 2 + Below(90));
        } else if (choice < 98) {
            Finger::Press(Key::Escape);
        } else {
            engine->SetPaused(true);
            Step();
            engine->SetPaused(false);
        }
        // Often at once, so that taps land while requests and animations are under way.
        if (Below(2) == 0) Step(Below(60));
    }

    /// The errors that are faults. Hours of chests and runs fill every place of the inventory, and then the game logs,
    /// as it is meant to, that it turns each new item away.
    std::vector<std::string> TakeFaults() {
        const ResponseItem& items = GameUserData::Instance()->_itemData;
        const bool full = items.inventory_cnt >= items.inventory_max;
        std::vector<std::string> faults = TakeErrors();
        std::erase_if(faults, [&](const std::string& line) {
            return full && (line == "인벤토리가 300개 넘습니다." || line == "인벤토리가 가득 찼습니다.");
        });
        return faults;
    }

private:
    std::minstd_rand _random{static_cast<unsigned>(GetParam())};
};

TEST_P(Monkey, NeverBreaksTheGameOrFindsADeadEnd) {
    constexpr double LONGEST_STAY_SECONDS = 20 * 60;
    const char* setting = std::getenv("DRAV_MONKEY_MINUTES");
    const double seconds = 60 * (setting ? std::atof(setting) : 10);

    options.seed = GetParam();
    SignIn([](server::Account& account) {
        account.energy.energy = account.user.jewel = account.user.coin = 100000;
        account.item.inventory_max = 300;
    });
    int sceneChanges = 0;
    double arrived = 0;
    Scenes::Instance().SceneChanging.Add(nullptr, [&] {
        ++sceneChanges;
        arrived = Time::RealNow();
    });
    while (Time::RealNow() < seconds) {
        DoSomething();
        const std::string where =
            fmt::format("in {} after {:.0f} s", Scenes::Instance().CurrentName(), Time::RealNow());
        ASSERT_THAT(TakeFaults(), testing::IsEmpty()) << where;
        ASSERT_LT(Time::RealNow() - arrived, std::min(LONGEST_STAY_SECONDS, seconds * 0.9)) << "stuck " << where;
    }
    EXPECT_GT(sceneChanges, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3));

}  // namespace
}  // namespace drav
