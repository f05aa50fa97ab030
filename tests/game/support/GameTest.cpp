/*
 * Brings up the whole game for a test and gives access to its save file. A test may write rows
 * first; StartGame then accepts the terms, loads the first scene and steps until Main runs or
 * start-up aborts. The save helpers go straight to the SQLite table, past the game's own database
 * service.
 */
#include "tests/game/support/GameTest.h"

#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "framework/datapolicy/GDPRClientServiceConsts.h"
#include "framework/persistence/adapters/PlatformPrefsAdapter.h"
#include "framework/persistence/sqlite/SqliteDatabase.h"
#include "game/core/Constants.h"
#include "game/core/startup/FirstScene.h"
#include "game/core/startup/Main.h"

namespace saltmarrow {

using namespace Constants;
using tolvane::SqliteFieldType;

namespace {

// The table and column names must match those the game uses, or prepared rows would not be found.
// Each helper opens the file for a single statement.
tolvane::SqliteDatabase OpenSaveFile()
{
    tolvane::SqliteTable storage("storage", "file", SqliteFieldType::String);
    storage.AddField("data", SqliteFieldType::String, false);
    return tolvane::SqliteDatabase({Resources::Load<ApplicationConfig>(PATH_APP_CONFIG).databaseId, storage});
}

// What the data-policy client stores when the player accepts its notice.
void AcceptTerms()
{
    using Keys = tolvane::GDPRClientServiceConsts::Keys;
    tolvane::PlatformPrefsAdapter preferences(false, "");
    preferences.SetBool(Keys::TERMS_STATUS, true, false);
    preferences.SetString(Keys::ORIGINAL_LOCALE, Platform::Locale(), true);
}

} // namespace

UnstartedGameTest::UnstartedGameTest()
{
    // The override belongs to the platform, not to this fixture, so the destructor must lift it or
    // it would reach later cases in the same process.
    Platform::OverrideReachability(NetworkReachability::NotReachable);
}

UnstartedGameTest::~UnstartedGameTest()
{
    Platform::OverrideReachability(std::nullopt);
}

bool UnstartedGameTest::StartGame()
{
    AcceptTerms();
    LoadFirstScene();
    const auto isAborted = [] { return !Application::AbortMessage().empty(); };
    // An abort ends the wait at once, and is tested first so that Main is not looked up after one.
    // A hang fails the test here and also returns false.
    EXPECT_TRUE(WaitUntil([&] { return isAborted() || MainObject().IsRunning(); }, 120)) << "Start-up hangs";
    return !isAborted() && MainObject().IsRunning();
}

Main& UnstartedGameTest::MainObject()
{
    // Needs the first scene to be loaded, as the result of the lookup is dereferenced unchecked.
    return *Scene::Find("Main")->GetComponent<Main>();
}

void UnstartedGameTest::SpendTimeAway(double seconds)
{
    engine->SetPaused(true);
    // The clock jumps while the engine is paused, so the game meets the lost time on resuming, not
    // as one long step.
    WallClock::Advance(seconds);
    engine->SetPaused(false);
}

std::string UnstartedGameTest::SavedRow(const std::string& key)
{
    const auto result =
        OpenSaveFile().Query("SELECT data FROM storage WHERE file = @key;", {{"key", SqliteFieldType::String, key}});
    // A missing row and a row with empty text look the same to the caller.
    return result.value().rows.empty() ? std::string() : result->rows.front().GetText("data");
}

void UnstartedGameTest::WriteSavedRow(const std::string& key, const std::string& data)
{
    OpenSaveFile().ReplaceRowInTable("storage",
                                     {{"file", SqliteFieldType::String, key}, {"data", SqliteFieldType::String, data}});
}

void UnstartedGameTest::WriteSavedGame(const PlayerData& player, const ProgressionData& progression)
{
    WriteSavedRecord(DB_KEY_PLAYER_DATA, player);
    WriteSavedRecord(DB_KEY_PROGRESSION_DATA, progression);
    WriteSavedRecord(DB_KEY_CURRENCY_DATA, CurrencyData());
    WriteSavedRecord(DB_KEY_MISSION_PROGRESSION_DATA, MissionProgressionData());
    WriteSavedRecord(DB_KEY_THIEVES_SAVE_DATA, ThievesSaveData());
    WriteSavedRecord(DB_KEY_CREW_DATA, CrewData());
    WriteSavedRecord(DB_KEY_EXPEDITION_PROGRESSION_DATA, ExpeditionProgressionData());
    WriteSavedRecord(DB_KEY_STAR_MISSION_PROGRESSION_DATA, StarMissionProgressionData());
    // The wrapper makes this row {"value":true,"isReadonly":false,"persist":true}.
    WriteSavedRecord(DB_KEY_DEFAULT_DATA, true);
}

void GameTest::SetUp()
{
    // A fatal assertion in SetUp keeps the test body from running without a game.
    ASSERT_TRUE(StartGame()) << Application::AbortMessage();
}

} // namespace saltmarrow
