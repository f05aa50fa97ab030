// The fixtures of tests that need the whole game.
#pragma once

#include "engine/di/Container.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace saltmarrow {

class Main;

// A game that has not been started yet, for tests that first prepare a save (WriteSavedRow) or replace content
// (WriteResource). It is offline, on the shipped content, in an empty data folder. What the game keeps in statics goes
// with each case's engine, so cases may share a process.
class UnstartedGameTest : public EngineTest {
protected:
    UnstartedGameTest();
    ~UnstartedGameTest() override;

    // Loads the first scene, with the terms already accepted, and steps until the game runs. False when start-up was
    // aborted instead.
    bool StartGame();

    template <class T>
    static T& Resolve()
    {
        return Container::Current().Resolve<T>();
    }
    static DatabaseService& Database() { return Resolve<DatabaseService>(); }
    static DataProviderSystem& Data() { return Resolve<DataProviderSystem>(); }
    static PlayerData& Player() { return *Data().GetPlayerData(); }
    static Main& MainObject();

    // Pauses, moves the wall clock and resumes.
    void SpendTimeAway(double seconds);

    // The "data" text of a row of the save file; empty when there is none.
    static std::string SavedRow(const std::string& key);
    static void WriteSavedRow(const std::string& key, const std::string& data);
    template <class T>
    static void WriteSavedRecord(const std::string& key, const T& record)
    {
        WriteSavedRow(key, R"({"value":)" + ToJsonText(record) + R"(,"isReadonly":false,"persist":true})");
    }
    // The rows of a game in progress: these two records, and empty ones for the rest.
    static void WriteSavedGame(const PlayerData& player, const ProgressionData& progression = {});
};

// A new game, running on its first level.
class GameTest : public UnstartedGameTest {
protected:
    void SetUp() override;
};

} // namespace saltmarrow
