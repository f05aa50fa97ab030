/*
 * Runs the key-value store through writes, restarts, read-only rows and closing, and compares the
 * saved JSON text with what the typed getters give back. In each Set call here, the third argument
 * says whether the row is persisted and the fourth whether pending rows are written at once. The
 * migration tests then start one version after another over a log that outlives each start, and
 * tell from a key in the store whether the block for 0.3.1 ran.
 */
#include "engine/base/Files.h"
#include "game/core/migration/DataMigratorBlock0_3_0to0_3_1.h"
#include "game/core/migration/DataVersionService.h"
#include "tests/game/core/StoreTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace saltmarrow {
namespace {

using testing::HasSubstr;
using DatabaseServiceTest = StoreTest;

TEST_F(DatabaseServiceTest, RowsHaveTheirExactForm)
{
    Database().Initialize();
    Database().Set("currency_data", CurrencyData{250, 0}, true, false);
    // Changed through the handle that Get returns, with no second Set. The row below holds 12, so
    // a write takes the record as it stands at that moment.
    Database().Get<CurrencyData>("currency_data")->hardCurrency = 12;
    Database().Set("new_crew", std::vector<std::int64_t>{17, 18}, true, false);
    Database().Set("player_data", PlayerData{.maxShipHp = 100, .shipHpExtension = 30, .maxHpCap = 120}, true, false);
    Database().Set("current_arena_id", "reef", false, false);
    EXPECT_EQ(SavedRow("currency_data"), "");

    Database().Set("audio_setting", false, true, true);

    EXPECT_EQ(SavedRow("currency_data"),
              R"({"value":{"softCurrency":250,"hardCurrency":12},"isReadonly":false,"persist":true})");
    EXPECT_EQ(SavedRow("audio_setting"), R"({"value":false,"isReadonly":false,"persist":true})");
    EXPECT_EQ(SavedRow("new_crew"), R"({"value":[17,18],"isReadonly":false,"persist":true})");
    EXPECT_EQ(SavedRow("current_arena_id"), "");
    EXPECT_THAT(SavedRow("player_data"), HasSubstr(R"("playerShipPosition":null,"playerShipRotation":0.0)"));
    // The cap wins over the sum: 100 + 30 gives 130, which maxHpCap cuts to 120.
    EXPECT_THAT(SavedRow("player_data"), HasSubstr(R"("zoneShipwreckEncounter":[],"maxShipExtendedHp":120.0},)"));
}

TEST_F(DatabaseServiceTest, RecordsSurviveRestartsWhetherReadOrNot)
{
    RuntimeLevelData level{.levelId = "reef", .date = DateTime::Now(), .mapForeground = {{0, 255, 7}}};
    level.runtimeGridObjects = {std::make_shared<RuntimeGridObjectData>(), std::make_shared<RuntimeGridObjectData>()};
    level.runtimeGridObjects[0]->remainingTime = 0.1f;
    level.runtimeGridObjects[1]->remainingLoot.emplace();
    Database().Initialize();
    Database().Set("runtime_reef", level, true, false);
    Database().Set("level_index", 7, true, true);

    DatabaseService secondRun;
    secondRun.Initialize();
    // Flushes without a single Get, so rows that this run never decoded must stay whole for the
    // third run to read.
    secondRun.Flush();
    DatabaseService thirdRun;
    thirdRun.Initialize();

    EXPECT_FALSE(thirdRun.Get<RuntimeLevelData>([](auto&) { return true; }));
    const auto read = thirdRun.Get<RuntimeLevelData>("runtime_reef");
    EXPECT_EQ(ToJsonText(*read), ToJsonText(level));
    EXPECT_EQ(read->mapForeground.bytes, level.mapForeground.bytes);
    EXPECT_FALSE(read->runtimeGridObjects[0]->remainingLoot);
    EXPECT_TRUE(read->runtimeGridObjects[1]->remainingLoot);
    EXPECT_EQ(thirdRun.Get<RuntimeLevelData>("runtime_reef"), read);
    EXPECT_EQ(thirdRun.Get<int>("level_index", 0), 7);
    EXPECT_TRUE(thirdRun.Get<bool>("audio_setting", true));
    EXPECT_FALSE(thirdRun.HasKey("audio_setting"));
}

TEST_F(DatabaseServiceTest, ReadonlyRowsStayAndAreReadableAsTheirBases)
{
    GridObjectDataExtension plank;
    plank.typeId = "wood";
    EXPECT_TRUE(Database().AddReadonly("plank", plank, false, false));
    EXPECT_FALSE(Database().AddReadonly("plank", "another", false, false));
    Database().Set("plank", 3, true, false);

    const auto row = Database().Get<ObjectData>("plank");
    EXPECT_FALSE(Database().Get<ZoneObjectData>("plank"));
    // Takes even a read-only row out of the store, but the handle taken above keeps its record
    // alive. A new Get then yields an empty handle, which throws Error when used.
    Database().Clear("plank", false);
    EXPECT_EQ(row->typeId, "wood");
    EXPECT_THROW(Database().Get<ObjectData>("plank")->typeId.size(), Error);
}

TEST_F(DatabaseServiceTest, FlushNeverDeletesRowsAndStopsWhenClosed)
{
    Database().Initialize();
    Database().Set("kept", 1, true, false);
    Database().Set("dropped", 1, true, true);
    // Persist false stops the new value from being written but does not delete the row, so the 1
    // saved just before stays.
    Database().Set("dropped", 2, false, true);
    Database().Close();
    Database().Set("kept", 2, true, true);

    EXPECT_THAT(SavedRow("dropped"), HasSubstr(R"("value":1)"));
    EXPECT_THAT(SavedRow("kept"), HasSubstr(R"("value":1)"));
}

class MigrationTest : public StoreTest {
protected:
    // Starts that version; true when the block ran.
    bool Start(const std::string& version)
    {
        // AddReadonly refuses a key that is taken, so the store must be emptied before another
        // version can go in.
        Database().ClearAll(false);
        Database().AddReadonly(Constants::DB_KEY_APP_CONFIG, ApplicationConfig{.version = version}, false, false);
        Database().Set("complete_world_map_2", false, true, false);
        auto block = std::make_shared<DataMigratorBlock0_3_0to0_3_1>();
        block->SetVersion("0.3.1");
        DataVersionService().AddMigratorBlock(block).Initialize();

        EXPECT_FALSE(Database().HasKey("complete_world_map_3_tutorial"));
        errors = TakeErrors();
        return Database().Get<bool>("complete_world_map_2_tutorial");
    }

    std::vector<std::string> errors;
};

// What counts is the last version logged, not the highest: 0.3.1 runs the block after the
// downgrade to 0.3, though 0.5.0 came earlier. From 0.3.1 to 0.4.0 the block is already behind.
// Parts compare as numbers, so 0.10.0 is newer than 0.2.9.
TEST_F(MigrationTest, RunsBlocksBetweenTheLastLoggedVersionAndANewOne)
{
    EXPECT_FALSE(Start("0.5.0")) << "first installation";
    EXPECT_FALSE(Start("0.3")) << "downgrade";
    EXPECT_TRUE(Start("0.3.1"));
    EXPECT_FALSE(Start("0.3.1"));
    EXPECT_FALSE(Start("0.4.0"));
    EXPECT_FALSE(Start("0.2.9"));
    EXPECT_TRUE(Start("0.10.0"));
}

// Cut short; a link to a device that never ends; a megabyte of one version.
TEST_F(MigrationTest, DamagedLogCountsAsEmptyAndIsReplaced)
{
    const std::string log = Files::InDataFolder("version_log");
    const std::function<void()> damages[] = {
        [&] { Files::WriteAtomically(log, R"([{"version":"0.3)"); },
        [&] { std::filesystem::create_symlink("/dev/zero", log); },
        [&] { Files::WriteAtomically(log, R"([{"version":"0.3.0)" + std::string(1 << 20, '0') + R"("}])"); },
    };
    for (const auto& damage : damages) {
        std::filesystem::remove(log);
        damage();
        EXPECT_FALSE(Start("0.3.0"));
        EXPECT_EQ(errors.size(), 1u);
        // Runs the block only because the start before logged 0.3.0 in place of the damage. With a
        // log still empty, this would count as a first installation and skip it.
        EXPECT_TRUE(Start("0.3.1"));
    }
}

} // namespace
} // namespace saltmarrow
