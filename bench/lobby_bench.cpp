#include "benched_game.h"
#include "benches.h"
#include "engine/core/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"
#include "measure.h"
#include "screens/equipment/item_data.h"
#include "screens/equipment/ui_equip_manager.h"
#include "support/finger.h"

namespace drav::bench {
namespace {

constexpr int ITEMS = 300;

/// Counts the times that the object above it comes to be drawn.
class DrawCounter : public Graphic {
public:
    explicit DrawCounter(int& count) : _count(count) {}
    void Paint(Painter&) override { ++_count; }

private:
    int& _count;
};

void FillInventory(server::Account& account) {
    account.item.inventory_max = ITEMS;
    for (int i = 0; i < ITEMS; ++i) {
        const int item = 1 + i % 12;
        // The item list holds four weapons, and then two items of each other kind.
        const int kind = std::max(1, (item - 1) / 2);
        account.item.inventory.inventory.push_back(std::make_shared<InventoryItemData>(kind, item, 1 + i % 5, i % 11));
    }
}

}  // namespace

void BenchLobby() {
    int cellsDrawn = 0;
    BenchedGame game(FillInventory);

    std::vector<double> builds, sorts;
    for (int i = 0; i < 5; ++i) {
        // The cells are made in the scene's first frame.
        builds.push_back(Milliseconds([&] {
            Scenes::Instance().LoadNow("Lobby");
            game.Step();
        }));
        game.RunFor(0.1f);
        sorts.push_back(Milliseconds([] { UIEquipManager::Instance()->OnClickSort(); }));
        game.RunFor(0.1f);
    }
    Report("lobby_build_ms", Percentile(builds, 0.5));
    Report("lobby_sort_ms", Percentile(sorts, 0.5));

    Finger::Tap("EquipmentTab");
    game.RunFor(1);
    Display& display = Screen::Open(Display::Kind::Offscreen);
    Report("lobby_frame_ms_p50", MedianMilliseconds(60, [&] {
               game.Step();
               display.Draw();
               display.Present();
           }));

    for (const ItemData* cell : UIEquipManager::Instance()->Cells())
        cell->Self().AddChild("Counter").Add<DrawCounter>(cellsDrawn);
    display.Draw();
    Report("lobby_cells_drawn", cellsDrawn);
}

}  // namespace drav::bench
