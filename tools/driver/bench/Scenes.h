// The benchmark's scenes. Each starts the game, so each needs a process of its own.
#pragma once

#include "tools/driver/Arguments.h"

#include <chrono>
#include <optional>

namespace saltmarrow::driver {

// These give the mean logic time of a frame, and print their other figures only at `scale` 1. The scale multiplies the
// number of objects.
double BenchIsland(const CommandLine& commandLine, int scale);
double BenchZone(const CommandLine& commandLine, int scale);

void BenchHour(const CommandLine& commandLine);
// Leaves a returning player's game in the --data-dir.
void SaveReturningPlayer(const CommandLine& commandLine);

// Reads a wide JSON object with the game's object type and with one that searches its members in turn.
void BenchJson();

// Runs the real game on the data in `dataHome`/saltmarrow. Does nothing, and says so, where there is no display. With
// `playOnly` it only plays as in the ten minutes, for that long, and tells the peak of memory.
void BenchWindow(const std::string& dataHome, std::optional<std::chrono::minutes> playOnly = std::nullopt);
// Only the CPU on the still camp island, the median of a few launches.
void BenchStill(const std::string& dataHome);

} // namespace saltmarrow::driver
