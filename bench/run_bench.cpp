/*
 * Has the bot play real chapters and reports speed, allocations, drawing cost, memory and balance.
 * Each bench builds its own BenchedGame, starts a run and then lets the bot act between frames
 * until a result shows or a condition holds. Limits are in game time, so a slow machine does not
 * trip them.
 */
#include "benched_game.h"
#include "benches.h"
#include "combat/actors/player_actor.h"
#include "engine/core/random.h"
#include "engine/render/display.h"
#include "engine/ui/screen.h"
#include "heap.h"
#include "measure.h"
#include "player/drav_data.h"
#include "run/actor_manager.h"
#include "run/game_manager.h"
#include "run/hud/in_game_ui.h"
#include "support/bot.h"
#include "support/outfit.h"
#include "tables/local_data_reader.h"

#include <map>
#include <numeric>

namespace drav::bench {
namespace {

constexpr float LONGEST_CHAPTER_SECONDS = 30 * 60;

void Strong(server::Account& account) {
    Outfit(account, 4, 15);
}

// For a bot that must reach `until`: running out of game time is an error here, not a result.
void Play(Bot& bot, const std::function<bool()>& until) {
    if (!bot.PlayUntil(until, LONGEST_CHAPTER_SECONDS)) throw std::runtime_error("The bot is stuck.");
}

/// Room and wave, both counted from 1.
std::pair<int, int> BusiestWave() {
    // A wave may be spread over several rows, so their counts add up: rows of 4 and 6 monsters
    // make a wave of 10. On a tie the earliest room and wave win, as the map is sorted. The table
    // must have a row.
    std::map<std::pair<int, int>, int> monsters;
    for (const RoomSpec& row : LocalDataReader::GetAllRoomSpec()) monsters[{row.Room, row.WvIdx}] += row.MobCnt;
    return std::ranges::max_element(monsters, {}, [](const auto& wave) { return wave.second; })->first;
}

void BenchChapter() {
    BenchedGame game(Strong);
    game.StartRun();
    Bot bot;
    std::vector<double> steps, allocations;
    const double start = Time::Now();
    const double wall = Milliseconds([&] {
        while (!Bot::IsResultShown()) {
            if (Time::Now() > start + LONGEST_CHAPTER_SECONDS) throw std::runtime_error("The bot is stuck.");
            // When Act returns true, the bot is asked again before any frame is stepped, so no
            // sample is taken for that turn.
            if (bot.Act()) continue;
            // Both readings are taken before the vectors grow, so the bench's own allocations stay
            // out of the count.
            const std::size_t before = AllocationCount();
            const double step = Milliseconds([&] { game.Step(); });
            allocations.push_back(static_cast<double>(AllocationCount() - before));
            steps.push_back(step);
        }
    });
    // A lost chapter would give the figures of a shorter run, so nothing is reported for it.
    if (DravData::Instance()->_lastClearChapter == 0) throw std::runtime_error("The bot has lost.");
    // Game seconds over wall time: 600 seconds played in 20000 ms give 30. The wall time includes
    // the bot's own thinking.
    Report("realtime_factor", (Time::Now() - start) * 1000 / wall);
    Report("step_ms_p99", Percentile(steps, 0.99));
    Report("allocations_p50", Percentile(allocations, 0.5));
}

/// The mean cost of a frame in which that many melee monsters close in on the hero, who whirls but kills none.
double CrowdFrameMs(int monsters) {
    constexpr int MELEE_ROW = 1;
    constexpr int FRAMES = 600;
    BenchedGame game;
    game.StartRun();
    ActorManager& actors = *ActorManager::Instance();
    PlayerActor& hero = *actors.GetPlayer();
    // With this much health and no attack power, neither side dies, and the crowd keeps its size
    // while it is timed.
    hero._hp = hero._hpMax = 1e7f;
    hero._attackPower = 0;
    game.RunFor(1);
    // Monsters that the room already holds count towards the crowd.
    for (int i = actors.GetMonsterCount(); i < monsters; ++i) {
        const Vec3 offset(Random::Range(-8.0f, 8.0f), 0, Random::Range(4.0f, 28.0f));
        actors.AddMonsterAsync(MELEE_ROW, 1, 0, hero.Position() + offset);
    }
    // The added monsters may take some frames to appear. The count must match exactly, so a room
    // that starts with more than `monsters` ends in the throw of RunUntil.
    game.RunUntil([&] { return actors.GetMonsterCount() == monsters; });
    game.RunFor(2);
    return Milliseconds([&] { game.RunFor(FRAMES * Engine::FIXED_FRAME); }) / FRAMES;
}

void BenchDrawing() {
    BenchedGame game(Strong);
    game.StartRun();
    Bot bot;
    // The busiest wave is worked out once and kept in the lambda. The current wave counts from 0
    // and the table from 1, hence the + 1.
    const auto inBusiestWave = [busiest = BusiestWave()] {
        return busiest == std::pair(GameManager::Instance()->_roomNum, ActorManager::Instance()->GetCurrentWave() + 1);
    };
    Play(bot, [&] { return inBusiestWave() && ActorManager::Instance()->HasRemainMonster(); });

    // Opened only now, so that the way to this wave is played without drawing.
    Display& display = Screen::Open(Display::Kind::Offscreen);
    std::vector<double> frames;
    int drawCalls = 0;
    while (inBusiestWave() && !Bot::IsResultShown()) {
        if (bot.Act()) continue;
        frames.push_back(Milliseconds([&] {
            game.Step();
            display.Draw();
            display.Present();
        }));
        drawCalls = std::max(drawCalls, display.DrawCalls());
    }
    Report("frame_ms_p50", Percentile(frames, 0.5));
    Report("draw_calls_max", drawCalls);
    // The peak of the whole process, so whatever ran earlier in it counts too.
    Report("peak_rss_mb", PeakResidentMb());
}

}  // namespace

void BenchRun() {
    BenchChapter();
    BenchDrawing();
    // Ten times the monsters: a cost that grows in proportion gives at most about 10, and less
    // when a frame has a fixed share. 6 ms against 1.5 ms gives 4.
    Report("crowd_ratio", CrowdFrameMs(300) / CrowdFrameMs(30));
}

void BenchMemory() {
    constexpr int RUNS = 20;
    BenchedGame game([](server::Account& account) {
        Strong(account);
        account.user.survey = 1;
    });
    // One game plays all the runs, so whatever a run fails to give back is still there at the next
    // reading. Readings come at runs 2, 5, 10, 15 and 20.
    for (int run = 1; run <= RUNS; ++run) {
        game.StartRun();
        // Not in the lobby, which grows by a cell for each item won.
        if (run % 5 == 0 || run == 2) Report(fmt::format("heap_mb_at_run_{}", run), HeapInUseMb());
        Bot bot(run);
        Play(bot, Bot::IsResultShown);
        InGameUI::Instance()->OnOnClickLobby();
        game.WaitForScene("Lobby");
        game.RunFor(1);
    }
    Report("items_won", static_cast<double>(DravData::Inventory().size()));
}

// `seeds` must be at least 1, since the shares divide by it and the median needs a sample.
void BenchBalance(int seeds) {
    constexpr int FIRST_BOSS_ROOM = 5;
    const std::pair<const char*, std::function<void(server::Account&)>> players[] = {
        {"new", {}},
        {"grade_1", [](server::Account& account) { Outfit(account, 1, 5); }},
        {"grade_3", [](server::Account& account) { Outfit(account, 3, 1); }},
    };
    for (const auto& [name, edit] : players) {
        std::vector<double> rooms, minutesToWin;
        for (int seed = 1; seed <= seeds; ++seed) {
            // A new game for each seed, so nothing won with one seed helps the next.
            BenchedGame game(edit, seed);
            game.StartRun();
            const double start = Time::RealNow();
            Bot bot(seed);
            Play(bot, Bot::IsResultShown);
            rooms.push_back(GameManager::Instance()->_roomNum);
            if (DravData::Instance()->_lastClearChapter != 0) minutesToWin.push_back((Time::RealNow() - start) / 60);
        }
        // Being in a later room proves the boss beaten: last rooms 3, 5, 6 and 9 give 2 of 4, so
        // 0.5.
        const auto pastFirstBoss = std::ranges::count_if(rooms, [](double room) { return room > FIRST_BOSS_ROOM; });
        Report(fmt::format("{}_first_boss_beaten", name), static_cast<double>(pastFirstBoss) / seeds);
        Report(fmt::format("{}_last_room_p50", name), Percentile(rooms, 0.5));
        Report(fmt::format("{}_won", name), static_cast<double>(minutesToWin.size()) / seeds);
        // Without a win there is no sample for the median, and the line is left out.
        if (!minutesToWin.empty()) Report(fmt::format("{}_minutes_p50", name), Percentile(minutesToWin, 0.5));
    }
}

}  // namespace drav::bench
