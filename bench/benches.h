#pragma once

#include <string>

// Each plays one part of the game and reports its figures.

namespace drav::bench {

/// From the start of a process to the title's first picture, and to its touch prompt. `DrawFirstFrame` and
/// `ShowTouchPrompt` are what those processes do.
void BenchStart();
void DrawFirstFrame();
void ShowTouchPrompt(const std::string& serverUrl, const std::string& dataDir);

/// A whole chapter played by the bot, its busiest wave drawn, and a crowd of monsters.
void BenchRun();

/// Whether memory stays flat over twenty runs.
void BenchMemory();

/// How far the bot gets with three sets of equipment, over that many seeds each.
void BenchBalance(int seeds);

/// The lobby of a player whose inventory holds 300 items.
void BenchLobby();

/// The readers of outside input on their worst shapes, at four sizes that double.
void BenchReaders();

/// The slowest answers of the local server beside eight clients that send slowly, and in a burst of sixteen.
void BenchServer();

}  // namespace drav::bench
